#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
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

    /// Each cycle of the crowd's bobbing reaches further as the hype grows: the front row down, the back row up.
    static engine::Vec3 FrontEndFor(float hype) { return {0, -15 * hype, 0}; }
    static engine::Vec3 BackEndFor(float hype) { return {0, 34 + 20 * hype, 0}; }

private:
    void SetFills(float amount);
    void OnAudienceCycle(const engine::Ref<engine::TweenAnimation>& row, int& seen, engine::Vec3 end);

    engine::Ref<engine::Image> fill1, fill2;
    engine::Ref<engine::TweenAnimation> front, back;
    float m_hypeFillAmount = 0;
    int m_audienceFrontLoops = 0, m_audienceBackLoops = 0;
};

}  // namespace Dj
