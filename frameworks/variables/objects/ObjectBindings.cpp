/*
 * Applies the values of variables to scene objects: which are active, enabled or interactable,
 * which are spawned or destroyed, and where they hang. The components that follow a variable share
 * one pattern: OnEnable applies the present value and then listens, and OnDisable stops listening
 * with the same owner and method. Applying first matters because the value may have changed while
 * the component was not listening. The spawning components all end in SpawnInto, and the ones
 * driven by several booleans share AllHold.
 */
#include "frameworks/variables/objects/ObjectBindings.h"

#include "frameworks/variables/values/Listening.h"

namespace Variables {
namespace {

/// The rule of the boolean components: `value` when every condition holds, its negation at the first that does not.
bool AllHold(const std::vector<BoolField>& conditions, bool value) {
    // An empty list passes straight through and gives `value`. With conditions true, false, true
    // and `value` false, the second one ends the loop and the result is true.
    for (const BoolField& condition : conditions) {
        if (!condition.Variable()->Value()) return !value;
    }
    return value;
}

void ListenToAll(const std::vector<BoolField>& conditions, auto& owner, auto method) {
    for (const BoolField& condition : conditions) Listen(condition, owner, method);
}

void StopListeningToAll(const std::vector<BoolField>& conditions, auto& owner, auto method) {
    for (const BoolField& condition : conditions) StopListening(condition, owner, method);
}

/// Clones `prefab`; with a record, the copy replaces the one recorded, which is destroyed after it is made.
void SpawnInto(const engine::Ref<engine::SceneObject>& prefab, const engine::Ref<GameObjectVariable>& record,
               const engine::Ref<engine::Transform>& parent) {
    // An empty prefab changes nothing, so the copy recorded earlier stays in the scene.
    if (!prefab) return;
    engine::SceneObject& copy = parent ? engine::Clone(*prefab, *parent) : engine::Clone(*prefab);
    // Without a record nothing remembers the copy, so repeated calls add copy after copy.
    if (!record) return;
    if (const engine::Ref<engine::SceneObject> previous = record->Value()) engine::Destroy(previous);
    record->SetValue(copy);
}

}  // namespace

void SetActiveFromArray::Describe(engine::Type<SetActiveFromArray>& type) {
    type.Field("m_targetIndex", &SetActiveFromArray::m_targetIndex)
        .Field("m_targetArray", &SetActiveFromArray::m_targetArray);
}

void SetActiveFromArray::OnEnable() {
    // Runs before listening, so a clamping write made here does not call this component again; the
    // loop in the same run sets the objects.
    UpdateVariable();
    Listen(m_targetIndex, *this, &SetActiveFromArray::UpdateVariable);
}

void SetActiveFromArray::OnDisable() { StopListening(m_targetIndex, *this, &SetActiveFromArray::UpdateVariable); }

void SetActiveFromArray::UpdateVariable() {
    const int length = m_targetArray.Length();
    // There is no valid index for an empty array. Going on would write -1, then 0, then -1 again,
    // each write calling this method anew without end.
    if (length == 0) return;
    // A clamping write runs this again at once, with the index inside; this run then sets the objects the same way.
    if (const int index = m_targetIndex.Variable()->Value(); index >= length) {
        // The index is clamped, not wrapped: with three objects, 5 becomes 2 and -1 becomes 0.
        // Other users of the variable see the corrected value too.
        m_targetIndex.Variable()->SetValue(length - 1);
    } else if (index < 0) {
        m_targetIndex.Variable()->SetValue(0);
    }
    for (int i = 0; i < length; ++i) {
        // An empty slot is skipped but keeps its place, so an index that points at it leaves every
        // object in the array inactive.
        if (const engine::Ref<engine::SceneObject> object = m_targetArray.Item(i)) {
            // The variable is read again because the index tested above may have been corrected
            // since.
            object->SetActive(i == m_targetIndex.Variable()->Value());
        }
    }
}

void SetActiveFromBooleans::Describe(engine::Type<SetActiveFromBooleans>& type) {
    type.Field("m_gameObject", &SetActiveFromBooleans::m_gameObject)
        .Field("m_conditions", &SetActiveFromBooleans::m_conditions)
        .Field("m_valueToSet", &SetActiveFromBooleans::m_valueToSet);
}

void SetActiveFromBooleans::OnEnable() {
    SetInteractable();
    ListenToAll(m_conditions, *this, &SetActiveFromBooleans::SetInteractable);
}

void SetActiveFromBooleans::OnDisable() {
    StopListeningToAll(m_conditions, *this, &SetActiveFromBooleans::SetInteractable);
}

// Despite its name, this switches the whole object on or off. m_valueToSet is read anew each time,
// but only a change of a condition brings a run about.
void SetActiveFromBooleans::SetInteractable() { m_gameObject->SetActive(AllHold(m_conditions, m_valueToSet.Value())); }

void SetInteractableFromBooleans::Describe(engine::Type<SetInteractableFromBooleans>& type) {
    type.Field("m_selectable", &SetInteractableFromBooleans::m_selectable)
        .Field("m_conditions", &SetInteractableFromBooleans::m_conditions)
        .Field("m_valueToSet", &SetInteractableFromBooleans::m_valueToSet);
}

void SetInteractableFromBooleans::OnEnable() {
    SetInteractable();
    ListenToAll(m_conditions, *this, &SetInteractableFromBooleans::SetInteractable);
}

void SetInteractableFromBooleans::OnDisable() {
    StopListeningToAll(m_conditions, *this, &SetInteractableFromBooleans::SetInteractable);
}

// Follows the same rule as SetActiveFromBooleans, but the object itself stays active.
void SetInteractableFromBooleans::SetInteractable() {
    m_selectable->SetInteractable(AllHold(m_conditions, m_valueToSet.Value()));
}

void SetActiveFromVariable::Describe(engine::Type<SetActiveFromVariable>& type) {
    type.Field("m_isActive", &SetActiveFromVariable::m_isActive).Field("m_target", &SetActiveFromVariable::m_target);
}

void SetActiveFromVariable::OnEnable() {
    OnIsActiveChanged();
    Listen(m_isActive, *this, &SetActiveFromVariable::OnIsActiveChanged);
}

void SetActiveFromVariable::OnDisable() { StopListening(m_isActive, *this, &SetActiveFromVariable::OnIsActiveChanged); }

void SetActiveFromVariable::OnIsActiveChanged() {
    // The target is looked up at each run and may be empty. A new target takes on the state only
    // at the next change of m_isActive or the next enabling.
    if (const engine::Ref<engine::SceneObject> target = m_target.Value()) {
        target->SetActive(m_isActive.Variable()->Value());
    }
}

void SetEnabledFromVariable::Describe(engine::Type<SetEnabledFromVariable>& type) {
    type.Field("m_isEnabled", &SetEnabledFromVariable::m_isEnabled)
        .Field("m_behaviour", &SetEnabledFromVariable::m_behaviour);
}

void SetEnabledFromVariable::OnEnable() {
    OnIsActiveChanged();
    Listen(m_isEnabled, *this, &SetEnabledFromVariable::OnIsActiveChanged);
}

void SetEnabledFromVariable::OnDisable() {
    StopListening(m_isEnabled, *this, &SetEnabledFromVariable::OnIsActiveChanged);
}

// Unlike the target of SetActiveFromVariable, m_behaviour is not tested and must be set.
void SetEnabledFromVariable::OnIsActiveChanged() { m_behaviour->SetEnabled(m_isEnabled.Variable()->Value()); }

void SpawnPrefab::Describe(engine::Type<SpawnPrefab>& type) {
    type.Field("m_prefabSource", &SpawnPrefab::m_prefabSource)
        .Field("m_prefabInstance", &SpawnPrefab::m_prefabInstance)
        .Field("m_prefabInstanceParent", &SpawnPrefab::m_prefabInstanceParent)
        .Method("Spawn", &SpawnPrefab::Spawn);
}

void SpawnPrefab::Spawn() { SpawnInto(m_prefabSource.Value(), m_prefabInstance, m_prefabInstanceParent); }

void SpawnPrefabOnClick::OnCreate() { m_button = GetComponent<engine::Button>(); }

void SpawnPrefabOnClick::OnEnable() {
    // On an object without a button, the component simply does nothing.
    if (m_button) m_button->onClick.Add(this, &SpawnPrefabOnClick::Spawn);
}

void SpawnPrefabOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &SpawnPrefabOnClick::Spawn);
}

