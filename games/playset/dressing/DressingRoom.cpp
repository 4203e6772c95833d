/*
 * Runs a dressing room that loads on top of the playset scene and hands the playset back when it
 * closes. The activator loads the scene once per request; the scene manager then switches off the
 * marked playset objects, takes over the camera and stands a copy of each known character in a
 * lineup slot. Taps on select buttons go to the manager, which passes them to the menu registered
 * for its current state, or picks a character when the lineup has no menu. State changes set the
 * state first and then refresh what is shown. Leaving destroys the copies and unloads the scene,
 * and the manager's destruction switches the playset objects back. The mannequin manager works
 * apart from this, setting out a character's costumes in a row.
 */
#include "games/playset/dressing/DressingRoom.h"

#include <fmt/format.h>

#include "frameworks/appshell/audio/UiAudio.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterSpawner.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Toggle.h"

namespace Playset {
namespace {

constexpr const char* kManager = "DressingRoomSceneManager";
/// Empty slots after the characters: room for friends still to come, a few screens of the lineup at the most.
constexpr int kMostEmptySlots = 16;

// Gives the prefix of a log line: "DR_SelectButton" and "Awake" become "[DR_SelectButton][Awake]:
// ".
std::string Head(std::string_view className, std::string_view step) {
    return fmt::format("[{}][{}]: ", className, step);
}

// Names are matched without regard to case throughout the room, so "crownitem" finds "CrownItem".
bool SameName(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

/// "CrownItem(Clone)(Clone)" is "CrownItem".
std::string WithoutClone(std::string name) {
    // Each search starts again at the front, so the marker goes wherever it stands and however
    // often. Every erase shortens the name, which ends the loop.
    static constexpr std::string_view kClone = "(Clone)";
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

/// Everything the attach points of a character hold.
std::vector<engine::Ref<FerritObject>> HeldObjects(const Character& character) {
    // The result is a list of its own, so a caller may destroy or switch off the props while
    // walking it. Empty attach points are left out, and callers use the entries without a null
    // check.
    std::vector<engine::Ref<FerritObject>> held;
    for (const engine::Ref<ObjectAttachPoint>& point : character.AttachPoints())
        if (point && point->GetAttachedObject()) held.push_back(point->GetAttachedObject());
    return held;
}

// Switches only the props. The character's own object is switched separately by the callers, and
// the two have to go together or props would hang in the air without their holder.
void SetHeldActive(const Character& character, bool active) {
    for (const engine::Ref<FerritObject>& held : HeldObjects(character)) held->object().SetActive(active);
}

// One flag shared by all activators: a press on one also blocks the others while the room is
// loading.
struct ActivatorState {
    bool loadingDressingRoom = false;
};
engine::PerLaunch<ActivatorState> activator;

}  // namespace

// There is no default case, so a compiler can warn when a new state lacks a name. A value outside
// the enum, such as a bad number cast to it, falls through to "Unknown".
const char* StateName(DressingRoomState state) {
    switch (state) {
        case DressingRoomState::CHARACTER_LINEUP: return "CHARACTER_LINEUP";
        case DressingRoomState::CHARACTER_COSTUME_SELECT: return "CHARACTER_COSTUME_SELECT";
        case DressingRoomState::CHARACTER_HAT_SELECT: return "CHARACTER_HAT_SELECT";
        case DressingRoomState::CHARACTER_LEFT_HAND_SELECT: return "CHARACTER_LEFT_HAND_SELECT";
        case DressingRoomState::CHARACTER_RIGHT_HAND_SELECT: return "CHARACTER_RIGHT_HAND_SELECT";
        case DressingRoomState::CHARACTER_FACE_ITEM_SELECT: return "CHARACTER_FACE_ITEM_SELECT";
    }
    return "Unknown";
}

void CharacterCostumes::Describe(engine::Type<CharacterCostumes>& type) {
    type.Field("CharacterName", &CharacterCostumes::CharacterName)
        .Field("CharacterCostumePrefabs", &CharacterCostumes::CharacterCostumePrefabs);
}

void DressingRoomCostumes::Describe(engine::Type<DressingRoomCostumes>& type) {
    type.Field("CharacterCostumesList", &DressingRoomCostumes::CharacterCostumesList);
}

// The first entry with the name wins, so a later duplicate is never reached. Null entries are
// skipped, and an unknown character gives null, which callers must check.
engine::Ref<CharacterCostumes> DressingRoomCostumes::For(const std::string& characterName) const {
    for (const engine::Ref<CharacterCostumes>& costumes : CharacterCostumesList)
        if (costumes && SameName(costumes->CharacterName, characterName)) return costumes;
    return nullptr;
}

void WearableNameToWearablePrefabElement::Describe(engine::Type<WearableNameToWearablePrefabElement>& type) {
    type.Field("Name", &WearableNameToWearablePrefabElement::Name)
        .Field("Prefab", &WearableNameToWearablePrefabElement::Prefab)
        .Field("DressingRoomUIPrefab", &WearableNameToWearablePrefabElement::DressingRoomUIPrefab);
}

void WearableNameToWearablePrefabGroup::Describe(engine::Type<WearableNameToWearablePrefabGroup>& type) {
    type.Field("List", &WearableNameToWearablePrefabGroup::List);
}

// Maps a tapped menu item back to the real prop. The item is a clone, so its name is stripped
// first: "CrownItem(Clone)" matches an element whose DressingRoomUIPrefab is called "CrownItem".
// The element's Name field plays no part. What comes back belongs to the prefab, not to a spawned
// instance, and is null when nothing matches.
engine::Ref<FerritObject> WearableNameToWearablePrefabGroup::FindAndSelectFerritObject(
    const engine::SceneObject& uiItem) const {
    const std::string name = WithoutClone(uiItem.name());
    for (const WearableNameToWearablePrefabElement& element : List)
        if (element.DressingRoomUIPrefab && element.Prefab && SameName(element.DressingRoomUIPrefab->name(), name))
            return element.Prefab->GetComponent<FerritObject>();
    return nullptr;
}

// Registration lasts from start to destruction and does not follow the active state, so an object
// that the room has switched off stays registered.
void DisableOnDressingRoom::OnStart() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->RegisterDisableOnDressingRoom(*this);
}

void DisableOnDressingRoom::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnregisterDisableOnDressingRoom(*this);
}

void DressingRoomSceneActivator::Describe(engine::Type<DressingRoomSceneActivator>& type) {
    type.Base<Quillstep::ShellComponent>().Method("ActivateDressingRoomScene",
                                                  &DressingRoomSceneActivator::ActivateDressingRoomScene);
}

// The exchange sets the flag and returns its old value in one step: the first press reads false
// and starts the load, a second press reads true and stops here. The flag is cleared by the room's
// manager when it is created, not by the loading routine.
void DressingRoomSceneActivator::ActivateDressingRoomScene() {
    if (std::exchange(activator->loadingDressingRoom, true)) return;
    StartRoutine(LoadDressingRoomScene());
}

void DressingRoomSceneActivator::ClearDressingRoomLoadingFlag() { activator->loadingDressingRoom = false; }

bool DressingRoomSceneActivator::Loading() { return activator->loadingDressingRoom; }

// Where bundles are in use, the one that holds the scene has to be loaded before the scene itself
// is asked for; with BUNDLES_NONE that step is skipped.
engine::Routine DressingRoomSceneActivator::LoadDressingRoomScene() {
    if (Shell().bundleMode != Quillstep::BundleLoadingMode::BUNDLES_NONE) {
        Quillstep::BundleManager& bundles = Quillstep::BundleManager::Instance(Shell());
        const std::optional<std::string> bundle = bundles.GetBundleForScene(kSceneName);
        // The flag stays set: the room cannot come, so later presses are ignored.
        if (!bundle) {
            engine::Log::Error("Failed to get bundle name for scene: {}", kSceneName);
            co_return;
        }
        co_await bundles.LoadAssetBundleAsync(*bundle);
    }
    // Additive loading keeps the playset scene in place, which the manager needs: it reads the
    // playset's characters and later switches its objects back on.
    co_await engine::Scenes::LoadAsync(kSceneName, engine::LoadMode::Additive);
}

void DR_SelectButton::Describe(engine::Type<DR_SelectButton>& type) {
    type.Field("m_owner", &DR_SelectButton::m_owner)
        .Field("m_sfxPlayer", &DR_SelectButton::m_sfxPlayer)
        .Method("Tap", &DR_SelectButton::Tap);
}

// References that are already set are kept; otherwise the button looks on its own object. A
// missing owner is an error because Tap then does nothing, while a missing sound player only makes
// the tap silent.
void DR_SelectButton::OnCreate() {
    if (!m_owner) m_owner = GetComponent<FerritObject>();
    if (!m_owner) engine::Log::Error("{}The variable m_owner is null!", Head("DR_SelectButton", "Awake"));
    if (!m_sfxPlayer) m_sfxPlayer = GetComponent<Quillstep::PlayUISFX>();
    if (!m_sfxPlayer)
        engine::Log::Warning("{}The variable m_sfxPlayer is null on {}! This is only a warning as it may be intended",
                             Head("DR_SelectButton", "Awake"), engine::Strings::Excerpt(object().name()));
}

// The button does not know which menu is open. It hands its owner to the manager, which decides by
// its state. The sound plays only when there is a room to receive the tap.
void DR_SelectButton::Tap() {
    const engine::Ref<DressingRoomSceneManager> room = DressingRoomSceneManager::Instance();
    if (!m_owner || !room) return;
    if (m_sfxPlayer) m_sfxPlayer->PlayDefault();
    room->NotifySelection(*m_owner);
}

void DR_TransformMovable::Describe(engine::Type<DR_TransformMovable>& type) {
    type.Field("m_copiedStandingPoint", &DR_TransformMovable::m_copiedStandingPoint)
        .Field("m_owner", &DR_TransformMovable::m_owner);
}

void DR_TransformMovable::SetOwner(FerritObject& owner) { m_owner = owner; }

// The attach point is told to let go of the owner, not of this component, so the owner must be set
// for the removal to name the right object.
void DR_TransformMovable::DetachFromAttachedPoint() {
    if (m_attachedPoint) m_attachedPoint->RemoveObject(m_owner.Get());
}

void DressingRoomUI::Describe(engine::Type<DressingRoomUI>& type) {
    type.Field("m_dressingRoomState", &DressingRoomUI::m_dressingRoomState)
        .Field("m_characterShowPoint", &DressingRoomUI::m_characterShowPoint)
        .Field("m_spawnObjectParent", &DressingRoomUI::m_spawnObjectParent)
        .Field("m_UIWrapper", &DressingRoomUI::m_UIWrapper);
}

// Cuts the namespace off the type name: for "Playset.HatMenu" the last dot is at 7 and the text
// from 8 on is "HatMenu". Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole
// name is kept.
std::string DressingRoomUI::MenuName() const {
    const std::string& full = typeInfo()->name();
    return full.substr(full.rfind('.') + 1);
}

void DressingRoomUI::PlaceAtShowPoint(Character& character) const {
    if (m_characterShowPoint) character.transform().SetPosition(m_characterShowPoint->position());
}

void DressingRoomUI::ShowPanel(bool shown) const {
    if (m_UIWrapper) m_UIWrapper->SetActive(shown);
}

// Finds the playset character that a lineup copy stands for, by name. A copy has the same name as
// its counterpart, so the address check keeps the search from returning the copy itself.
engine::Ref<Character> DressingRoomUI::PlaysetCounterpart(const Character& copy) {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (!querier) return nullptr;
    for (const engine::Ref<Character>& character : querier->Characters())
        if (character && character.Get() != &copy && SameName(character->GetName(), copy.GetName())) return character;
    return nullptr;
}

void DressingRoomSceneManager::Describe(engine::Type<DressingRoomSceneManager>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_characterMetaDataWrapper", &DressingRoomSceneManager::m_characterMetaDataWrapper)
        .Field("m_dressingRoomCamera", &DressingRoomSceneManager::m_dressingRoomCamera)
        .Field("m_costumeHatSwapStateButtonWrapper", &DressingRoomSceneManager::m_costumeHatSwapStateButtonWrapper)
        .Field("m_characterLineupPrefab", &DressingRoomSceneManager::m_characterLineupPrefab)
        .Field("m_characterLineupParent", &DressingRoomSceneManager::m_characterLineupParent)
        .Field("m_characterLineupWrapper", &DressingRoomSceneManager::m_characterLineupWrapper)
        .Field("m_amountOfDummyLineupChildrenPostCharacterSpawn",
               &DressingRoomSceneManager::m_amountOfDummyLineupChildrenPostCharacterSpawn)
        .Field("m_horizontalScrollbar", &DressingRoomSceneManager::m_horizontalScrollbar)
        .Field("m_characterForceToggle", &DressingRoomSceneManager::m_characterForceToggle)
        .Field("m_removeBTN", &DressingRoomSceneManager::m_removeBTN)
        .Field("m_dressingRoomUIs", &DressingRoomSceneManager::m_dressingRoomUIs)
        .Method("NotifyOfCharacterLineupSelected", &DressingRoomSceneManager::NotifyOfCharacterLineupSelected)
        .Method("NotifyOfCostumeSelectSelected", &DressingRoomSceneManager::NotifyOfCostumeSelectSelected)
        .Method("NotifyOfHatSelectSelected", &DressingRoomSceneManager::NotifyOfHatSelectSelected)
        .Method("NotifyOfLeftSelectSelected", &DressingRoomSceneManager::NotifyOfLeftSelectSelected)
        .Method("NotifyOfRightSelectSelected", &DressingRoomSceneManager::NotifyOfRightSelectSelected)
        .Method("NotifyOfFaceItemSelectSelected", &DressingRoomSceneManager::NotifyOfFaceItemSelectSelected)
        .Method("ReturnToPlayset", &DressingRoomSceneManager::ReturnToPlayset);
}

// Holds only copies that CharacterInitialize has finished; those still joining are missing. An
// entry can be null when its character has been destroyed since.
std::vector<engine::Ref<Character>> DressingRoomSceneManager::Copies() const {
    std::vector<engine::Ref<Character>> copies;
    for (const CharacterToCharacterLineupChild& entry : m_copies) copies.push_back(entry.Character);
    return copies;
}

// The order matters. The claim comes first, so a second manager leaves the playset untouched. Held
// objects are dropped before the marked objects go inactive, and the menus are registered before
// UpdateState, which looks them up.
void DressingRoomSceneManager::OnCreate() {
    if (!Claim(*this, kManager)) return;
    DressingRoomSceneActivator::ClearDressingRoomLoadingFlag();
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    if (input) input->DropAllHeldObjects();
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        for (const engine::Ref<DisableOnDressingRoom>& marked : querier->DisableOnDressingRoomInstances()) {
            if (!marked) continue;
            // The state is noted before the object is switched off, so one that was already
            // inactive stays inactive when OnDestroy restores it.
            m_playsetRootObjects.emplace_back(marked->object(), marked->object().activeSelf());
            marked->object().SetActive(false);
        }
    }
    m_spawnPoint = transform().position().xy();
    if (input) {
        // The playset's camera is kept here so that ReturnToPlayset can give it back to the input
        // handler.
        m_playsetCamera = input->Camera();
        input->SetCamera(m_dressingRoomCamera);
        input->DisablePanning = true;
    }
    // Called only for its log messages; ShowCharacterLineupUI checks again before it uses the
    // references.
    HasLineupReferences("Awake");
    if (m_costumeHatSwapStateButtonWrapper) m_costumeHatSwapStateButtonWrapper->SetActive(false);
    RegisterMenus();
    UpdateState();
}

