/*
 * Runs a screen as a small timed state machine. Init starts the opening, Update counts the timer
 * down, and the completion hooks move the state on to IDLE or CLOSED. The engine's callbacks are
 * final here and call the virtual methods in a fixed order; reaching CLOSED does not destroy the
 * object.
 */
#include "frameworks/stagekit/screens/ScreenBase.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"

namespace StageKit {
namespace {
constexpr float kMaxStepSeconds = 0.1f;
}

// A frame of 0.5 s counts as 0.1 s, so a hitch does not make tweens jump ahead.
float ScreenDelta() { return std::min(engine::Time::UnscaledDelta(), kMaxStepSeconds); }

void ScreenBase::Describe(engine::Type<ScreenBase>& type) {
    type.Field("screen", &ScreenBase::screen).Method("open", &ScreenBase::Open).Method("close", &ScreenBase::Close);
}

void ScreenBase::Close() {
    if (screenState == SCREEN_STATE::IDLE) SetState(SCREEN_STATE::TRANSITION_OUT);
}

int ScreenBase::SortOnY(const engine::Component& a, const engine::Component& b) {
    const float above = a.transform().position().y - b.transform().position().y;
    // For a at height 5 and b at 3, the difference is 2 and the result 0 - 1 = -1, which puts a
    // first.
    return (above < 0) - (above > 0);
}

void ScreenBase::Init() {
    // The state is set directly, so an override of SetState is not called for this opening.
    screenState = SCREEN_STATE::TRANSITION_IN;
    transitionTimer = transitionOpenTime;
}

void ScreenBase::Update(float dt) {
    const bool isOpening = screenState == SCREEN_STATE::TRANSITION_IN;
    if (!isOpening && screenState != SCREEN_STATE::TRANSITION_OUT) return;
    transitionTimer -= dt;
    if (transitionTimer > 0) return;
    if (isOpening) {
        OnOpenComplete();
    } else {
        OnCloseComplete();
    }
}

void ScreenBase::SetState(SCREEN_STATE state) {
    screenState = state;
    if (state == SCREEN_STATE::TRANSITION_IN) transitionTimer = transitionOpenTime;
    if (state == SCREEN_STATE::TRANSITION_OUT) transitionTimer = transitionCloseTime;
}

void ScreenBase::OnStart() {
    // The size is taken before Init, so that overrides can lay out by it; without a parent
    // rectangle it stays 0.
    if (const auto parent = transform().parent(); parent && parent->FindRect()) {
        canvasWidth = parent->FindRect()->size().x;
        canvasHeight = parent->FindRect()->size().y;
    }
    hasStarted = true;
    Init();
}

void ScreenBase::OnUpdate() {
    const float dt = ScreenDelta();
    tweener.Update(dt);
    Update(dt);
}

void ScreenBase::OnDestroy() {
    if (hasStarted) Dispose();
}

}  // namespace StageKit
