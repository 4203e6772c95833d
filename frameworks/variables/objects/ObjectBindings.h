#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/ui/Button.h"

namespace Variables {

/// Shows only the object of an array that an index names, keeping the index inside it: at enabling and at each write
/// of the index. An empty array has no index to keep, and nothing is written.
class SetActiveFromArray final : public engine::Component {
public:
    static void Describe(engine::Type<SetActiveFromArray>& type);

    IntField m_targetIndex;
    GameObjectArrayReference m_targetArray;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateVariable();
};

/// Sets an object active to `m_valueToSet` while every condition holds, and to its negation otherwise.
class SetActiveFromBooleans final : public engine::Component {
public:
    static void Describe(engine::Type<SetActiveFromBooleans>& type);

    engine::Ref<engine::SceneObject> m_gameObject;
    std::vector<BoolField> m_conditions;  ///< None counts as all holding.
    BoolReference m_valueToSet;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetInteractable();
};

/// The same rule for a control's interactable flag.
class SetInteractableFromBooleans final : public engine::Component {
public:
    static void Describe(engine::Type<SetInteractableFromBooleans>& type);

    engine::Ref<engine::Selectable> m_selectable;
    std::vector<BoolField> m_conditions;
    BoolReference m_valueToSet;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetInteractable();
};

/// Sets an object active from a boolean variable, at enabling and at each write.
class SetActiveFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetActiveFromVariable>& type);

    BoolField m_isActive;
    GameObjectReference m_target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIsActiveChanged();
};

/// Enables a component from a boolean variable, at enabling and at each write.
class SetEnabledFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetEnabledFromVariable>& type);

    BoolField m_isEnabled;
    engine::Ref<engine::Component> m_behaviour;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIsActiveChanged();
};

/// Clones an object template; with `m_prefabInstance` set it records the new copy there and destroys the one recorded
/// before, so that one copy at a time exists.
class SpawnPrefab : public engine::Component {
public:
    static void Describe(engine::Type<SpawnPrefab>& type);

    void Spawn();

    PrefabReference m_prefabSource;
    engine::Ref<GameObjectVariable> m_prefabInstance;
    engine::Ref<engine::Transform> m_prefabInstanceParent;  ///< None puts the copy at the top of the scene.
};

/// Spawns at every click of the button on its own object.
class SpawnPrefabOnClick final : public SpawnPrefab {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> m_button;
};

/// Spawns as a finger lands on its UI element.
class SpawnPrefabOnPointerDown final : public SpawnPrefab,
                                       public engine::PointerDownHandler,
                                       public engine::PointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override { Spawn(); }
    void OnPointerUp(const engine::PointerEvent&) override {}
};

/// Spawns as a finger leaves its UI element.
class SpawnPrefabOnPointerExit final : public SpawnPrefab,
                                       public engine::PointerEnterHandler,
                                       public engine::PointerExitHandler {
public:
    void OnPointerEnter(const engine::PointerEvent&) override {}
    void OnPointerExit(const engine::PointerEvent&) override { Spawn(); }
};

/// Spawns the template that a variable holds, at enabling and at each write of it.
class SpawnGameObjectFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnGameObjectFromVariable>& type);

    PrefabField m_prefabSource;
    engine::Ref<GameObjectVariable> m_prefabInstance;
    engine::Ref<engine::Transform> m_prefabInstanceParent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPrefabChanged();
};

/// As it starts, destroys an object.
class DestroyGameObjectOnStart final : public engine::Component {
public:
    static void Describe(engine::Type<DestroyGameObjectOnStart>& type);

    GameObjectReference m_target;

private:
    void OnStart() override;
};

/// Moves the object that a variable holds under a parent, at enabling and at each write.
class SetGameObjectParent final : public engine::Component {
public:
    static void Describe(engine::Type<SetGameObjectParent>& type);

    /// Puts `object` under `newParent` at its origin, unscaled and unturned, and on the parent's layer unless
    /// `keepLayers`.
    static void ReparentGameObject(engine::SceneObject& object, engine::Transform& newParent, bool keepLayers);

    GameObjectField m_gameObject;
    engine::Ref<engine::Transform> m_parent;
    bool m_keepLayers = false;  ///< Only the selfie app's copy offers it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(const engine::Ref<engine::SceneObject>& current,
                        const engine::Ref<engine::SceneObject>& previous);
};

/// Marks a subtree whose layers `SetLayerRecursively` leaves as they are.
class PreserveLayer final : public engine::Component {};

struct GameObjectUtility {
    /// Puts an object and its subtree on a layer, leaving out every subtree that carries a `PreserveLayer`.
    static void SetLayerRecursively(engine::SceneObject& object, int layer);
};

}  // namespace Variables