// Both references are tested before returning, so one call reports both when both are missing.
bool DressingRoomSceneManager::HasLineupReferences(std::string_view step) const {
    if (!m_characterLineupParent) Diagnostics::NullVariable(*this, kManager, step, "m_characterLineupParent");
    if (!m_characterLineupPrefab) Diagnostics::NullVariable(*this, kManager, step, "m_characterLineupPrefab");
    return m_characterLineupParent && m_characterLineupPrefab;
}

// Builds the lookup from state to menu. The first menu for a state keeps it; a later one with the
// same state is logged and left out, and FocusUI then neither shows nor hides it.
void DressingRoomSceneManager::RegisterMenus() {
    for (const engine::Ref<DressingRoomUI>& menu : m_dressingRoomUIs) {
        if (!menu) {
            engine::Log::Error("Element in List {} is null, skipping value", "m_dressingRoomUIs");
        } else if (m_uiStatesToManager.contains(menu->RoomState())) {
            engine::Log::Error("Element in List {} has a duplicate state {}, skipping value", "m_dressingRoomUIs",
                               StateName(menu->RoomState()));
        } else {
            m_uiStatesToManager.emplace(menu->RoomState(), menu);
        }
    }
}

// Shows what m_state asks for. Callers set m_state, and the selected character when it changes,
// before calling, because the menus are handed that character here.
void DressingRoomSceneManager::UpdateState() {
    FocusUI(m_state);
    if (m_state == DressingRoomState::CHARACTER_LINEUP) ShowCharacterLineupUI();
}

