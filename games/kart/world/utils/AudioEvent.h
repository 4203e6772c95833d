#pragma once

#include <string>

#include "games/kart/world/utils/DynamicPoints.h"
#include "platform/scene/Component.h"

namespace Zipwick {

/// Plays a sound of the track from where its object is, for the animation events of that object to call by name.
/// Outside a race it is silent.
class AudioEvent final : public engine::Component {
public:
    static void Describe(engine::Type<AudioEvent>& type);

    /// `data`'s sound, once, from here.
    void PlaySpatialSound();
    void PlaySpatialSoundCustom(std::string audioId);

    PreplayData data;
};

}  // namespace Zipwick
