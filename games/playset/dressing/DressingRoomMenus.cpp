/*
 * Runs the dressing room's costume, hat, face and hand menus: each builds a row of tappable items
 * and applies the chosen one first to the dressing-room copy, then to the playset character that
 * mirrors it. ShowUI has to come before NotifySelection, because it caches the character, and for
 * the prop menus the attach point, that a later tap acts on. The prop menus share one flow for
 * building, giving and removing items. Their subclasses only decide which attach point is meant,
 * once on the copy and once on its playset counterpart.
 */
#include "games/playset/dressing/DressingRoomMenus.h"

#include "frameworks/appshell/analytics/FerritAnalytics.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterClothingSwapper.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "games/playset/targets/WearablePropDropTarget.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace Playset {

void CostumeSelectUIManager::Describe(engine::Type<CostumeSelectUIManager>& type) {
    type.Base<DressingRoomUI>().Field("m_costumes", &CostumeSelectUIManager::m_costumes);
}

// The row depends on the character, so it is rebuilt only when a different one arrives. HideUI
// keeps the cached character: opening the menu twice for the same one reuses its items, while
// switching to another replaces them. A null character still opens the panel but leaves row and
// cache as they were.
void CostumeSelectUIManager::ShowUI(engine::Ref<Character> character) {
    if (character) PlaceAtShowPoint(*character);
    ShowPanel(true);
    if (character && character != m_cachedTargetDressingCharacter) {
        m_cachedTargetDressingCharacter = character;
        Rebuild(*character);
    }
}

void CostumeSelectUIManager::HideUI() { ShowPanel(false); }

// The old items go first, so a character without a costume entry ends up with an empty row rather
// than the previous character's clothes.
void CostumeSelectUIManager::Rebuild(const Character& character) {
    for (const engine::Ref<engine::SceneObject>& item : m_spawnedObjects)
        if (item) engine::Destroy(item);
    m_spawnedObjects.clear();
    engine::Ref<CharacterCostumes> costumes;
    // Assets are asked in list order and the first with an entry for this name wins; later assets
    // do not add to it.
    for (const engine::Ref<DressingRoomCostumes>& asset : m_costumes)
        if (asset && !costumes) costumes = asset->For(character.GetName());
    if (!costumes || !m_spawnObjectParent) return;
    for (const engine::Ref<engine::SceneObject>& costume : costumes->CharacterCostumePrefabs) {
        if (!costume) continue;
        engine::SceneObject& item = engine::Clone(*costume, *m_spawnObjectParent);
        // The row is made from the costume props themselves, so the button that reports a tap to
        // the room is added to each clone here.
        item.AddComponent<DR_SelectButton>();
        if (const engine::Ref<FerritObject> ferrit = item.GetComponent<FerritObject>()) ferrit->Initialize(true);
        m_spawnedObjects.emplace_back(item);
    }
}

// Dresses the copy, then its counterpart, and clears the worn items of each after its costume
// change. Without a counterpart the copy alone is dressed and nothing is sent to analytics. A
// character lacking a clothing swapper keeps its costume but still loses what it wears.
void CostumeSelectUIManager::NotifySelection(FerritObject& costume) {
    const engine::Ref<Character> copy = m_cachedTargetDressingCharacter;
    if (!copy) return;
    if (const auto swapper = copy->GetComponent<CharacterClothingSwapper>()) swapper->SetCostumeAndSave(costume);
    DropAllItemsOnCharacter(*copy);
    const engine::Ref<Character> counterpart = PlaysetCounterpart(*copy);
    if (!counterpart) return;
    const auto swapper = counterpart->GetComponent<CharacterClothingSwapper>();
    if (swapper) swapper->SetCostumeAndSave(costume);
    // Sent from the playset side only, so one choice counts once although two characters are
    // dressed. Name parts "pim" and "chef" are reported as "pim-chef".
    if (const auto parts = CharacterClothingSwapper::GetCostumeName(costume); parts && swapper)
        Quillstep::FerritAnalytics::SendOutfitAnalytic(swapper->Shell(), parts->first + "-" + parts->second);
    DropAllItemsOnCharacter(*counterpart);
}

// Only wearable drop targets are emptied; attach points of any other type keep what they hold.
void CostumeSelectUIManager::DropAllItemsOnCharacter(Character& character) {
    for (const engine::Ref<ObjectAttachPoint>& point : character.AttachPoints()) {
        if (!point || !dynamic_cast<WearablePropDropTarget*>(point.Get())) continue;
        const engine::Ref<FerritObject> worn = point->GetAttachedObject();
        if (!worn) continue;
        // Detached before being destroyed, so the point is not left holding an object that is
        // going away.
        if (const engine::Ref<IMovable> movable = worn->MovableScript()) movable->DetachFromAttachedPoint();
        engine::Destroy(worn->object());
    }
}

