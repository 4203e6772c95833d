#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace Dj {

/// At most one loop of each type is audible at a time.
enum class AudioLoopType { DRUMS, VOCALS, BASS, HIT, PERC, LEAD, SYNTH, STRINGS, SITAR, LOOP };

/// One loop of a song. Its name identifies it in unlock items.
struct AudioLoop {
    std::string name;
    engine::Ref<engine::AudioClip> clip;
    AudioLoopType type = AudioLoopType::DRUMS;
    bool oneShot = false;  ///< Plays once per tap, at once, instead of looping in time.
    bool unlockedByDefault = true;
};

struct SongData {
    std::string name;
    double bpm = 0;                             ///< 0 keeps the tempo that plays.
    engine::Ref<engine::AudioClip> clickTrack;  ///< Absent keeps the click track's clip that plays.
    std::vector<AudioLoop> loops;
    std::string analyticsName;  ///< What the host hears when the song is chosen.
};

}  // namespace Dj
