#include "games/lanedefence/heroes/AttackFrame.h"

#include "platform/core/math/Math.h"

namespace Wobbletons {

int ClipFrame(float normalizedTime, float clipSeconds, float framesPerSecond) {
    // The frame rate is content, and a clip of no length plays its state at no time at all: any product has a frame.
    return engine::Math::FloorToInt(normalizedTime * clipSeconds * framesPerSecond);
}

void AttackFrame::Enter(int attackFrame) {
    frame = attackFrame;
    fired = attackFrame < 0;
}

bool AttackFrame::Update(int clipFrame) {
    if (fired || frame == 0 || clipFrame < frame) return false;
    return fired = true;
}

bool AttackFrame::Exit(int clipFrame) {
    const bool fires = !fired && (frame == 0 || clipFrame >= frame);
    fired = true;
    return fires;
}

}  // namespace Wobbletons