// HideUI is called on all the other menus at each change, whether they were showing or not, so a
// menu must cope with being hidden twice in a row.
void DressingRoomSceneManager::FocusUI(DressingRoomState state) {
    if (m_characterLineupWrapper) m_characterLineupWrapper->SetActive(state == DressingRoomState::CHARACTER_LINEUP);
    for (const auto& [menuState, menu] : m_uiStatesToManager) {
        if (!menu) continue;
        if (menuState == state)
            menu->ShowUI(m_currentlySelectedCharacter);
        else
            menu->HideUI();
    }
}

// The copies and slots are made on the first visit only; later visits just clear the selection and
// put the copies back in place. If a lineup reference is missing, the flag stays false and the
// next visit tries again.
void DressingRoomSceneManager::ShowCharacterLineupUI() {
    if (!m_hasSpawnedCharacters) {
        if (!HasLineupReferences("ShowCharacterLineupUI")) return;
        if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
            // The loop walks its own copy of the list, so characters that join the querier while
            // the copies spawn neither disturb the loop nor get copied themselves.
            const std::vector<engine::Ref<Character>> playsetCharacters = querier->Characters();
            for (const engine::Ref<Character>& character : playsetCharacters) {
                // A character without metadata gets neither a slot nor a copy. The spawn uses the
                // name from the metadata rather than the one the character reports.
                const engine::Ref<CharacterMetaDataScriptableObject> meta =
                    character && m_characterMetaDataWrapper ? m_characterMetaDataWrapper->Find(character->GetName())
                                                            : nullptr;
                if (meta) SpawnLineupCopy(meta->CharacterName);
            }
        }
        // A count over the limit adds no slots instead of being cut down: 16 gives 16, 17 gives an
        // error and none. A negative count passes this test, but the loop then runs zero times.
        if (m_amountOfDummyLineupChildrenPostCharacterSpawn > kMostEmptySlots)
            engine::Log::Error("{}The lineup holds at most {} empty slots, not {}; it adds none",
                               Head(kManager, "ShowCharacterLineupUI"), kMostEmptySlots,
                               m_amountOfDummyLineupChildrenPostCharacterSpawn);
        else
            for (int i = 0; i < m_amountOfDummyLineupChildrenPostCharacterSpawn; ++i)
                engine::Clone(*m_characterLineupPrefab, m_characterLineupParent->transform());
        m_hasSpawnedCharacters = true;
        if (m_horizontalScrollbar) m_horizontalScrollbar->SetValue(0);
    }
    m_currentlySelectedCharacter = nullptr;
    PerformCharacterPositionUpdate();
}

