#pragma once

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/data/DataTuning.h"

namespace Zipwick {

/// The roll-off of a pool of sounds, from the race's settings of sounds on the track.
Pavo::DataSpatialSound Rolloff(const DataSpatialSound& spatial);

/// Every sounding object of the race plays through a pool of its own, whose sounds fall off with the distance from
/// the listener as `spatial` says. It lives as long as `object`.
engine::Ref<Pavo::MultiAudioSource> AddEmitter(engine::SceneObject& object, const DataSpatialSound& spatial);

}  // namespace Zipwick
