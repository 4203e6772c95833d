#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/flow/GraphTask.h"
#include "platform/ui/PointerEvent.h"

namespace Variables {

/// Holds once for each write of a variable: it listens to the asset in `variable` while the graph waits on it, and
/// on a write puts the new value in `current`, the old one in `previous`, and yields true. Its own check is false.
template <class K>
class VariableWritten final : public engine::ConditionTask {
public:
    using Value = typename K::Type;

    static void Describe(engine::Type<VariableWritten>& type) {
        type.Field("variable", &VariableWritten::variable)
            .Field("current", &VariableWritten::current)
            .Field("previous", &VariableWritten::previous);
    }

    engine::GraphValue<engine::Ref<GenericVariable<K>>> variable;
    engine::GraphValue<Value> current;   ///< Written; a slot only.
    engine::GraphValue<Value> previous;  ///< Written; a slot only.

private:
    bool OnCheck() override { return false; }
    void OnEnable() override {
        heard = Read(variable);
        if (heard) heard->OnValueChanged().Add(*this, &VariableWritten::Written);
    }
    void OnDisable() override {
        if (heard) heard->OnValueChanged().RemoveAll(*this);
        heard = {};
    }
    void Written(Value now, Value before) {
        Write(current, now);
        Write(previous, before);
        YieldResult(true);
    }

    engine::Ref<GenericVariable<K>> heard;  ///< The asset of `variable` when the graph enabled it.
};

using CheckGameObjectVariable = VariableWritten<Kinds::GameObject>;
using CheckPrefabVariable = VariableWritten<Kinds::Prefab>;

/// Holds once for each write of a game-state variable, also of the state it already holds. Its own check is false.
class OnGameStateVariableChanged final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<OnGameStateVariableChanged>& type);

    engine::GraphValue<engine::Ref<GameStateVariable>> variable;

private:
    bool OnCheck() override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<GameStateVariable> heard;
};

/// Holds once when the agent's UI hands it its drag event, after putting the pointer's event in `eventData`.
template <engine::DragEvent E>
class DragEventReceived final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<DragEventReceived>& type) {
        type.Field("eventData", &DragEventReceived::eventData);
    }

    engine::GraphValue<engine::Ref<engine::PointerEvent>> eventData;  ///< Written; a slot only.

    engine::DragEvent ReceivedDragEvent() const override { return E; }
    void OnBeginDrag(engine::PointerEvent& event) override { Received(event); }
    void OnDrop(engine::PointerEvent& event) override { Received(event); }
    void OnEndDrag(engine::PointerEvent& event) override { Received(event); }

private:
    bool OnCheck() override { return false; }
    void Received(engine::PointerEvent& event) {
        Write(eventData, engine::Ref<engine::PointerEvent>(event));
        YieldResult(true);
    }
};

using CheckOnBeginDrag = DragEventReceived<engine::DragEvent::BeginDrag>;
using CheckOnDrop = DragEventReceived<engine::DragEvent::Drop>;
using CheckOnEndDrag = DragEventReceived<engine::DragEvent::EndDrag>;

/// Holds in the frame in which the first finger on the screen lifts, or is taken away by the system.
class IsTouchUp final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<IsTouchUp>&) {}

private:
    bool OnCheck() override;
};

/// Holds while the agent, as the camera projects it, lies on the screen, its edges included. Its depth is not looked
/// at, so a point behind the camera may pass.
class IsWithinScreen final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<IsWithinScreen>& type);

    engine::GraphValue<engine::Ref<engine::Camera>> targetCamera;

private:
    bool OnCheck() override;
};

}  // namespace Variables