// The slot is made before the spawn is requested, so slots are created in the order of the
// playset's characters, whenever each spawn calls back. Without a spawner no slot is made.
void DressingRoomSceneManager::SpawnLineupCopy(const std::string& metadataName) {
    const engine::Ref<CharacterSpawnerManager> spawner = CharacterSpawnerManager::Instance();
    if (!spawner) return;
    const engine::Ref<engine::SceneObject> slot =
        engine::Clone(*m_characterLineupPrefab, m_characterLineupParent->transform());
    spawner->TrySpawnCharacter(metadataName, m_spawnPoint, {this, [this, slot](engine::SceneObject& spawned) {
                                                                // Until CharacterInitialize finishes, the new object
                                                                // is known only through this list. It lets the room
                                                                // destroy a half-prepared copy when the player
                                                                // leaves early.
                                                                m_joiningCopies.emplace_back(spawned);
                                                                StartRoutine(CharacterInitialize(spawned, slot));
                                                            }});
}

// Turns a freshly spawned character into a lineup copy, in two parts with a frame between them.
// The parameters are taken by value because the routine outlives the call that started it. An
// early exit leaves the object among the joining copies, where DestroyJoiningCopies still finds
// it.
engine::Routine DressingRoomSceneManager::CharacterInitialize(engine::Ref<engine::SceneObject> characterObject,
                                                              engine::Ref<engine::SceneObject> slot) {
    const engine::Ref<Character> character = characterObject ? characterObject->GetComponent<Character>() : nullptr;
    if (!character || !slot || slot->transform().ChildCount() == 0) co_return;
    // The slot stands for the character: tapping it picks the character.
    engine::SceneObject& stand = slot->transform().Child(0).object();
    // The owner is the character, not the slot, so a tap on the slot reaches NotifySelection with
    // the copy to be dressed.
    stand.AddComponent<DR_SelectButton>().OverrideOwner(character);
    stand.AddComponent<DR_TransformMovable>();
    if (const engine::Ref<FerritObject> standObject = stand.GetComponent<FerritObject>()) standObject->Initialize(true);

    // The copy stands still: it keeps where it stands, and can no longer be dragged about.
    DR_TransformMovable& still = character->object().AddComponent<DR_TransformMovable>();
    // Read while the original movable still exists, since that one is destroyed below, and handed
    // to the replacement after Initialize. With no movable it stays at its default.
    engine::Vec2 standingPoint;
    if (const engine::Ref<IMovable> movable = character->MovableScript()) {
        standingPoint = movable->GetStandingPoint();
        movable->DisablePhysics();
    }
    // The removal is immediate, so that Initialize below already runs without the draggable
    // movable.
    if (const engine::Ref<TransformMovable> dragged = character->GetComponent<TransformMovable>())
        engine::DestroyNow(dragged);
    character->Initialize(true);
    still.SetStandingPoint(standingPoint);
    // This comes after Initialize so that targets registered during it are taken out too. The
    // querier then no longer offers the copy's attach points and other hover targets.
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        for (const engine::Ref<IHoverTarget>& target : character->object().GetComponentsInChildren<IHoverTarget>())
            if (target) querier->UnRegisterHoverTarget(*target);

    // The copy can be destroyed during this frame, which is why the character is tested again
    // before use.
    co_await engine::NextFrame();
    if (!character) co_return;
    if (const engine::Ref<engine::Rigidbody2D> body = character->GetComponent<engine::Rigidbody2D>())
        body->isKinematic = true;
    for (const engine::Ref<FerritObject>& held : HeldObjects(*character)) {
        if (held->IsMovable()) held->SetCanSelect(false);
        // Kept for OnDestroy, which can then still reach a prop that has left its attach point in
        // the meantime.
        m_objectsToDestroy.emplace_back(held->object());
    }
    // There is no wait between these two steps, so no other code can find the copy in both lists
    // or in neither.
    std::erase(m_joiningCopies, characterObject);
    m_copies.push_back({character, slot});
}

