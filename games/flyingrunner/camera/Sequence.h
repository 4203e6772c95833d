#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Jetvane {

struct SequenceAction {
    float executeTime = 0;  ///< Seconds into the sequence.
    std::function<void()> action;
    bool complete = false;
};

/// A short timed script. Each action fires once, in the first update that reaches its time.
class Sequence {
public:
    /// One of no length never starts.
    Sequence(float duration, std::vector<SequenceAction> actions, std::function<void()> onComplete = {},
             std::string id = {});

    const std::string& id() const { return name; }
    bool IsComplete() const { return complete; }
    void Update(float dt);

private:
    float timer = 0;
    float duration;
    std::vector<SequenceAction> actions;
    std::function<void()> onComplete;
    std::string name;
    bool complete = false;
};

/// Runs sequences, and drops them as they end. An action must not add to or clear the manager that runs it.
class SequenceManager {
public:
    /// With `overwrite`, those with the same id are dropped unfinished.
    void Add(Sequence sequence, bool overwrite);
    void Update(float dt);
    void ClearAll() { active.clear(); }

private:
    std::vector<Sequence> active;
};

}  // namespace Jetvane
