/*
 * Asks the current race's track to play a sound at this object's position, with the configuration
 * from `data`.
 */
#include "games/kart/world/utils/AudioEvent.h"

#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "platform/core/Type.h"
#include "platform/scene/Transform.h"

namespace Zipwick {

void AudioEvent::Describe(engine::Type<AudioEvent>& type) {
    type.Field("data", &AudioEvent::data)
        .Method("PlaySpatialSound", &AudioEvent::PlaySpatialSound)
        .Method("PlaySpatialSoundCustom", &AudioEvent::PlaySpatialSoundCustom);
}

void AudioEvent::PlaySpatialSound() { PlaySpatialSoundCustom(data.sound); }

void AudioEvent::PlaySpatialSoundCustom(std::string audioId) {
    const auto race = RailsGame::instance();
    // An empty id is dropped here for both methods, so an object whose `data` names no sound stays
    // silent.
    if (race && !audioId.empty()) race->Track().PlayEnvSound(audioId, transform().position(), 1, data.config);
}

}  // namespace Zipwick