// Clearing the list makes a second call harmless; leaving the room calls this from ReturnToPlayset
// and again from OnDestroy.
void DressingRoomSceneManager::DestroyJoiningCopies() {
    for (const engine::Ref<engine::SceneObject>& copy : m_joiningCopies)
        if (copy) engine::Destroy(copy);
    m_joiningCopies.clear();
}

// Repeated each frame of the lineup so that the copies follow their slots when these move, as they
// do when the lineup scrolls.
void DressingRoomSceneManager::OnUpdate() {
    if (m_state == DressingRoomState::CHARACTER_LINEUP) PerformCharacterPositionUpdate();
}

// Also brings back the copies and props that NotifyOfCharacterSelected switched off, so returning
// to the lineup needs no separate step for it.
void DressingRoomSceneManager::PerformCharacterPositionUpdate() {
    for (const CharacterToCharacterLineupChild& entry : m_copies) {
        if (!entry.Character || !entry.LinkedCharacterLineupChild) continue;
        Character& character = *entry.Character;
        character.object().SetActive(true);
        const engine::Vec3 slot = entry.LinkedCharacterLineupChild->transform().position();
        const engine::Vec2 standing =
            character.MovableScript() ? character.MovableScript()->GetStandingPoint() : engine::Vec2{};
        // The standing point is an offset from the character's position, and subtracting it puts
        // that point on the slot. With the slot at (4, 1) and an offset of (0.5, -1) the character
        // goes to (3.5, 2). The depth comes from the slot.
        character.transform().SetPosition({slot.x - standing.x, slot.y - standing.y, slot.z});
        SetHeldActive(character, true);
    }
}

