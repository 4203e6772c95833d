#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Dj {

class StageReferences;

/// The crowd's excitement on the stage: two meters that follow the shown score towards its target with a wobble, or
/// the music's level while a saved session plays back.
class HypeFeedback final : public engine::Component {
public:
    static constexpr float m_hypeFillOffsetMax = 0.05f;  ///< The meters' wobble.
    static constexpr float kHypeMax = 0.95f;
    static constexpr float kWobbleSpeed = 30;  ///< Radians a second.
    static constexpr float kSmoothing = 0.1f;  ///< Of the way to the hype, each frame.

    static void Describe(engine::Type<HypeFeedback>& type);

    void Initialize(const StageReferences* stage);
    void UpdateScoreHype(int score, int scoreTarget);
    void UpdatePlaybackHype(float hypeLevel);
    float HypeFillAmount() const { return m_hypeFillAmount; }

    /// The score's share of the target, from 0 to 0.95.
    static float HypeOf(int score, int scoreTarget);

private:
    void SetFills(float amount);

    engine::Ref<engine::Image> fill1, fill2;
    float m_hypeFillAmount = 0;
};

}  // namespace Dj
