/*
 * Puts accessories on and takes them off, and keeps the scene and the buttons in step with what is
 * worn. A tap on a button hands its data and template to the manager, which clones the template,
 * moves its named parts under shared objects, publishes its state and lets the worn list decide
 * what leaves. That list deals only in integers, so the manager numbers instances, moved parts and
 * data, and turns numbers back into objects. Each change ends in a refresh, which rebuilds the
 * public list and shows or hides the per-state objects. Buttons are not told of a removal: they
 * find out by polling their instance.
 */
#include "games/selfie/accessories/Accessories.h"

#include <algorithm>

#include "frameworks/variables/events/GameEvent.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/states/GameState.h"
#include "games/selfie/microgames/Microgames.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Selfie {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Raise(const engine::Ref<Variables::GameEvent>& event) {
    if (event) event->Dispatch();
}

// Compares by name, so two separate state objects with equal names match. A missing state matches
// nothing, not even another missing one.
bool SameState(const engine::Ref<Variables::GameState>& a, const engine::Ref<Variables::GameState>& b) {
    return a && b && a->name() == b->name();
}

}  // namespace

void AccessoryData::Describe(engine::Type<AccessoryData>& type) {
    type.Field("m_gameState", &AccessoryData::m_gameState)
        .Field("m_icon", &AccessoryData::m_icon)
        .Field("m_isEditable", &AccessoryData::m_isEditable)
        .Field("m_isMinigame", &AccessoryData::m_isMinigame);
}

void AccessoryDataInfo::Describe(engine::Type<AccessoryDataInfo>& type) {
    type.Field("m_data", &AccessoryDataInfo::m_data)
        .Field("m_compatibleAccessories", &AccessoryDataInfo::m_compatibleAccessories)
        .Field("m_isPriority", &AccessoryDataInfo::m_isPriority)
        .Field("m_keepLayers", &AccessoryDataInfo::m_keepLayers);
}

void SetParentFromInventory::Describe(engine::Type<SetParentFromInventory>& type) {
    type.Field("m_parentName", &SetParentFromInventory::m_parentName);
}

void ActiveAccessoryManager::Describe(engine::Type<ActiveAccessoryManager>& type) {
    using M = ActiveAccessoryManager;
    // LastAccessory is not described here: it is run-time state, set whenever an accessory is put
    // on or taken off.
    type.Field("CurrentAccessoryState", &M::CurrentAccessoryState)
        .Field("IsCurrentAccessoryEditable", &M::IsCurrentAccessoryEditable)
        .Field("SelectedAccessoryPrefab", &M::SelectedAccessoryPrefab)
        .Field("AccessoryParent", &M::AccessoryParent)
        .Field("ButtonInstances", &M::ButtonInstances)
        .Field("m_minigameHandler", &M::m_minigameHandler)
        .Field("m_minigameUI", &M::m_minigameUI)
        .Field("m_accessoryStateManager", &M::m_accessoryStateManager)
        .Field("m_filterTutorial", &M::m_filterTutorial)
        .Field("m_minigameTutorial", &M::m_minigameTutorial);
}

void ActiveAccessoryManager::SetActiveAccessory(AccessoryData& newAccessoryData, engine::SceneObject& prefab,
                                                engine::Ref<AccessoryButton> selectedButton) {
    const engine::Ref<engine::SceneObject> instance = Make(newAccessoryData, prefab);
    if (!instance) {
        Refresh();
        return;
    }
    // Parts move and the minigame starts while Worn() still returns the previous list, because
    // Accessories changes only in Refresh.
    MovePartsToSharedObjects(*instance);
    StartMinigameOrNot(newAccessoryData, *instance);
    // This reference is what OnUpdate polls and what DeactivateCurrentAccessory takes off. Without
    // a button, the instance leaves only when a later Wear returns its number.
    if (selectedButton) selectedButton->AccessoryInstance = instance;
    Publish(newAccessoryData, prefab);

    const WornAccessories::Accessory rule = RuleOf(*instance);
    // Copied before Wear changes the list. This block only logs when the first worn accessory or
    // the new one lacks an AccessoryDataInfo; it does not affect what is worn.
    const std::vector<int> before = worn.Worn();
    if (!before.empty()) {
        const engine::Ref<engine::SceneObject> base = Numbered(before.front());
        const bool baseHasInfo = base && base->GetComponent<AccessoryDataInfo>();
        if (!baseHasInfo || !rule.hasInfo)
            engine::Log::Info((base ? engine::Strings::Excerpt(base->name()) : "") + " Did not have info");
    }
    // Wear updates the list and returns the numbers that must go. Refresh has to come after it, or
    // the state objects would be set from the old list.
    Remove(worn.Wear(rule));
    LastAccessory = instance;
    Refresh();
}