// A menu registered for the current state comes first, even in the lineup state; only without one
// does a tap there pick a character.
void DressingRoomSceneManager::NotifySelection(FerritObject& selected) {
    if (const auto menu = m_uiStatesToManager.find(m_state); menu != m_uiStatesToManager.end() && menu->second) {
        menu->second->NotifySelection(selected);
    } else if (m_state == DressingRoomState::CHARACTER_LINEUP) {
        NotifyOfCharacterSelected(engine::Ref<Character>(dynamic_cast<Character*>(&selected)));
    } else {
        engine::Log::Error("Selection on state {} is not a menu in {} {}", StateName(m_state), "m_uiStatesToManager",
                           "m_dressingRoomUIs");
    }
}

// The argument has to be one of the lineup copies, because it is compared with the entries to
// decide which copy stays visible. It is stored before UpdateState, which passes it on to the
// costume menu.
void DressingRoomSceneManager::NotifyOfCharacterSelected(engine::Ref<Character> character) {
    for (const CharacterToCharacterLineupChild& entry : m_copies) {
        if (!entry.Character || entry.Character == character) continue;
        SetHeldActive(*entry.Character, false);
        entry.Character->object().SetActive(false);
    }
    m_currentlySelectedCharacter = character;
    if (m_characterForceToggle) m_characterForceToggle->SetIsOn(true);
    if (m_costumeHatSwapStateButtonWrapper) m_costumeHatSwapStateButtonWrapper->SetActive(true);
    m_state = DressingRoomState::CHARACTER_COSTUME_SELECT;
    UpdateState();
}

