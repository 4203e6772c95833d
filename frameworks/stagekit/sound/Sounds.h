#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace StageKit {

/// The clips that a game may ask for by name. It lies on the object "Sounds".
class Sounds final : public engine::Component {
public:
    static void Describe(engine::Type<Sounds>& type);

    /// The first of exactly that name. May be absent.
    engine::Ref<engine::AudioClip> GetClip(std::string_view name) const;

    std::vector<engine::Ref<engine::AudioClip>> availableClips;
};

}  // namespace StageKit