engine::Ref<engine::SceneObject> ActiveAccessoryManager::Make(AccessoryData& data, engine::SceneObject& prefab) {
    const engine::Ref<engine::SceneObject> parent =
        m_accessoryStateManager ? m_accessoryStateManager->GetParent(data.GameState()) : nullptr;
    // Reached when there is no state manager or when no entry of its table has this state. The
    // clone then goes under AccessoryParent and skips the transform reset and layer change below.
    if (!parent) {
        engine::Log::Info("parent was null");
        return engine::Clone(prefab, engine::Placement{AccessoryParent});
    }
    engine::SceneObject& instance = engine::Clone(prefab, parent->transform());
    // Clears the template root's own offset, turn and scale, so the instance sits exactly on its
    // parent.
    instance.transform().SetLocalScale({1, 1, 1});
    instance.transform().SetLocalPosition({});
    instance.transform().SetLocalRotation(engine::Quat::Identity);
    const engine::Ref<AccessoryDataInfo> info = instance.GetComponent<AccessoryDataInfo>();
    // Without an AccessoryDataInfo the layers stay as they are in the template, just as with
    // KeepLayers.
    if (info && !info->KeepLayers()) Variables::GameObjectUtility::SetLayerRecursively(instance, parent->layer());
    return instance;
}

void ActiveAccessoryManager::MovePartsToSharedObjects(engine::SceneObject& instance) {
    const engine::Ref<SharedObjectInventory> inventory = SharedObjectInventory::Instance();
    for (const engine::Ref<SetParentFromInventory>& part : instance.GetComponentsInChildren<SetParentFromInventory>()) {
        const engine::Ref<engine::SceneObject> shared = inventory ? inventory->getObject(part->ParentName()) : nullptr;
        // A part whose shared object is unknown stays inside the accessory and gets no number, so
        // Remove has nothing to bring back for it.
        if (!shared) {
            engine::Log::Error("No parent found with name: " + engine::Strings::Excerpt(part->ParentName()));
            continue;
        }
        // Numbers are given on first sight, part before owner. For the first accessory ever worn,
        // with two moved child parts, the first part gets 1, the instance 2 and the second part 3,
        // so the map holds 1 to 2 and 3 to 2.
        const int number = NumberOf(part->object());
        // The worn list and reparentedAccessories must both learn of the part: Remove gets part
        // numbers from the first and looks up their owners in the second.
        worn.RecordMovedPart(number, NumberOf(instance));
        reparentedAccessories[number] = NumberOf(instance);
        Variables::SetGameObjectParent::ReparentGameObject(part->object(), shared->transform(), false);
    }
}

void ActiveAccessoryManager::StartMinigameOrNot(const AccessoryData& data, engine::SceneObject& instance) {
    if (!data.IsMinigame()) {
        Raise(m_filterTutorial);
        SetActive(m_minigameUI, false);
        return;
    }
    SetActive(m_minigameUI, true);
    // SetMinigame comes before Init, so that the handler initialises with the new instance. The
    // error is logged only when the instance lacks IMinigame; a missing handler passes silently.
    // The tutorial event is raised in each case.
    if (instance.GetComponent<IMinigame>() && m_minigameHandler) {
        m_minigameHandler->SetMinigame(instance);
        m_minigameHandler->Init();
    } else if (!instance.GetComponent<IMinigame>()) {
        engine::Log::Error("Minigame does not have Interface");
    }
    Raise(m_minigameTutorial);
}

void ActiveAccessoryManager::Publish(const AccessoryData& data, engine::SceneObject& prefab) {
    if (CurrentAccessoryState) CurrentAccessoryState->SetValue(data.GameState());
    if (IsCurrentAccessoryEditable) IsCurrentAccessoryEditable->SetValue(data.IsEditable());
    if (SelectedAccessoryPrefab) SelectedAccessoryPrefab->SetValue(engine::Ref<engine::SceneObject>(prefab));
}