// When toggles share a group, changing from costume to hat can report twice: the costume toggle
// with false, the hat toggle with true. Only the true one changes the state, so the order of the
// two does not matter.
void DressingRoomSceneManager::SwitchToMenu(bool on, DressingRoomState state) {
    if (!on) return;
    if (m_costumeHatSwapStateButtonWrapper) m_costumeHatSwapStateButtonWrapper->SetActive(true);
    m_state = state;
    UpdateState();
}

void DressingRoomSceneManager::NotifyOfCostumeSelectSelected(bool on) {
    SwitchToMenu(on, DressingRoomState::CHARACTER_COSTUME_SELECT);
}
void DressingRoomSceneManager::NotifyOfHatSelectSelected(bool on) {
    SwitchToMenu(on, DressingRoomState::CHARACTER_HAT_SELECT);
}
void DressingRoomSceneManager::NotifyOfLeftSelectSelected(bool on) {
    SwitchToMenu(on, DressingRoomState::CHARACTER_LEFT_HAND_SELECT);
}
void DressingRoomSceneManager::NotifyOfRightSelectSelected(bool on) {
    SwitchToMenu(on, DressingRoomState::CHARACTER_RIGHT_HAND_SELECT);
}
void DressingRoomSceneManager::NotifyOfFaceItemSelectSelected(bool on) {
    SwitchToMenu(on, DressingRoomState::CHARACTER_FACE_ITEM_SELECT);
}

// Going back clears the whole toggle group, so no menu toggle stays lit over the lineup. The false
// reports this may cause are ignored by SwitchToMenu.
void DressingRoomSceneManager::NotifyOfCharacterLineupSelected(bool on) {
    if (!on) return;
    if (m_characterForceToggle && m_characterForceToggle->group) m_characterForceToggle->group->SetAllTogglesOff();
    if (m_costumeHatSwapStateButtonWrapper) m_costumeHatSwapStateButtonWrapper->SetActive(false);
    m_state = DressingRoomState::CHARACTER_LINEUP;
    UpdateState();
}

// Props are destroyed one by one through the attach points, which must happen while the character
// still exists to list them. The playset's objects are not switched on here but in OnDestroy, once
// the unload destroys this manager.
void DressingRoomSceneManager::ReturnToPlayset() {
    for (const CharacterToCharacterLineupChild& entry : m_copies) {
        if (!entry.Character) continue;
        entry.Character->object().SetActive(false);
        for (const engine::Ref<FerritObject>& held : HeldObjects(*entry.Character)) engine::Destroy(held->object());
        engine::Destroy(entry.Character->object());
    }
    m_copies.clear();
    DestroyJoiningCopies();
    if (const engine::Ref<InputHandler> input = InputHandler::Instance()) {
        input->SetCamera(m_playsetCamera);
        input->DisablePanning = false;
    }
    engine::Scenes::UnloadAsync(engine::Scenes::Find(DressingRoomSceneActivator::kSceneName));
}

