/*
 * Opens the default output through SDL as stereo floats, which SDL's audio thread pulls from the
 * mixer through `Fill`. The callback holds the mixer by bare address, so the mixer must outlive
 * this object; closing the device ends the callbacks.
 */
#include "platform/audio/mixing/Speaker.h"

#include <SDL.h>

#include "platform/audio/mixing/Mixer.h"

namespace engine {
namespace {
constexpr Uint16 kBufferFrames = 1024;

void Fill(void* mixer, Uint8* buffer, int size) {
    // SDL counts in bytes: 1024 stereo frames arrive as 8192 bytes and become 2048 floats.
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), static_cast<size_t>(size) / sizeof(float)});
}
}  // namespace

Speaker::Speaker(Mixer& mixer) : hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!hasDriver || SDL_GetNumAudioDevices(0) == 0) return;
    SDL_AudioSpec format{};
    format.freq = kOutputRate;
    format.format = AUDIO_F32SYS;
    format.channels = kOutputChannels;
    format.samples = kBufferFrames;
    format.callback = Fill;
    format.userdata = &mixer;
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

Speaker::~Speaker() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::IsConnected() const { return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED; }

void Speaker::SetPaused(bool paused) {
    if (device != 0) SDL_PauseAudioDevice(device, paused);
}

}  // namespace engine