void SpawnGameObjectFromVariable::Describe(engine::Type<SpawnGameObjectFromVariable>& type) {
    type.Field("m_prefabSource", &SpawnGameObjectFromVariable::m_prefabSource)
        .Field("m_prefabInstance", &SpawnGameObjectFromVariable::m_prefabInstance)
        .Field("m_prefabInstanceParent", &SpawnGameObjectFromVariable::m_prefabInstanceParent);
}

void SpawnGameObjectFromVariable::OnEnable() {
    // Each enabling spawns a copy, not just the first. With m_prefabInstance set it replaces the
    // earlier one; otherwise both remain.
    OnPrefabChanged();
    Listen(m_prefabSource, *this, &SpawnGameObjectFromVariable::OnPrefabChanged);
}

void SpawnGameObjectFromVariable::OnDisable() {
    StopListening(m_prefabSource, *this, &SpawnGameObjectFromVariable::OnPrefabChanged);
}

void SpawnGameObjectFromVariable::OnPrefabChanged() {
    // Emptying the source variable does not remove the last copy, as SpawnInto returns at once for
    // an empty prefab.
    SpawnInto(m_prefabSource.Variable()->Value(), m_prefabInstance, m_prefabInstanceParent);
}

void DestroyGameObjectOnStart::Describe(engine::Type<DestroyGameObjectOnStart>& type) {
    type.Field("m_target", &DestroyGameObjectOnStart::m_target);
}