// A second manager that failed its claim hid nothing, so it must neither release the claim nor
// restore anything.
void DressingRoomSceneManager::OnDestroy() {
    if (Instance().Get() != this) return;
    Release(*this);
    DestroyJoiningCopies();
    for (const auto& [object, wasActive] : m_playsetRootObjects)
        if (object) object->SetActive(wasActive);
    // Props that ReturnToPlayset has already destroyed are null by now and are skipped.
    for (const engine::Ref<engine::SceneObject>& object : m_objectsToDestroy)
        if (object) engine::Destroy(object);
}

void DressingRoomManager::Describe(engine::Type<DressingRoomManager>& type) {
    type.Field("m_dressingRoomCostumes", &DressingRoomManager::m_dressingRoomCostumes)
        .Field("m_spawnPoint", &DressingRoomManager::m_spawnPoint)
        .Field("m_distanceBetweenMannequins", &DressingRoomManager::m_distanceBetweenMannequins)
        .Method("SpawnMannequins", &DressingRoomManager::SpawnMannequins)
        .Method("DespawnMannequins", &DressingRoomManager::DespawnMannequins);
}

void DressingRoomManager::OnCreate() { ReportMissingReferences(); }

// True means that something is missing and nothing can be spawned. Both references are reported
// before returning.
bool DressingRoomManager::ReportMissingReferences() const {
    if (!m_dressingRoomCostumes)
        Diagnostics::NullVariable(*this, "DressingRoomManager", "SpawnMannequins", "m_dressingRoomCostumes",
                                  "is null!");
    if (!m_spawnPoint)
        Diagnostics::NullVariable(*this, "DressingRoomManager", "SpawnMannequins", "m_spawnPoint", "is null!");
    return !m_dressingRoomCostumes || !m_spawnPoint;
}

// Objects that are not characters are ignored without a message. Call DespawnMannequins before
// showing another character: the running offset is a field, so otherwise the new row carries on
// from where the last one stopped.
void DressingRoomManager::SpawnMannequins(FerritObject& object) {
    if (!object.IsCharacter) return;
    const std::string head = Head("DressingRoomManager", "SpawnMannequins");
    if (ReportMissingReferences()) return;
    const auto* character = dynamic_cast<const Character*>(&object);
    if (!character) {
        engine::Log::Error("{}ERROR: The given object {} could not be cast to {}!", head,
                           engine::Strings::Excerpt(object.object().name()), "Character");
        return;
    }
    const engine::Ref<CharacterCostumes> costumes = m_dressingRoomCostumes->For(character->GetName());
    if (!costumes) {
        engine::Log::Error(
            "{}ERROR: The given object {} did not return any costumes! Check the "
            "m_dressingRoomCostumes variable asset for errors!",
            head, engine::Strings::Excerpt(object.object().name()));
        return;
    }
    const engine::Vec3 at = m_spawnPoint->position();
    // The step grows after each even k and the sign flips after every k. With the spawn point at x
    // = 10 and a distance of 1.5, the costumes stand at 10, 8.5, 11.5, 7 and 13. A null costume
    // still uses up its place and leaves a gap.
    for (std::size_t k = 0; k < costumes->CharacterCostumePrefabs.size(); ++k) {
        if (const engine::Ref<engine::SceneObject> costume = costumes->CharacterCostumePrefabs[k])
            m_spawnedMannequins.emplace_back(engine::Clone(
                *costume, {.position = engine::Vec3{at.x + m_currentDistanceBetweenMannequins, at.y, at.z},
                           .rotation = engine::Quat::Identity}));
        // 0, -d, +d, -2d, +2d...
        if (k % 2 == 0) m_currentDistanceBetweenMannequins += m_distanceBetweenMannequins;
        m_currentDistanceBetweenMannequins = -m_currentDistanceBetweenMannequins;
    }
}

// Resetting the offset makes the next row start at the spawn point again.
void DressingRoomManager::DespawnMannequins() {
    for (const engine::Ref<engine::SceneObject>& mannequin : m_spawnedMannequins)
        if (mannequin) engine::Destroy(mannequin);
    m_spawnedMannequins.clear();
    m_currentDistanceBetweenMannequins = 0;
}

}  // namespace Playset