// Translates the instance's components into the numbers that WornAccessories works with. Without
// an AccessoryDataInfo, just the instance number is filled in and hasInfo stays false.
WornAccessories::Accessory ActiveAccessoryManager::RuleOf(engine::SceneObject& instance) {
    WornAccessories::Accessory rule{.instance = NumberOf(instance)};
    const engine::Ref<AccessoryDataInfo> info = instance.GetComponent<AccessoryDataInfo>();
    rule.hasInfo = static_cast<bool>(info);
    if (!info) return rule;
    rule.data = DataNumber(info->Data());
    rule.isPriority = info->IsPriority();
    for (const engine::Ref<AccessoryData>& compatible : info->ComplatibleAccessories()) {
        // Skipping empty entries matters because DataNumber would give null a number too, and an
        // accessory without data would then count as listed.
        if (compatible) rule.compatible.push_back(DataNumber(compatible));
    }
    return rule;
}

void ActiveAccessoryManager::DeactivateCurrentAccessory(engine::Ref<AccessoryData>, AccessoryButton& selectedButton) {
    const engine::Ref<engine::SceneObject> instance = selectedButton.AccessoryInstance;
    // Remove must run while the instance still exists, so that its moved parts can return to it.
    if (instance) Remove(worn.TakeOff(NumberOf(*instance)));
    SetActive(m_minigameUI, false);
    engine::Destroy(instance);
    selectedButton.AccessoryInstance = nullptr;
    // Falls back to the accessory that the worn list now names as last, or to null when that
    // number is 0.
    LastAccessory = Numbered(worn.Last());
    Refresh();
}

// All parts are handled before the first Destroy. Destroying an owner first would leave its parts
// behind under the shared objects.
void ActiveAccessoryManager::Remove(const std::vector<int>& leaving) {
    // Every moved part goes back under its owner, keeping its place in the world, and so goes with it.
    for (const int part : worn.PartsLeaving(leaving)) {
        const engine::Ref<engine::SceneObject> moved = Numbered(part);
        // at() throws for a part that is not in the map, so an entry may be erased only once its
        // part has been dealt with.
        const engine::Ref<engine::SceneObject> owner = Numbered(reparentedAccessories.at(part));
        if (moved && owner) moved->transform().SetParent(owner->transform(), engine::Keep::World);
        reparentedAccessories.erase(part);
    }
    for (const int number : leaving) engine::Destroy(Numbered(number));
}

// Rebuilds the list in worn order from the numbers. A number that resolves to no object leaves an
// empty entry, which OnStateChanged tolerates.
void ActiveAccessoryManager::Refresh() {
    Accessories.clear();
    for (const int number : worn.Worn()) {
        Accessories.push_back(Numbered(number));
    }
    if (m_accessoryStateManager) m_accessoryStateManager->OnStateChanged(Accessories);
}

// Returns the object's number, adding it on first sight. Numbers are index plus 1, so the third
// object is number 3 at index 2, and 0 is free to mean none. Entries are never erased, because
// that would shift the numbers held by the worn list and the map.
int ActiveAccessoryManager::NumberOf(engine::SceneObject& object) {
    const auto known = std::find(numbered.begin(), numbered.end(), &object);
    if (known != numbered.end()) return static_cast<int>(known - numbered.begin()) + 1;
    numbered.emplace_back(object);
    return static_cast<int>(numbered.size());
}

engine::Ref<engine::SceneObject> ActiveAccessoryManager::Numbered(int number) const {
    if (number <= 0 || number > static_cast<int>(numbered.size())) return nullptr;
    return numbered[static_cast<std::size_t>(number - 1)];
}

// Works like NumberOf but counts separately: data number 1 and instance number 1 are unrelated.
// The same asset gets the same number each time, which lets compatibility be checked by number.
int ActiveAccessoryManager::DataNumber(const engine::Ref<AccessoryData>& data) {
    const auto known = std::find(dataNumbers.begin(), dataNumbers.end(), data);
    if (known != dataNumbers.end()) return static_cast<int>(known - dataNumbers.begin()) + 1;
    dataNumbers.push_back(data);
    return static_cast<int>(dataNumbers.size());
}

