#pragma once

#include <string>
#include <vector>

#include "frameworks/qzv/tween/PropertyReference.h"
#include "platform/core/Callback.h"

namespace QZV {

/// A float property that the target's `Describe` lists, and the value that it is to reach.
struct Prop {
    std::string id;
    float targetVal = 0;
};

/// The settings of one step. Times are in seconds.
struct Info {
    engine::Ref<engine::Object> target;
    float duration = 0;  ///< At 0 or less the step writes nothing, and only waits.
    EaseDelegate ease = Ease::Linear;
    float delay = 0;
    bool overwrite = true;  ///< First drops what the target has queued on this thread.
    std::string thread;
    float postDelay = 0;
    engine::Callback<> complete;
};

/// One queued animation: a delay, the move, a second delay, the completion. A frame that ends one of these phases
/// counts in full for the next one too.
class TweenStep {
public:
    /// Names that the target lacks are skipped. Throws if the target is absent or a property is not a float.
    TweenStep(const Info& info, const std::vector<Prop>& props);

    TweenStep& SetDelay(float seconds);
    TweenStep& SetPostDelay(float seconds);
    TweenStep& SetEase(EaseDelegate function);
    TweenStep& OnComplete(engine::Callback<> handler);

    void Update(float dt);
    bool IsComplete() const { return progress >= duration && postDelay < 0 && !completion; }

private:
    /// Returns whether the move has reached its end.
    bool Animate(float dt);

    std::vector<PropertyReference> properties;
    EaseDelegate ease;
    engine::Callback<> completion;
    float duration;
    float delay;
    float postDelay;
    float progress = 0;
    bool started = false;
};

}  // namespace QZV
