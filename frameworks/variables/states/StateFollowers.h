#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/ui/Selectable.h"

namespace Variables {

/// Keeps something on while a state variable holds its target state, and off otherwise: it applies the state as it
/// is enabled, and follows every write after. States are compared by identity.
class GameStateFollower : public engine::Component {
public:
    static void Describe(engine::Type<GameStateFollower>& type);

    GameStateField m_currentState;
    GameStateReference m_targetState;

protected:
    virtual void Follow(bool isTargetState) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged();
};

/// An object's active flag.
class SetActiveIfGameState final : public GameStateFollower {
public:
    static void Describe(engine::Type<SetActiveIfGameState>& type);

    GameObjectReference m_target;

private:
    void Follow(bool isTargetState) override;
};

/// A component's enabled flag.
class SetEnabledIfGameState final : public GameStateFollower {
public:
    static void Describe(engine::Type<SetEnabledIfGameState>& type);

    engine::Ref<engine::Component> m_behaviour;

private:
    void Follow(bool isTargetState) override;
};

/// A control's interactable flag.
class SetInteractableIfGameState final : public GameStateFollower {
public:
    static void Describe(engine::Type<SetInteractableIfGameState>& type);

    engine::Ref<engine::Selectable> m_target;

private:
    void Follow(bool isTargetState) override;
};

}  // namespace Variables