// Runs each frame, so Select and Deselect are called repeatedly with no change in between.
void ActiveAccessoryManager::OnUpdate() {
    for (const engine::Ref<AccessoryButton>& button : ButtonInstances) {
        if (!button) continue;
        if (button->AccessoryInstance) {
            button->Select();
        } else {
            button->Deselect();
        }
    }
}

void AccessoryStateManager::Describe(engine::Type<AccessoryStateManager>& type) {
    Variables::StateTable::DescribeIn(type, &AccessoryStateManager::m_states);
}

engine::Ref<engine::SceneObject> AccessoryStateManager::GetParent(
    const engine::Ref<Variables::GameState>& state) const {
    for (const auto& [key, object] : m_states.entries()) {
        // The first matching entry that has an object wins; an entry without one is passed over.
        if (object && SameState(key, state)) return object;
    }
    return nullptr;
}

// Visits the whole table, so objects of states no longer worn are hidden in the same pass. If
// several entries share a state they all show, though GetParent uses only the first. An accessory
// without info or data shows nothing.
void AccessoryStateManager::OnStateChanged(const std::vector<engine::Ref<engine::SceneObject>>& appliedaccessories) {
    for (const auto& [key, object] : m_states.entries()) {
        if (!object) continue;
        const bool worn = std::any_of(appliedaccessories.begin(), appliedaccessories.end(),
                                      [&](const engine::Ref<engine::SceneObject>& applied) {
                                          const engine::Ref<AccessoryDataInfo> info =
                                              applied ? applied->GetComponent<AccessoryDataInfo>() : nullptr;
                                          return info && info->Data() && SameState(info->Data()->GameState(), key);
                                      });
        object->SetActive(worn);
    }
}

void AccessoryButton::Describe(engine::Type<AccessoryButton>& type) {
    type.Field("manager", &AccessoryButton::manager)
        .Field("data", &AccessoryButton::data)
        .Field("prefab", &AccessoryButton::prefab)
        .Field("m_unselectedBtn", &AccessoryButton::m_unselectedBtn)
        .Field("m_selectedBtn", &AccessoryButton::m_selectedBtn)
        .Field("m_images", &AccessoryButton::m_images)
        .Field("m_minigameAnimator", &AccessoryButton::m_minigameAnimator)
        .Method("Initialize", &AccessoryButton::Initialize)
        .Method("OnClick", &AccessoryButton::OnClick)
        .Method("OnUnClick", &AccessoryButton::OnUnClick);
}

// Needs data to be filled in first; without it neither the pictures nor the animation is set.
void AccessoryButton::Initialize() {
    if (!data) return;
    for (const engine::Ref<engine::Image>& image : m_images) {
        if (image) image->sprite = data->Icon();
    }
    SetMinigameTrigger();
}

// A button that its tray could not fill (no manager in the scene, say) does nothing when tapped.
void AccessoryButton::OnClick() {
    if (manager && data && prefab) manager->SetActiveAccessory(*data, *prefab, engine::Ref<AccessoryButton>(*this));
}

void AccessoryButton::OnUnClick() {
    if (manager) manager->DeactivateCurrentAccessory(nullptr, *this);
}

void AccessoryButton::Select() {
    SetActive(m_unselectedBtn, false);
    SetActive(m_selectedBtn, true);
    // Fires on any button with an animator, whereas the "Minigame" trigger needs data marked as a
    // minigame.
    if (m_minigameAnimator) m_minigameAnimator->SetTrigger("Reset");
}

void AccessoryButton::Deselect() {
    // Drops the reference, so a later OnUnClick finds no instance to take off.
    AccessoryInstance = nullptr;
    SetActive(m_unselectedBtn, true);
    SetActive(m_selectedBtn, false);
    SetMinigameTrigger();
}

void AccessoryButton::SetMinigameTrigger() {
    if (data && data->IsMinigame() && m_minigameAnimator) m_minigameAnimator->SetTrigger("Minigame");
}

// Must run before an accessory with parts naming these children is put on, since
// MovePartsToSharedObjects looks each name up once, at that moment.
void InventoryChildren::OnStart() {
    const engine::Ref<SharedObjectInventory> inventory = SharedObjectInventory::Instance();
    if (!inventory) return;
    for (const engine::Ref<engine::Transform>& child : transform().Children()) inventory->addObject(child->object());
}

}  // namespace Selfie
