#include "games/dj/Register.h"

#include "games/dj/effects/EffectControl.h"
#include "games/dj/flow/GameManager.h"
#include "games/dj/music/AudioOut.h"
#include "games/dj/music/LoopManager.h"
#include "games/dj/session/SessionRecorder.h"

void Dj::Register(engine::TypeRegistry& types) {
    using Recorder = SessionRecorder;
    types.Add<AudioOut, EffectControl, GameManager, LoopManager, Recorder::LoopVolumes, Recorder::SessionSample,
              Recorder::PlayOneshot, Recorder::SongChangeRequest, Recorder::SessionData>();
}
