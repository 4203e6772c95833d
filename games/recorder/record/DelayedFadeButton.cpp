/*
 * Hides a canvas group at the start, and raises its alpha frame by frame once `allowShow` is set.
 * `EnableDelayedShow` either has a routine set that flag after a pause, or skips the fade and sets
 * the alpha itself.
 */
#include "games/recorder/record/DelayedFadeButton.h"

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Strings.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr float kShowDelay = 2;
constexpr float kFadePerFrame = 0.01f;
}  // namespace

void DelayedFadeButton::Describe(Type<DelayedFadeButton>& type) {
    type.Field("allowShow", &DelayedFadeButton::allowShow)
        .Method("EnableDelayedShow", &DelayedFadeButton::EnableDelayedShow);
}

void DelayedFadeButton::OnStart() {
    // Showing the group at once has to come after this, which would hide it again.
    canvasGroup().interactable = false;
    canvasGroup().alpha = 0;
}

void DelayedFadeButton::OnUpdate() {
    // A step per frame, not per second: the full fade takes about 100 frames, or some 3.3 seconds
    // at 30 frames a second.
    if (allowShow) canvasGroup().alpha = std::min(canvasGroup().alpha + kFadePerFrame, 1.f);
}

void DelayedFadeButton::EnableDelayedShow(bool value) {
    Debug::Log("SettingsButton > EnableDelayedShow " + Strings::Of(value));
    if (value) {
        StartRoutine(DelayShow());
    } else {
        canvasGroup().interactable = true;
        canvasGroup().alpha = 1;
    }
}

Routine DelayedFadeButton::DelayShow() {
    co_await Seconds(kShowDelay);
    allowShow = true;
    // Clicks are accepted from the start of the fade, not from its end.
    canvasGroup().interactable = true;
}

}  // namespace SigilIDCreator
