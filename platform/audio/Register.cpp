#include "platform/audio/Register.h"

#include "platform/assets/AssetFile.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/sound/StreamedSound.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {
void DecodeClip(AssetFile& file) { file.Add<AudioClip>(file.name(), DecodeSound(file.ShareBytes())); }
}  // namespace

void RegisterAudio(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioSource>();
    RegisterDecoder(types, {".wav", ".ogg", ".mp3", ".m4a"}, &DecodeClip);
}

}  // namespace engine
