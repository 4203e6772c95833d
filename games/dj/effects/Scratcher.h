#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/core/math/Vec.h"

namespace Dj {

/// The scratch pad's four sounds, and how far and how fast a stroke must go to sound.
struct Scratcher {
    static void Describe(engine::Type<Scratcher>& type);

    engine::Ref<engine::AudioSource> m_scratchFastFwd, m_scratchSlowFwd, m_scratchFastBack, m_scratchSlowBack;
    float m_speedSlowScratch = 0.3f;  ///< Seconds of movement that a slow stroke adds up.
    float m_speedFastScratch = 0.1f;
    float m_scratchDistance = 0.1f;  ///< Of the screen's width, that a window's movement must pass.
};

/// One finger on the scratch pad. A sound plays each time the stroke turns to a new direction, fast or slow by the
/// window in which it travelled far enough; holding one direction plays it once.
class ScratchStroke {
public:
    enum class ScratchDir { None, Positive_X, Positive_Y, Negative_X, Negative_Y };

    static ScratchDir DirectionOf(engine::Vec2 movement);
    static std::string_view NameOf(ScratchDir direction);

    void Start(engine::Vec2 screenPosition);
    /// With the engine time now and the screen's width in pixels.
    void Update(engine::Vec2 screenPosition, const Scratcher& settings, float now, float screenWidth);
    void Update(engine::Vec2 screenPosition, const Scratcher& settings);

    ScratchDir Direction() const { return direction; }

private:
    struct ScratchPt {
        float time = 0;
        engine::Vec2 posDelta;
    };
    void Play(ScratchDir next, bool fast, const Scratcher& settings);

    ScratchDir direction = ScratchDir::None;
    engine::Vec2 position;
    std::vector<ScratchPt> fastBuffer, slowBuffer;
};

}  // namespace Dj
