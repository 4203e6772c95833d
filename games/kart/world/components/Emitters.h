#pragma once

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/data/DataTuning.h"

namespace Zipwick {

/// The roll-off of a pool of sounds, from the race's settings of sounds on the track.
Pavo::DataSpatialSound Rolloff(const DataSpatialSound& spatial);

/// Every sounding object of the race plays through a pool of its own, whose sounds fall off with the distance from
/// the listener as `spatial` says. It lives as long as `object`.
engine::Ref<Pavo::MultiAudioSource> AddEmitter(engine::SceneObject& object, const DataSpatialSound& spatial);

/// Plays `cue`'s sound once on `emitter`, with the cue's roll-off when it has one, and keeps the emitter's own.
void PlayCue(Pavo::MultiAudioSource& emitter, const Pavo::PreplayData& cue);

}  // namespace Zipwick
