#pragma once

#include <memory>

#include "frameworks/qzv/tween/TweenStep.h"

namespace QZV {

/// Animates described float properties by name, on whatever clock its owner feeds it.
///
///     tweener.Tween({star, 0.3f, Ease::Out}, {{"scale", 1.2f}, {"alpha", 1}});
///     tweener.Tween({.target = star, .duration = 0.1f, .overwrite = false}, {{"scale", 1}})
///         .OnComplete({this, &Results::ShowNextStar});
///
/// Each target has named threads. The steps of a thread run one after another; threads and targets run side by side,
/// the newest first. A completion may queue or stop anything.
class Tweener {
public:
    Tweener();
    ~Tweener();

    /// The step is returned for chaining only: do not keep it.
    TweenStep& Tween(const Info& info, const std::vector<Prop>& props = {});
    /// A step that only waits. It replaces the timer that is pending.
    TweenStep& Timer(float seconds);

    void Update(float dt);  ///< Not from inside a completion.

    /// After `Stop`, it stays true until the next update.
    bool HasTween(engine::Ref<engine::Object> target) const;

    // Stopping leaves the properties where they are, and runs no completion.
    void StopThread(engine::Ref<engine::Object> target, std::string_view thread);
    void Stop(engine::Ref<engine::Object> target);
    void StopTimer() { Stop(empty); }
    void StopAllTweens();

private:
    class ObjectTracker;

    ObjectTracker* Find(const engine::RefBase& target) const;

    std::vector<std::unique_ptr<ObjectTracker>> trackers;
    engine::Object empty;  ///< The timer's target.
};

}  // namespace QZV
