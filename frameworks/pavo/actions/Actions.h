#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Callback.h"

namespace Pavo {

/// One step of a timed script. Times are in whatever unit the `ActionManager` is ticked with.
class BaseAction {
public:
    virtual ~BaseAction() = default;

    virtual void Update(float /*dt*/) {}
    virtual void OnFinish() { m_finished = true; }
    virtual bool IsFinished() const { return m_finished; }
    virtual void Free() {}  ///< Called by whoever drops the action.

protected:
    bool m_finished = false;
};

/// Actions are shared: a caller may keep one in order to stop it.
using ActionPtr = std::shared_ptr<BaseAction>;
using ActionList = std::vector<ActionPtr>;

/// One pass, newest first: frees and drops the actions that have finished, and updates the others. Actions that a
/// callback adds wait for the next pass; those that it removes are skipped.
void UpdateActions(ActionList& actions, float dt);

/// Ends once more than the delay has passed.
class DelayAction : public BaseAction {
public:
    explicit DelayAction(float delay) : m_delay(delay) {}

    void Update(float dt) override;
    virtual void Execute() {}

protected:
    float m_delay;
};

class CallbackAction : public DelayAction {
public:
    using CallbackDelegate = engine::Callback<>;

    CallbackAction(CallbackDelegate callback, float delay) : DelayAction(delay), m_callback(std::move(callback)) {}

    void Execute() override { m_callback(); }

protected:
    CallbackDelegate m_callback;
};

/// Ends when the trigger holds, or at once without one. What the trigger captures must outlive the action.
class ObserverAction : public BaseAction {
public:
    using TriggerDelegate = std::function<bool()>;

    explicit ObserverAction(TriggerDelegate trigger) : m_trigger(std::move(trigger)) {}

    void Update(float dt) override;

protected:
    TriggerDelegate m_trigger;
};

/// Reports the share of a duration that has passed: 0 first, and exactly 1 last.
class TweenAction : public BaseAction {
public:
    using TweenCallback = engine::Callback<float>;

    TweenAction(float duration, TweenCallback callback) : duration(duration), callback(std::move(callback)) {}

    void Update(float dt) override;
    void OnFinish() override;

protected:
    float duration;
    float timer = 0;
    TweenCallback callback;
};

/// Runs actions one after another. Each but the first begins with a step of no time, a pass after the last has ended.
class SequenceAction : public BaseAction {
public:
    explicit SequenceAction(ActionList actions = {}) : m_actions(std::move(actions)) {}

    void Add(ActionPtr action) { m_actions.push_back(std::move(action)); }
    void Update(float dt) override;

protected:
    ActionList m_actions;
};

/// Runs actions side by side, until all have ended.
class ParallelAction : public BaseAction {
public:
    explicit ParallelAction(ActionList actions) : m_actions(std::move(actions)) {}

    void Update(float dt) override;

protected:
    ActionList m_actions;
};

}  // namespace Pavo
