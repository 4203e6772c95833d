#pragma once

#include "frameworks/variables/states/StateTable.h"
#include "frameworks/variables/values/Types.h"

namespace Variables {

/// Shows the object of the current state and hides the objects of the others: the screens of a flow are objects that
/// a `GameStateVariable` turns on and off. It applies the state as it is enabled, and follows every write after.
class StateManager final : public engine::Component {
public:
    static void Describe(engine::Type<StateManager>& type);

    const StateTable& states() const { return table; }

    GameStateField m_currentState;
    /// Set by the name under which the selfie app's copy makes it: there, two states of one name are one state, and a
    /// state that shows no object is logged.
    bool matchesByName = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(const engine::Ref<GameState>& current, const engine::Ref<GameState>& previous);
    bool Matches(const engine::Ref<GameState>& mapped, const engine::Ref<GameState>& current) const;

    StateTable table{StateTable::EmptyKeys::Skip};
};

/// A look-up from states to scene objects, for code that needs the object of a state.
class GameStateToGameObject final : public engine::Component {
public:
    static void Describe(engine::Type<GameStateToGameObject>& type);

    /// Whether `state` is mapped, by identity; `object` gets its object, which may be none, or none if it is not.
    bool GetGameObjectForState(const engine::Ref<GameState>& state, engine::Ref<engine::SceneObject>& object) const;

private:
    StateTable table{StateTable::EmptyKeys::Keep};
};

}  // namespace Variables
