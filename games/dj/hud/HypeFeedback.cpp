/*
 * Drives two meter fills and the bobbing of two audience rows from a score or a playback level.
 * Initialize comes first, because it takes the images and tweens from the stage and hooks the
 * tweens' update callbacks. UpdateScoreHype sets the meters and moves a smoothed hype value, which
 * those callbacks read to set how far a row swings; UpdatePlaybackHype sets the meters alone.
 */
#include "games/dj/hud/HypeFeedback.h"

#include <algorithm>
#include <cmath>

#include "games/dj/flow/GameManager.h"
#include "platform/core/Time.h"

namespace Dj {

void HypeFeedback::Describe(engine::Type<HypeFeedback>& type) {
    type.Method("UpdatePlaybackHype", &HypeFeedback::UpdatePlaybackHype);
}

void HypeFeedback::Initialize(const StageReferences* stage) {
    fill1 = stage ? stage->m_hypeFill1 : nullptr;
    fill2 = stage ? stage->m_hypeFill2 : nullptr;
    front = stage ? stage->m_audienceAnimFront : nullptr;
    back = stage ? stage->m_audienceAnimBack : nullptr;
    if (front) {
        front->tween().OnUpdate(
            {this, [this] { OnAudienceCycle(front, m_audienceFrontLoops, FrontEndFor(m_hypeFillAmount)); }});
        front->object().SetActive(true);
    }
    if (back) {
        back->tween().OnUpdate(
            {this, [this] { OnAudienceCycle(back, m_audienceBackLoops, BackEndFor(m_hypeFillAmount)); }});
        back->object().SetActive(true);
    }
}

void HypeFeedback::OnAudienceCycle(const engine::Ref<engine::TweenAnimation>& row, int& seen, engine::Vec3 end) {
    if (!row) return;
    const engine::Tween tween = row->tween();
    // The end changes only when the loop count has risen, so a swing under way keeps its target.
    if (tween.CompletedLoops() <= seen) return;
    seen = tween.CompletedLoops();
    tween.ChangeEndValue(end);
}

float HypeFeedback::HypeOf(int score, int scoreTarget) {
    // Guards the division: without a positive target, any positive score counts as 0.95.
    if (scoreTarget <= 0) return score > 0 ? kHypeMax : 0;
    return std::clamp(static_cast<float>(score) / static_cast<float>(scoreTarget), 0.0f, kHypeMax);
}

void HypeFeedback::SetFills(float amount) {
    if (fill1) fill1->fillAmount = amount;
    if (fill2) fill2->fillAmount = amount;
}

void HypeFeedback::UpdateScoreHype(int score, int scoreTarget) {
    const float hype = HypeOf(score, scoreTarget);
    // The wobble comes after the clamp, so the fills range from -0.05 to 1.0, while the smoothed
    // value below stays free of it.
    SetFills(hype + std::sin(engine::Time::Now() * kWobbleSpeed) * m_hypeFillOffsetMax);
    m_hypeFillAmount += (hype - m_hypeFillAmount) * kSmoothing;
}

void HypeFeedback::UpdatePlaybackHype(float hypeLevel) { SetFills(hypeLevel); }

}  // namespace Dj