void DressingRoomPropUIManager::Describe(engine::Type<DressingRoomPropUIManager>& type) {
    type.Base<DressingRoomUI>()
        .Field("m_assetList", &DressingRoomPropUIManager::m_assetList)
        .Field("m_horizontalScrollbar", &DressingRoomPropUIManager::m_horizontalScrollbar)
        .Field("m_audioClip", &DressingRoomPropUIManager::m_audioClip);
}

// The steps are ordered: SelectDropTarget reads the cached character, so that must be set first.
// The attach point is looked up on every show because it belongs to the character, whereas the
// items are the same for everyone and are only switched back on after the first build.
void DressingRoomPropUIManager::ShowUI(engine::Ref<Character> character) {
    if (character) PlaceAtShowPoint(*character);
    ShowPanel(true);
    if (!m_cachedTargetDressingCharacter) m_cachedTargetDressingCharacter = character;
    m_cachedDropTarget = SelectDropTarget();
    if (m_hasSpawnedItems) {
        for (const engine::Ref<engine::SceneObject>& item : m_spawnedObjects)
            if (item) item->SetActive(true);
    } else {
        BuildItems();
    }
    // Puts the row back at value 0 on each show, wherever it was scrolled before.
    if (m_horizontalScrollbar) m_horizontalScrollbar->SetValue(0);
}

// Builds the row once per menu: the remove item first, then the wearables in asset order. Null
// templates are skipped, so a missing remove button or menu prefab just shortens the row.
void DressingRoomPropUIManager::BuildItems() {
    if (!m_spawnObjectParent) return;
    std::vector<engine::Ref<engine::SceneObject>> templates;
    if (const engine::Ref<DressingRoomSceneManager> room = DressingRoomSceneManager::Instance())
        templates.push_back(room->RemoveBTN());
    if (m_assetList)
        for (const WearableNameToWearablePrefabElement& element : m_assetList->List)
            templates.push_back(element.DressingRoomUIPrefab);
    for (const engine::Ref<engine::SceneObject>& itemTemplate : templates) {
        if (!itemTemplate) continue;
        engine::SceneObject& item = engine::Clone(*itemTemplate, *m_spawnObjectParent);
        // NotifySelection takes a FerritObject, so an item without one could never be reported as
        // a choice and is not kept.
        if (!item.GetComponent<FerritObject>()) {
            engine::Log::Error("[{0}][{1}]: Spawned a object that did not have a component of type {2}! Destroying...",
                               MenuName(), "ShowUI", "FerritObject");
            engine::Destroy(item);
            continue;
        }
        m_spawnedObjects.emplace_back(item);
    }
    // Reached only when there was a parent to build under; without one the flag stays false and
    // the next show tries again.
    m_hasSpawnedItems = true;
}

// Items are kept inactive for reuse, but the character and attach point are let go. ShowUI fills
// the character only when it is empty, so this clearing is what lets the next show take a
// different one.
void DressingRoomPropUIManager::HideUI() {
    ShowPanel(false);
    for (const engine::Ref<engine::SceneObject>& item : m_spawnedObjects)
        if (item) item->SetActive(false);
    m_cachedTargetDressingCharacter = nullptr;
    m_cachedDropTarget = nullptr;
}

void DressingRoomPropUIManager::NotifySelection(FerritObject& item) {
    const engine::Ref<DressingRoomSceneManager> room = DressingRoomSceneManager::Instance();
    const engine::Ref<engine::SceneObject> remove = room ? room->RemoveBTN() : nullptr;
    // Matched by containment because a clone's name can carry a suffix: a template "Remove" is
    // still recognised in "Remove(Clone)". A wearable's menu item must therefore not contain the
    // remove button's name, or tapping it would take the item off instead.
    if (remove && item.object().name().find(remove->name()) != std::string::npos) {
        RemoveForAttachPoint(m_cachedDropTarget);
        return;
    }
    SpawnPropForAttachPoint(m_assetList ? m_assetList->FindAndSelectFerritObject(item.object()) : nullptr,
                            m_cachedDropTarget);
}

// The copy is served first and does not depend on the mirror: if no playset target is found, it
// still gets its item. The sound plays once per choice, not once per character.
void DressingRoomPropUIManager::SpawnPropForAttachPoint(engine::Ref<FerritObject> wearable,
                                                        engine::Ref<ObjectAttachPoint> attachPoint) {
    GiveCharacterDressingRoomItem(m_cachedTargetDressingCharacter, attachPoint, wearable, false);
    engine::Ref<ObjectAttachPoint> point;
    engine::Ref<Character> character;
    if (GetTargetObjectAttachPointForPlaysetCharacter(point, character))
        GiveCharacterDressingRoomItem(character, point, wearable, true);
    if (m_audioClip) m_audioClip->Play();
}

