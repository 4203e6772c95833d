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
}

float HypeFeedback::HypeOf(int score, int scoreTarget) {
    if (scoreTarget <= 0) return score > 0 ? kHypeMax : 0;
    return std::clamp(static_cast<float>(score) / static_cast<float>(scoreTarget), 0.0f, kHypeMax);
}

void HypeFeedback::SetFills(float amount) {
    if (fill1) fill1->fillAmount = amount;
    if (fill2) fill2->fillAmount = amount;
}

void HypeFeedback::UpdateScoreHype(int score, int scoreTarget) {
    const float hype = HypeOf(score, scoreTarget);
    SetFills(hype + std::sin(engine::Time::Now() * kWobbleSpeed) * m_hypeFillOffsetMax);
    m_hypeFillAmount += (hype - m_hypeFillAmount) * kSmoothing;
}

void HypeFeedback::UpdatePlaybackHype(float hypeLevel) { SetFills(hypeLevel); }

}  // namespace Dj
