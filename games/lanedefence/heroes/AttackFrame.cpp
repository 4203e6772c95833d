#include "games/lanedefence/heroes/AttackFrame.h"

#include <cmath>

namespace Wobbletons {

int ClipFrame(float normalizedTime, float clipSeconds, float framesPerSecond) {
    return static_cast<int>(std::floor(normalizedTime * clipSeconds * framesPerSecond));
}

void AttackFrame::Enter(int attackFrame) {
    frame = attackFrame;
    fired = attackFrame < 0;
}

bool AttackFrame::Update(int clipFrame) {
    if (fired || frame == 0 || clipFrame < frame) return false;
    return fired = true;
}

bool AttackFrame::Exit() {
    const bool fires = !fired && frame == 0;
    fired = true;
    return fires;
}

}  // namespace Wobbletons