// All three arguments are checked before the point is emptied, so a failed lookup logs an error
// and leaves the character wearing what it had.
void DressingRoomPropUIManager::GiveCharacterDressingRoomItem(engine::Ref<Character> character,
                                                              engine::Ref<ObjectAttachPoint> attachPoint,
                                                              engine::Ref<FerritObject> objectToGive, bool selectable) {
    const std::string menu = MenuName();
    if (!character) return engine::Log::Error("Trying to give object to null character in {}", menu);
    if (!attachPoint)
        return engine::Log::Error("Character {} has passed a null {} in {}",
                                  engine::Strings::Excerpt(character->GetName()), "attachPoint", menu);
    if (!objectToGive) return engine::Log::Error("{} is null when attempting to select in {}", "objectToGive", menu);
    // Frees the point before the new item is attached, so a second hat replaces the first.
    TryRemove(*attachPoint);
    engine::SceneObject& given = engine::Clone(objectToGive->object(), character->transform());
    // Both component types are removed at once, before the item is initialized and attached.
    // DR_TransformMovable ignores SelectDropTarget, so an item still moved by it would never reach
    // the point, and a remaining DR_SelectButton would turn a tap on the worn item into a new menu
    // choice.
    for (const engine::Ref<DR_TransformMovable>& still : given.GetComponents<DR_TransformMovable>())
        engine::DestroyNow(still);
    for (const engine::Ref<DR_SelectButton>& button : given.GetComponents<DR_SelectButton>())
        engine::DestroyNow(button);
    const engine::Ref<FerritObject> ferrit = given.GetComponent<FerritObject>();
    if (!ferrit) return;
    ferrit->Initialize(true);
    // False for the copy and true for the playset character, whose item can be picked up again
    // during play.
    ferrit->SetCanSelect(selectable);
    if (const engine::Ref<IMovable> movable = ferrit->MovableScript()) movable->SelectDropTarget(attachPoint.Get());
}

// Empties the copy's point first, then the playset's. An already empty point is no error, since
// TryRemove simply returns false.
void DressingRoomPropUIManager::RemoveForAttachPoint(engine::Ref<ObjectAttachPoint> attachPoint) {
    const std::string menu = MenuName();
    if (!m_cachedTargetDressingCharacter)
        return engine::Log::Error("Trying to remove something from null character in {}", menu);
    if (!attachPoint) return engine::Log::Error(" null {} in {}", "dressingRoomAttachPont", menu);
    TryRemove(*attachPoint);
    engine::Ref<ObjectAttachPoint> point;
    engine::Ref<Character> character;
    if (GetTargetObjectAttachPointForPlaysetCharacter(point, character) && point) TryRemove(*point);
}

// Detaching comes before destroying, so the point is free when GiveCharacterDressingRoomItem
// attaches the next item straight afterwards.
bool DressingRoomPropUIManager::TryRemove(ObjectAttachPoint& attachPoint) {
    const engine::Ref<FerritObject> held = attachPoint.GetAttachedObject();
    if (!held) return false;
    if (const engine::Ref<IMovable> movable = held->MovableScript()) movable->DetachFromAttachedPoint();
    engine::Destroy(held->object());
    return true;
}

// The fallback for a menu that does not override it: it clears both outputs, logs and returns
// false, so such a menu would change the copy only.
bool DressingRoomPropUIManager::GetTargetObjectAttachPointForPlaysetCharacter(
    engine::Ref<ObjectAttachPoint>& attachPoint, engine::Ref<Character>& character) {
    attachPoint = nullptr;
    character = nullptr;
    engine::Log::Error("No implementation for {} in {}, check call stack unnecessary usage",
                       "GetTargetObjectAttachPointForPlaysetCharacter", MenuName());
    return false;
}

// The hat and face menus differ only in the filter flag they look for and their two error texts.
// The first text needs three placeholders and the second one, matching the arguments passed where
// they are logged.
HatSelectUIManager::HatSelectUIManager()
    : WearableSelectUIManager(&FilterFlags::m_acceptHats, "[{}][{}]: ERROR: Could not find a hat drop target on {}",
                              "Failed to Find Hat Attach Point on ({})") {}

void HatSelectUIManager::Describe(engine::Type<HatSelectUIManager>& type) { type.Base<DressingRoomPropUIManager>(); }

FaceItemSelectUIManager::FaceItemSelectUIManager()
    : WearableSelectUIManager(&FilterFlags::m_acceptFaceItems,
                              "[{}][{}]: ERROR: Could not find a face item drop target on {}",
                              "Failed to Find Face Item Attach Point on ({})") {}

void FaceItemSelectUIManager::Describe(engine::Type<FaceItemSelectUIManager>& type) {
    type.Base<DressingRoomPropUIManager>();
}

