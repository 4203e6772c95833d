#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/core/math/Color.h"
#include "platform/render/Sprite.h"

namespace Dj {

/// At most one loop of each type is audible at a time.
enum class AudioLoopType { DRUMS, VOCALS, BASS, HIT, PERC, LEAD, SYNTH, STRINGS, SITAR, LOOP };

/// One loop of a song. Its name identifies it in unlock items.
struct AudioLoop {
    static void Describe(engine::Type<AudioLoop>& type);

    std::string name;
    engine::Ref<engine::AudioClip> clip;
    AudioLoopType type = AudioLoopType::DRUMS;
    bool oneShot = false;  ///< Plays once per tap, at once, instead of looping in time.
    bool unlockedByDefault = true;
    engine::Ref<engine::Sprite> icon;  ///< Shown on its button; may be absent.
    engine::Color color{1, 1, 1, 1};   ///< The button's base colour.
};

struct SongData {
    static void Describe(engine::Type<SongData>& type);

    std::string name;
    double bpm = 0;                             ///< 0 keeps the tempo that plays.
    engine::Ref<engine::AudioClip> clickTrack;  ///< Absent keeps the click track's clip that plays.
    std::vector<AudioLoop> loops;
    std::string analyticsName;      ///< What the host hears when the song is chosen.
    bool unlockedByDefault = true;  ///< Otherwise a Song item of its name opens it.
};

}  // namespace Dj
