#pragma once

#include <string>

#include "frameworks/pavo/tween/TweenEasing.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {

class SAnimation;

/// Eases a few named values from a start to an end. Its owner ticks it, in milliseconds. Keep it in an `Owned` if a
/// callback drops or replaces it.
///
///     pop.OnUpdate = {this, [this](Interpolate& it) { star->SetScale(it.values.at("sc")); }};
///     pop.SetValues(300, 0, {{"sc", 0}}, {{"sc", 1}}, TweenEasing::BackOut);
///     pop.Start();
class Interpolate final : public engine::Object {
public:
    using Callback = engine::Callback<Interpolate&>;
    using EasingFuntion = TweenEasing::FunctionTween;
    using Values = engine::OrderedMap<std::string, float>;

    /// Names of earlier calls stay. Every start value needs an end value.
    void SetValues(int newDuration, float newDelay, const Values& start, const Values& end, EasingFuntion easing);
    /// A delay that has run out is not armed again.
    void Start();
    /// Shows the values for the time before this step, so the first update shows the start values.
    void Update(float dt);
    void ChangeDuration(float value);  ///< Keeps the progress.
    void Reset();
    void Free();

    Callback OnStart;  ///< When a positive delay has run out.
    Callback OnCompleted;
    Callback OnUpdate;
    EasingFuntion OnEasingFuntion;
    float time = 0;
    float duration = 0;
    float delay = 0;  ///< What is left of it.
    Values startValues;
    Values endValues;
    Values values;
    bool hasComplete = true;       ///< Also before the first start.
    engine::Ref<SAnimation> clip;  ///< For the owner's use.

private:
    bool WaitOutDelay(float dt);

    bool startIsDue = false;
};

}  // namespace Pavo
