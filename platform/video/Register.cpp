/*
 * Adds the video player to the type registry, and has MP4, MOV and WebM assets decoded into clips
 * named after their file.
 */
#include "platform/video/Register.h"

#include "platform/assets/AssetFile.h"
#include "platform/core/TypeRegistry.h"
#include "platform/video/VideoPlayer.h"

namespace engine {
namespace {
void DecodeClip(AssetFile& file) { file.Add<VideoClip>(file.name(), VideoFile::Open(file.ShareBytes())); }
}  // namespace

void RegisterVideo(TypeRegistry& types) {
    types.Add<VideoPlayer>();
    RegisterDecoder(types, {".mp4", ".mov", ".webm"}, &DecodeClip);
}

}  // namespace engine
