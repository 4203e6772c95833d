/*
 * Opens the default capture device without a callback, so SDL queues the samples by itself and
 * `Take` drains that queue when called.
 */
#include "platform/devices/sdl/SdlMicrophone.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr int kCapture = 1;
constexpr Uint16 kBufferSamples = 512;
}  // namespace

SdlMicrophone::SdlMicrophone(int sampleRate) : audio(SDL_INIT_AUDIO) {
    if (!audio.IsRunning() || SDL_GetNumAudioDevices(kCapture) == 0) return;
    const SDL_AudioSpec format{.freq = sampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kBufferSamples};
    device = SDL_OpenAudioDevice(nullptr, kCapture, &format, nullptr, 0);
    // SDL opens a device paused; without this nothing would ever be queued.
    if (IsOpen()) SDL_PauseAudioDevice(device, false);
}

SdlMicrophone::~SdlMicrophone() {
    if (IsOpen()) SDL_CloseAudioDevice(device);
}

std::vector<float> SdlMicrophone::Take() {
    std::vector<float> samples(SDL_GetQueuedAudioSize(device) / sizeof(float));
    const auto wanted = static_cast<Uint32>(samples.size() * sizeof(float));
    // Shrunk to what was really dequeued, which may be less than was asked for.
    samples.resize(SDL_DequeueAudio(device, samples.data(), wanted) / sizeof(float));
    return samples;
}

}  // namespace engine
