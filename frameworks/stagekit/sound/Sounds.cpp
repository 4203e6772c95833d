/*
 * Finds a clip by walking the list in order, so an earlier duplicate hides a later one; empty
 * entries are skipped.
 */
#include "frameworks/stagekit/sound/Sounds.h"

namespace StageKit {

void Sounds::Describe(engine::Type<Sounds>& type) { type.Field("availableClips", &Sounds::availableClips); }

engine::Ref<engine::AudioClip> Sounds::GetClip(std::string_view name) const {
    for (const auto& clip : availableClips) {
        if (clip && clip->name() == name) return clip;
    }
    return nullptr;
}

}  // namespace StageKit
