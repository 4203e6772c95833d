#pragma once

#include <vector>

#include "frameworks/pavo/tween/TweenEasing.h"
#include "frameworks/pavo/tween/Tweenable.h"
#include "platform/core/Callback.h"

namespace Pavo {

/// Takes one value through a queue of timed steps, and tells its owner of each change.
///
///     Tween::get(0, {this, [this](Tween& tween) { star->SetScale(tween.target()); }})
///         ->to(1, 300, TweenEasing::BackOut)
///         .wait(500)
///         .call({this, &Hud::HideStar});
class Tween final : public Tweenable {
public:
    using ChangueCallback = engine::Callback<Tween&>;

    /// Unless it is paused, it runs from the next tick.
    static std::shared_ptr<Tween> get(float target, ChangueCallback onChange = {}, bool loop = false,
                                      bool paused = false);

    /// Advances every running tween and timeline. Callbacks may start and stop any of them.
    static void TickTweens(float delta);
    /// Takes it out of the list, and leaves its flags as they are.
    static void RemoveTween(const Tweenable& tween);
    static void RemoveAllTweens();  ///< Pauses them.
    static void _register(Tweenable& tween, bool value);

    /// Without a duration, the next step begins at `props`. No easing means linear.
    Tween& to(float props, float duration, TweenEasing::FunctionTween ease = {});
    /// A passive wait does not set the value at all.
    Tween& wait(float duration, bool passive = false);
    Tween& call(engine::Callback<> callback);

    void Tick(float delta) override;
    bool SetPosition(float value, ActionsMode actionsMode) override;

    float target() const { return m_target; }

private:
    struct StepData {
        TweenEasing::FunctionTween e;
        float d = 0;           ///< Duration.
        float p0 = 0, p1 = 0;  ///< From and to.
        bool v = false;        ///< Passive.
        float t = 0;           ///< Start time.
    };

    struct ActionData {
        engine::Callback<> f;
        float t = 0;
    };

    Tween(float target, ChangueCallback onChange, bool loop, bool paused);

    Tween& _addStep(StepData step);
    void _updateTargetProps(const StepData& step, float ratio);
    void _runActions(float startPos, float endPos, bool includeStart);
    void ShowValueAt(Place place);
    void RunActionsBetween(float from, float to, ActionsMode actionsMode);

    float m_target;
    float m_curQueueProps;  ///< The value at the end of the queue.
    std::vector<StepData> m_steps;
    std::vector<ActionData> m_actions;
    ChangueCallback m_onChangueCallback;
};

}  // namespace Pavo
