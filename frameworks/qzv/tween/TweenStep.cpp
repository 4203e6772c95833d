/*
 * Runs one step as a small state machine: `Update` counts down the delay, moves the properties
 * through `Animate`, then waits and calls the completion.
 */
#include "frameworks/qzv/tween/TweenStep.h"

namespace QZV {

TweenStep::TweenStep(const Info& info, const std::vector<Prop>& props)
    : ease(info.ease),
      completion(info.complete),
      duration(info.duration),
      delay(info.delay),
      postDelay(info.postDelay) {
    engine::Object& target = *info.target;
    for (const Prop& prop : props) {
        if (const auto bound = PropertyReference::Bind(target, prop.id, prop.targetVal)) properties.push_back(*bound);
    }
}

TweenStep& TweenStep::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

TweenStep& TweenStep::SetPostDelay(float seconds) {
    postDelay = seconds;
    return *this;
}

TweenStep& TweenStep::SetEase(EaseDelegate function) {
    ease = function;
    return *this;
}

TweenStep& TweenStep::OnComplete(engine::Callback<> handler) {
    completion = std::move(handler);
    return *this;
}

void TweenStep::Update(float dt) {
    // With a delay of 0.1 and a `dt` of 0.25, the move starts at a progress of 0.25, not 0.15.
    if (delay > 0) delay -= dt;
    if (delay > 0) return;

    // Starting values are read only now, so that the step sets out from where earlier steps left
    // the properties.
    if (!std::exchange(started, true)) {
        for (PropertyReference& property : properties) property.SetOrigin();
    }
    if (progress < duration && !Animate(dt)) return;

    postDelay -= dt;
    // Emptied before the call, so that the handler runs once; `IsComplete` also waits for it to be
    // empty.
    if (postDelay <= 0) std::exchange(completion, {})();
}

bool TweenStep::Animate(float dt) {
    progress += dt;
    if (progress < duration) {
        for (const PropertyReference& property : properties)
            property.Update(ease ? ease : Ease::Linear, progress, duration);
        return false;
    }
    progress = duration;
    for (const PropertyReference& property : properties) property.ApplyDest();
    return true;
}

}  // namespace QZV
