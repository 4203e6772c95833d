/*
 * Makes the audio components known to the type registry, and ties the sound files' endings to a
 * decoder that turns their bytes into a clip.
 */
#include "platform/audio/Register.h"

#include "platform/assets/AssetFile.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/sound/StreamedSound.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {
void DecodeClip(AssetFile& file) {
    std::shared_ptr<Sound> sound = DecodeSound(file.ShareBytes());
    // Comes before the move below, which leaves `sound` null.
    file.Reserve(sound->HeldBytes());
    file.Add<AudioClip>(file.name(), std::move(sound));
}
}  // namespace

void RegisterAudio(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioSource>();
    RegisterDecoder(types, {".wav", ".ogg", ".mp3", ".m4a"}, &DecodeClip);
}

}  // namespace engine
