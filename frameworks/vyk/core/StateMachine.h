#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace VYK {

/// Integer states with up to five callbacks each. A change that is asked for waits for the owner's next update call,
/// where the old state's exit and the new state's enter run; the last accepted request before that call wins.
///
///     machine.AddState(Idle);
///     machine.AddCallback(Idle, CallbackType::UPDATE, [this] { Tick(); });
///     machine.SetState(Idle);  // Entered at the next machine.OnUpdate().
class StateMachine {
public:
    using StateMachineCallback = std::function<void()>;

    enum CallbackType : int {
        UPDATE = 0,
        LATE_UPDATE = 1,
        FIXED_UPDATE = 2,
        LOAD = 3,
        ENTER = 3,
        UNLOAD = 4,
        EXIT = 4,
        SIZE = 5,
    };

    /// False, with no change, when the state is known already.
    bool AddState(int state);
    /// False when the state is unknown. `type` is one of the five slots.
    bool AddCallback(int state, CallbackType type, StateMachineCallback callback);
    /// False when the state is unknown or current. A refused request leaves another one pending.
    bool SetState(int state);
    /// Leaves and enters the current state again when asked for it. False only when the state is unknown.
    bool ForceSetState(int state);

    void OnUpdate() { Step(UPDATE); }
    void OnLateUpdate() { Step(LATE_UPDATE); }
    void OnFixedUpdate() { Step(FIXED_UPDATE); }

    int CurrentState() const { return m_CurrentState; }
    int PreviousState() const { return m_PreviousState; }
    int NextState() const { return m_NextState; }

    /// Forgets every state; the machine is not used afterwards.
    void Destroy();

private:
    using Table = std::array<StateMachineCallback, SIZE>;

    void Step(CallbackType slot);
    void ApplyChange();
    static void Call(const Table& table, CallbackType slot);

    // Tables are shared so that a callback may ask for a change while its own table is being read.
    std::shared_ptr<Table> m_CurrentStateCallback = std::make_shared<Table>();
    std::shared_ptr<Table> m_NextStateCallback;  ///< Absent when no change is pending.
    std::map<int, std::shared_ptr<Table>> m_NewStateList;
    int m_CurrentState = -1;
    int m_NextState = 0;  ///< The last accepted request, kept once it is applied.
    int m_PreviousState = -1;
};

}  // namespace VYK
