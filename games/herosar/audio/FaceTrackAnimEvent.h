#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// A sound for the events of an animation clip to play.
class FaceTrackAnimEvent final : public engine::Component {
public:
    static void Describe(engine::Type<FaceTrackAnimEvent>& type);

    void PlaySFX();

    engine::Ref<engine::AudioClip> sfxToPlay;
};

}  // namespace com::lantermoss::kestroar