void DestroyGameObjectOnStart::OnStart() {
    // This happens once, at the start; a target that the variable receives later is left alone.
    if (const engine::Ref<engine::SceneObject> target = m_target.Value()) engine::Destroy(target);
}

void SetGameObjectParent::Describe(engine::Type<SetGameObjectParent>& type) {
    type.Field("m_gameObject", &SetGameObjectParent::m_gameObject)
        .Field("m_parent", &SetGameObjectParent::m_parent)
        .Field("m_keepLayers", &SetGameObjectParent::m_keepLayers);
}

void SetGameObjectParent::ReparentGameObject(engine::SceneObject& object, engine::Transform& newParent,
                                             bool keepLayers) {
    engine::Transform& moved = object.transform();
    // The parent comes first because the local values below are relative to it. Set earlier, they
    // would place the object against its old parent.
    moved.SetParent(newParent);
    moved.SetLocalScale({1, 1, 1});
    moved.SetLocalPosition({0, 0, 0});
    moved.SetLocalRotation(engine::Quat::Identity);
    // The layer is taken from the new parent's object and goes to the children as well.
    if (!keepLayers) GameObjectUtility::SetLayerRecursively(object, newParent.object().layer());
}

void SetGameObjectParent::OnEnable() {
    const engine::Ref<engine::SceneObject> held = m_gameObject.Variable()->Value();
    // There is no change to report yet, so the held object stands in for both arguments; the
    // second one is ignored.
    OnValueChanged(held, held);
    Listen(m_gameObject, *this, &SetGameObjectParent::OnValueChanged);
}

void SetGameObjectParent::OnDisable() { StopListening(m_gameObject, *this, &SetGameObjectParent::OnValueChanged); }

void SetGameObjectParent::OnValueChanged(const engine::Ref<engine::SceneObject>& current,
                                         const engine::Ref<engine::SceneObject>&) {
    // When the variable is emptied, the object it held before stays under m_parent.
    if (current) ReparentGameObject(*current, *m_parent, m_keepLayers);
}

void GameObjectUtility::SetLayerRecursively(engine::SceneObject& object, int layer) {
    // The marker shields its whole subtree, not just its own object: the return comes before the
    // children are visited. On the root it makes the call do nothing.
    if (object.GetComponent<PreserveLayer>()) return;
    object.SetLayer(layer);
    for (const engine::Ref<engine::Transform>& child : object.transform().Children()) {
        SetLayerRecursively(child->object(), layer);
    }
}

}  // namespace Variables
