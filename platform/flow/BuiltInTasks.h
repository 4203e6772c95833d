#pragma once

#include <string>

#include "platform/flow/GraphTask.h"

namespace engine {

/// Waits on the game clock.
class WaitSeconds final : public ActionTask {
public:
    static void Describe(Type<WaitSeconds>& type);

    GraphValue<float> seconds;

private:
    void OnExecute() override;
    void OnUpdate() override;

    float left = 0;
};

/// Raises a named event that every graph hears.
class RaiseGraphEvent final : public ActionTask {
public:
    static void Describe(Type<RaiseGraphEvent>& type);

    GraphValue<std::string> event;

private:
    void OnExecute() override;
};

/// Holds once the named event has been raised while it was enabled, or since it was last asked.
class GraphEventReceived final : public ConditionTask {
public:
    static void Describe(Type<GraphEventReceived>& type);

    GraphValue<std::string> event;

private:
    bool OnCheck() override { return std::exchange(received, false); }
    void OnEnable() override;
    void OnDisable() override;
    void Hear(const std::string& name);

    bool received = false;
};

/// `saveAs` := the item of `list` at `index`. An index outside the list fails the action, so that a graph can take
/// another way at the list's end.
class GetListItem final : public ActionTask {
public:
    static void Describe(Type<GetListItem>& type);

    GraphValue<ObjectList> list;
    GraphValue<int> index;
    GraphValue<Ref<Object>> saveAs;  ///< Written.

private:
    void OnExecute() override;
};

/// Holds while a bool slot, or constant, is true.
class IsTrue final : public ConditionTask {
public:
    static void Describe(Type<IsTrue>& type);

    GraphValue<bool> value;

private:
    bool OnCheck() override { return Read(value); }
};

}  // namespace engine