// The first match in attach-point order wins. A target that accepts both hats and face items can
// thus be found by both menus, which would then replace each other's item.
engine::Ref<ObjectAttachPoint> WearableSelectUIManager::TargetOn(const Character& character) const {
    for (const engine::Ref<ObjectAttachPoint>& point : character.AttachPoints())
        if (auto* wearable = dynamic_cast<WearablePropDropTarget*>(point.Get());
            wearable && wearable->FilterType().*m_accepts)
            return point;
    return nullptr;
}

engine::Ref<ObjectAttachPoint> WearableSelectUIManager::SelectDropTarget() {
    if (!m_cachedTargetDressingCharacter) return nullptr;
    const engine::Ref<ObjectAttachPoint> target = TargetOn(*m_cachedTargetDressingCharacter);
    if (!target)
        engine::Log::Error(fmt::runtime(m_missingOnCopy), MenuName(), "ShowUI",
                           engine::Strings::Excerpt(m_cachedTargetDressingCharacter->GetName()));
    return target;
}

// Searches the counterpart with the same flag as the copy, so both get the item on the same kind
// of target. The character is filled in only once a point is found, so a false result leaves both
// outputs null.
bool WearableSelectUIManager::GetTargetObjectAttachPointForPlaysetCharacter(engine::Ref<ObjectAttachPoint>& attachPoint,
                                                                            engine::Ref<Character>& character) {
    attachPoint = nullptr;
    character = nullptr;
    const engine::Ref<Character> counterpart =
        m_cachedTargetDressingCharacter ? PlaysetCounterpart(*m_cachedTargetDressingCharacter) : nullptr;
    if (!counterpart) return false;
    attachPoint = TargetOn(*counterpart);
    if (!attachPoint) {
        engine::Log::Error(fmt::runtime(m_missingOnCounterpart), engine::Strings::Excerpt(counterpart->GetName()));
        return false;
    }
    character = counterpart;
    return true;
}

void HoldablesSelectUIManager::Describe(engine::Type<HoldablesSelectUIManager>& type) {
    type.Base<DressingRoomPropUIManager>();
}

bool HoldablesSelectUIManager::IsHandState() const {
    return RoomState() == DressingRoomState::CHARACTER_LEFT_HAND_SELECT ||
           RoomState() == DressingRoomState::CHARACTER_RIGHT_HAND_SELECT;
}

void HoldablesSelectUIManager::ReportDefaulting() const {
    engine::Log::Error("Defaulting to Right hand for {}. Set {} on {}", StateName(RoomState()), "RoomState",
                       engine::Strings::Excerpt(object().name()));
}

// The sides are crossed on purpose: CHARACTER_RIGHT_HAND_SELECT gives the left-hand point, and
// CHARACTER_LEFT_HAND_SELECT or any other state gives the right-hand one. Using it for copy and
// counterpart alike keeps the item in the same hand on both.
engine::Ref<ObjectAttachPoint> HoldablesSelectUIManager::HandOf(const Character& character) const {
    const engine::Ref<ObjectAttachPoint> hand = RoomState() == DressingRoomState::CHARACTER_RIGHT_HAND_SELECT
                                                    ? character.LeftHandAttachPoint()
                                                    : character.RightHandAttachPoint();
    if (!hand)
        engine::Log::Error(" Could not get Hand Drop Target on {} for state {}",
                           engine::Strings::Excerpt(character.GetName()), StateName(RoomState()));
    return hand;
}

engine::Ref<ObjectAttachPoint> HoldablesSelectUIManager::SelectDropTarget() {
    if (!m_cachedTargetDressingCharacter) return nullptr;
    // A state that is not a hand, such as CHARACTER_HAT_SELECT, is only logged here; HandOf then
    // still answers with the right-hand point.
    if (!IsHandState()) ReportDefaulting();
    return HandOf(*m_cachedTargetDressingCharacter);
}

// Callers must go by the return value: the character is set before the hand is checked, so it can
// be non-null even when the result is false.
bool HoldablesSelectUIManager::GetTargetObjectAttachPointForPlaysetCharacter(
    engine::Ref<ObjectAttachPoint>& attachPoint, engine::Ref<Character>& character) {
    attachPoint = nullptr;
    character = m_cachedTargetDressingCharacter ? PlaysetCounterpart(*m_cachedTargetDressingCharacter) : nullptr;
    if (!character) return false;
    attachPoint = HandOf(*character);
    if (!attachPoint) return false;
    // Outside the two hand states the point is cleared again, so nothing is given to or taken from
    // the playset character.
    if (!IsHandState()) {
        ReportDefaulting();
        attachPoint = nullptr;
        return false;
    }
    return true;
}

}  // namespace Playset
