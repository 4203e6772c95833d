/*
 * Gives a scene object its own pool of sounds and plays single cues through it. The race's
 * roll-off settings are turned into the sound library's form when the pool is added; a cue may
 * replace them for the length of one PlaySound call.
 */
#include "games/kart/world/components/Emitters.h"

#include "platform/scene/SceneObject.h"

namespace Zipwick {

Pavo::DataSpatialSound Rolloff(const DataSpatialSound& spatial) {
    return {.minDistance = spatial.minDistance,
            .minDistanceVol = spatial.minDistanceVol,
            .midDistance = spatial.midDistance,
            .midDistanceVol = spatial.midDistanceVol,
            .maxDistance = spatial.maxDistance,
            .maxDistanceVol = spatial.maxDistanceVol,
            .doppler = spatial.doppler};
}

engine::Ref<Pavo::MultiAudioSource> AddEmitter(engine::SceneObject& object, const DataSpatialSound& spatial) {
    return object.AddComponent<Pavo::MultiAudioSource>(
        [&](Pavo::MultiAudioSource& fresh) { fresh.data = Rolloff(spatial); });
}

void PlayCue(Pavo::MultiAudioSource& emitter, const Pavo::PreplayData& cue) {
    const Pavo::DataSpatialSound own = emitter.data;
    // A cue whose maxDistance is 0 or less has no roll-off of its own and plays with the
    // emitter's.
    if (cue.config.maxDistance > 0) emitter.data = cue.config;
    emitter.PlaySound(cue.sound);
    emitter.data = own;
}

}  // namespace Zipwick
