/*
 * Fills the sticker, decoration and accessory trays with buttons, and turns a drag off a sticker
 * or decoration button into an object placed in the scene. The graph commands look each GUID up in
 * a table, ask the save for its unlock state and place a button for what is offered. The two
 * pointer handlers read the current pick from a shared variable when the pointer leaves, place it,
 * raise a graph event, and clear the pick last. Accessories aren't dragged here: their buttons are
 * handed to the accessory manager, and a list of one skips the buttons altogether.
 */
#include "games/selfie/scene/Trays.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/input/TouchManipulation.h"
#include "frameworks/variables/states/GameState.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/meme/StickerDrag.h"
#include "games/selfie/scene/Placing.h"
#include "games/selfie/scene/SceneCharacter.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/core/Strings.h"
#include "platform/flow/GraphEvents.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScreenSpace.h"

namespace Selfie {
namespace {

/// A slot of a whole-object sticker: the first child of a child so named.
constexpr std::string_view kSlotName = "OCCUPYING_SLOT";
/// Of a picture's proportion, the share that a tray button's width takes.
constexpr float kButtonWidthShare = 0.66f;

Quillstep::ARSaveData& Save() { return Quillstep::ARSaveUtility::Save(); }

/// The button state for an item that is offered, after recording a first sight as locked.
std::optional<engine::Ref<Variables::GameState>> OfferedState(const std::string& guid,
                                                              const engine::Ref<Variables::GameState>& unselected,
                                                              const engine::Ref<Variables::GameState>& fresh) {
    // No value means that the item gets no button at all; callers must test for it before they
    // place anything.
    const std::optional<bool> isNew = TrayRules::IsNewItem(Save().GetUnlockState(guid));
    if (!isNew) return std::nullopt;
    return *isNew ? fresh : unselected;
}

/// A picture of the brand's table: a sprite, or a whole texture, which stands for its picture.
engine::Ref<engine::Sprite> PictureOf(const engine::Ref<engine::Object>& asset) {
    // A sprite is returned as it is, while a texture gets a new sprite on each call. Null isn't an
    // error here: a template object ends up so, and the sticker command then takes its thumbnail.
    if (const engine::Ref<engine::Sprite> sprite = asset.As<engine::Sprite>()) return sprite;
    if (const engine::Ref<engine::Texture> texture = asset.As<engine::Texture>())
        return engine::Sprite::Create(*texture);
    return nullptr;
}

// Only the minimum width changes, and the minimum height serves as the fixed measure. The
// proportion comes from the size of the whole texture behind the sprite. A button without a layout
// element, or a picture without a texture, keeps its width.
void FitButtonToPicture(engine::SceneObject& button, const engine::Ref<engine::Sprite>& picture) {
    const auto element = button.GetComponent<engine::LayoutElement>();
    if (!element || !picture || !picture->texture) return;
    element->minWidth = TrayRules::FittedMinimumWidth(picture->texture->size(), element->minWidth, element->minHeight);
}

}  // namespace

namespace TrayRules {

// Three answers in one: false for an item already used, true for one unlocked but not yet used,
// and none for LOCKED or any other state. Test whether there is a value before reading it, since
// an empty result and false mean different things.
std::optional<bool> IsNewItem(Quillstep::ItemUnlockStates state) {
    switch (state) {
        case Quillstep::ItemUnlockStates::UNLOCKED_AND_USED: return false;
        case Quillstep::ItemUnlockStates::UNLOCKED_AND_UNUSED: return true;
        default: return std::nullopt;
    }
}

// A picture of 300 by 200 at a minimum height of 90 gives 1.5 * 90 * 0.66 = 89.1, floored to 89. A
// button with a minimum width of 60 then grows to 89, while one of 100 stays at 100.
float FittedMinimumWidth(engine::Vec2 picture, float minimumWidth, float minimumHeight) {
    // A picture without height has no proportion; this keeps the division below from running on
    // zero.
    if (picture.y <= 0) return minimumWidth;
    const float candidate = std::floor(picture.x / picture.y * minimumHeight * kButtonWidthShare);
    return std::max(minimumWidth, candidate);
}

}  // namespace TrayRules

// Looks at the first touch only, so further fingers don't count. The mouse's button 0 counts both
// while held and in the frame in which it goes down.
bool DraggingOutOfTray() {
    const bool fingerGoesOn = engine::Input::TouchCount() > 0 && !engine::Input::GetTouch(0).IsLifted();
    return fingerGoesOn || engine::Input::MouseHeld(0) || engine::Input::MouseDown(0);
}

void StickerPrefab::Describe(engine::Type<StickerPrefab>& type) {
    type.Field("Thumbnail", &StickerPrefab::Thumbnail)
        .Field("DefaultStickerScale", &StickerPrefab::DefaultStickerScale);
}

// The sticker tray.

void SpawnStickerPrefab::Describe(engine::Type<SpawnStickerPrefab>& type) {
    type.Field("m_stickerPrefabV2", &SpawnStickerPrefab::m_stickerPrefabV2)
        .Field("m_prefabInstanceParent", &SpawnStickerPrefab::m_prefabInstanceParent)
        .Field("m_stickerSprite", &SpawnStickerPrefab::m_stickerSprite)
        .Field("m_stickerVariable", &SpawnStickerPrefab::m_stickerVariable)
        .Field("m_stickerSubPrefab", &SpawnStickerPrefab::m_stickerSubPrefab)
        .Field("m_prefabVariable", &SpawnStickerPrefab::m_prefabVariable)
        .Field("m_prefabInstance", &SpawnStickerPrefab::m_prefabInstance)
        .Field("m_tutorialController", &SpawnStickerPrefab::m_tutorialController)
        .Field("m_brandToAnalyticKeywoardScriptableObject",
               &SpawnStickerPrefab::m_brandToAnalyticKeywoardScriptableObject)
        .Field("m_stickerType", &SpawnStickerPrefab::m_stickerType)
        .Field("m_pointerFinger", &SpawnStickerPrefab::m_pointerFinger)
        .Field("m_stickerCamera", &SpawnStickerPrefab::m_stickerCamera)
        .Method("PlayFaceSpotTutorial", &SpawnStickerPrefab::PlayFaceSpotTutorial);
}

// Sorting orders start again from 0 at each enabling. The checks only log: the button goes on
// working, and later uses of the tutorial controller test for null themselves.
void SpawnStickerPrefab::OnEnable() {
    m_stickerPosition = 0;
    const std::string name = object().name();
    if (!m_brandToAnalyticKeywoardScriptableObject)
        Debug::LogError("Error in " + engine::Strings::Excerpt(name) + ", Missing BrandToAnalyticKeyword table");
    if (!m_tutorialController)
        Debug::LogError("Error in " + engine::Strings::Excerpt(name) + ", Missing Tutorial Controller");
    if (m_stickerType == AnalyticBuilder::SubGameMode::DEFAULT)
        Debug::LogError("Error with Analytic sub mode enum in " + engine::Strings::Excerpt(name) +
                        ", m_stickerType is set to default");
}

// The camera that took the press comes first; m_stickerCamera stands in when the press has none.
// The result may still be null, and the caller then leaves the drag without a start position and
// camera.
engine::Ref<engine::Camera> SpawnStickerPrefab::PressCamera(const engine::PointerEvent& event) const {
    return event.pressHit.camera ? event.pressHit.camera : m_stickerCamera;
}

// The order matters: the sticker is placed and its copies set, the slot is filled, the drag gets
// its start, then the event and the analytics go out, and only then is the pick cleared.
void SpawnStickerPrefab::OnPointerExit(const engine::PointerEvent& event) {
    const engine::Ref<Variables::SpriteVariable> selected = m_stickerSprite.Variable();
    // The pointer left without being held, so this was no drag: the pick is dropped and nothing is
    // placed.
    if (!DraggingOutOfTray()) {
        if (selected) selected->SetValue(nullptr);
        return;
    }
    // A picture can only come from a variable that is set, so past the next check `selected` is
    // known not to be null, and the last line relies on that.
    const engine::Ref<engine::Sprite> picture = selected ? selected->Value() : nullptr;
    if (!picture || !m_stickerPrefabV2) return;

    engine::SceneObject& sticker = Place(*m_stickerPrefabV2, m_prefabInstanceParent);
    engine::Ref<engine::Transform> slot;
    // Goes through the direct children only. It does two jobs: it layers the art and finds the
    // slot. Should several children bear the slot's name, the last one that has a child wins.
    for (int i = 0; i < sticker.transform().ChildCount(); ++i) {
        engine::Transform& child = sticker.transform().Child(i);
        // A child without children of its own keeps the sorting order it came with. In the others,
        // the first sprite renderer found takes this sticker's number: 0 for the first sticker
        // since enabling, 1 for the next, so later ones draw above earlier ones.
        if (child.ChildCount() > 0)
            if (const auto art = child.object().GetComponentInChildren<engine::SpriteRenderer>())
                art->sortingOrder = m_stickerPosition;
        if (child.name() == kSlotName && child.ChildCount() > 0) slot = child.Child(0);
    }
    // Counted up after the loop, so that all the art of one sticker shares one order.
    ++m_stickerPosition;
    // Written before the event below is raised, so that a listener finds the new sticker here.
    if (m_prefabInstance) m_prefabInstance->SetValue(sticker);

    bool placedCharacter = false;
    // A sticker without instance variables gets no copies, and its slot stays unfilled too; it is
    // still placed and can still be dragged.
    if (const auto instances = sticker.GetComponent<Variables::InstanceVariables>()) {
        SetOwnCopy(sticker, m_stickerVariable, picture);
        if (m_prefabVariable) instances->InstanceOf(m_prefabVariable);
        // Must come after the picture is set above, because FillSlot replaces that picture with
        // the whole object's thumbnail.
        if (slot) placedCharacter = FillSlot(sticker, *slot);
    }

    // The search includes inactive objects, so a drag behavior that is switched off at this moment
    // is set up as well.
    if (const auto drag =
            sticker.GetComponentInChildren<DraggedStickerFromOverlayBehavior>(engine::Inactive::Include)) {
        if (const engine::Ref<engine::Camera> camera = PressCamera(event)) {
            // Turns the press from screen pixels into world space; only x and y are passed on, and
            // the depth is dropped.
            const engine::Vec3 start = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
            drag->SetStartPosition({start.x, start.y});
            drag->SetHudCamera(*camera);
        }
        // The tray is the direct parent of this button, so buttons must stay immediate children of
        // the tray's object.
        if (const engine::Ref<engine::Transform> tray = transform().parent())
            drag->SetDecorationTray(tray->object().rect());
    }
    // Graph events carry a name only; the graphs that hear it read the picked sticker from its variable.
    engine::GraphEvents::Raise("OnStickerSpawned");
    // The selfie mode is cast to the analytics' GameMode by number, so the two enums must keep
    // matching values.
    AnalyticBuilder::SendModeAnalytic(
        m_brandToAnalyticKeywoardScriptableObject.Get(), Quillstep::App::Of("ARSelfieApp").currentBrand,
        static_cast<AnalyticBuilder::GameMode>(Quillstep::selfieGlobals->currentSelfieMode), m_stickerType);
    // A character plays them itself, after its face-swap tutorial.
    if (!placedCharacter && m_tutorialController) m_tutorialController->PlayPlacedStickerTutorials();
    // Cleared last, since the event raised above has listeners that read the pick from this
    // variable.
    selected->SetValue(nullptr);
}

// Clones the picked whole object under the slot and shows its thumbnail as the sticker's picture.
// With no pick, or a pick without a StickerPrefab component, it returns false before changing
// anything, and the sticker stays a plain picture.
bool SpawnStickerPrefab::FillSlot(engine::SceneObject& sticker, engine::Transform& slot) {
    const engine::Ref<Variables::PrefabVariable> chosen = m_stickerSubPrefab.Variable();
    const engine::Ref<engine::SceneObject> whole = chosen ? chosen->Value() : nullptr;
    const engine::Ref<StickerPrefab> info = whole ? whole->GetComponent<StickerPrefab>() : nullptr;
    if (!info) return false;
    // The sticker shows the whole object's own thumbnail; the template stays as the brand made it.
    SetOwnCopy(sticker, m_stickerVariable, info->Thumbnail);
    engine::SceneObject& placed = engine::Clone(*whole, slot);
    placed.transform().SetLocalScale(info->DefaultStickerScale);
    // The slot's own picture is switched off, so that only the object cloned into it shows.
    if (const auto own = slot.object().GetComponent<engine::SpriteRenderer>()) own->SetEnabled(false);
    // The clone's renderers take their order from the count of stickers moved, not from
    // m_stickerPosition, and all of them get the same number.
    const int order = Variables::TouchManipulationController::stickersMoved();
    for (const auto& renderer : placed.GetComponentsInChildren<engine::SpriteRenderer>())
        renderer->sortingOrder = order;
    const auto character = placed.GetComponentInChildren<SceneCharacter>(engine::Inactive::Include);
    // Gives the character a way back to this button, whose PlayFaceSpotTutorial needs the finger,
    // canvas and tutorial controller held here.
    if (character) character->SetStickerSpawner(*this);
    return static_cast<bool>(character);
}

// Moves the finger from the world point to the screen, then into the canvas's local space. A
// missing finger, canvas or camera skips only the pointing; the tutorials still play as long as
// there is a controller.
void SpawnStickerPrefab::PlayFaceSpotTutorial(engine::Vec3 worldPosition) {
    if (!m_pointerFinger)
        Debug::LogErrorFormat("No Finger for tutorial in {0}",
                              engine::Strings::Excerpt(object().name()) + " (SpawnStickerPrefab)");
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(object());
    if (m_pointerFinger && canvas) {
        // An overlay tray has no camera of its own: the point is where the camera of the stickers shows it.
        const engine::Ref<engine::Camera> canvasCamera = canvas->worldCamera();
        const engine::Ref<engine::Camera> seeing = canvasCamera ? canvasCamera : m_stickerCamera;
        if (seeing) {
            const engine::Vec3 screen = seeing->WorldToScreenPoint(worldPosition);
            // Gets the canvas's own camera, which is null for an overlay, and not the one that did
            // the projection: the stickers' camera only tells where the point shows on screen.
            const std::optional<engine::Vec2> local =
                engine::ScreenSpace::ToLocal(canvas->object().transform(), screen.xy(), canvasCamera);
            // When the point can't be mapped onto the canvas, the finger stays where it was.
            if (local) m_pointerFinger->transform().SetLocalPosition({local->x, local->y, 0});
        }
    }
    if (!m_tutorialController) return;
    // The face-swap tutorial is asked for first, then the ones for placed stickers, which
    // OnPointerExit left out for a character.
    m_tutorialController->PlayTutorial(SelfieTutorial::MAKEASCENE_CHARACTER_FACE_SWAP);
    m_tutorialController->PlayPlacedStickerTutorials();
}

// The decoration tray.

void SpawnDecorationPrefab::Describe(engine::Type<SpawnDecorationPrefab>& type) {
    type.Field("m_decorationPrefab", &SpawnDecorationPrefab::m_decorationPrefab)
        .Field("m_prefabInstanceParent", &SpawnDecorationPrefab::m_prefabInstanceParent)
        .Field("m_prefabInstance", &SpawnDecorationPrefab::m_prefabInstance);
}

// The simpler twin of the sticker drag: the pick is itself the template to place, with no slot,
// copies or drag setup. The new object is written out before the event is raised, and the pick is
// cleared after it.
void SpawnDecorationPrefab::OnPointerExit(const engine::PointerEvent&) {
    const engine::Ref<Variables::PrefabVariable> selected = m_decorationPrefab.Variable();
    if (!selected) return;
    if (!DraggingOutOfTray()) return selected->SetValue(nullptr);
    const engine::Ref<engine::SceneObject> decoration = selected->Value();
    if (!decoration) return;
    engine::SceneObject& placed = Place(*decoration, m_prefabInstanceParent);
    if (m_prefabInstance) m_prefabInstance->SetValue(placed);
    engine::GraphEvents::Raise("OnDecorationSpawned");
    selected->SetValue(nullptr);
}

// The graph commands that fill the trays.

void SpawnStickersWithGuids::Describe(engine::Type<SpawnStickersWithGuids>& type) {
    type.Field("guids", &SpawnStickersWithGuids::guids)
        .Field("assetLookupTable", &SpawnStickersWithGuids::assetLookupTable)
        .Field("buttonPrefab", &SpawnStickersWithGuids::buttonPrefab)
        .Field("parent", &SpawnStickersWithGuids::parent)
        .Field("stickerVariable", &SpawnStickersWithGuids::stickerVariable)
        .Field("prefabVariable", &SpawnStickersWithGuids::prefabVariable)
        .Field("buttonStateVariable", &SpawnStickersWithGuids::buttonStateVariable)
        .Field("unselected", &SpawnStickersWithGuids::unselected)
        .Field("unselectedAndNew", &SpawnStickersWithGuids::unselectedAndNew);
}

// Takes each GUID by itself: one that can't be found or isn't a sticker is logged and skipped, and
// the rest go on. Without a table, every GUID ends in the first error. The action reports success
// in any case.
void SpawnStickersWithGuids::OnExecute() {
    const engine::Ref<Quillstep::GuidTable> table = Read(assetLookupTable);
    const engine::Ref<engine::Transform> where = Read(parent);
    const engine::Ref<engine::SceneObject> button = Read(buttonPrefab);
    for (const std::string& guid : Read(guids)) {
        const engine::Ref<engine::Object> found = table ? table->GetObjectWithGuid(guid) : nullptr;
        if (!found) {
            Debug::LogErrorFormat("Failed to find sticker with GUID: {0}", engine::Strings::Excerpt(guid));
            continue;
        }
        const engine::Ref<engine::Sprite> sprite = PictureOf(found);
        const engine::Ref<engine::SceneObject> templateObject = found.As<engine::SceneObject>();
        // The table may hold the template object or its StickerPrefab component directly; both
        // lead to the same component.
        const engine::Ref<StickerPrefab> whole =
            templateObject ? templateObject->GetComponent<StickerPrefab>() : found.As<StickerPrefab>();
        if (!sprite && !whole) {
            Debug::LogErrorFormat("Asset with GUID: {0} is not a sticker", engine::Strings::Excerpt(guid));
            continue;
        }
        const auto state = OfferedState(guid, Read(unselected), Read(unselectedAndNew));
        // A locked item is left out without an error, as that is a normal state.
        if (!state || !button) continue;
        engine::SceneObject& made = Place(*button, where);
        // A sprite wins; without one, the check above guarantees that `whole` is set, so its
        // thumbnail can be read.
        const engine::Ref<engine::Sprite> picture = sprite ? sprite : whole->Thumbnail;
        if (made.GetComponent<Variables::InstanceVariables>()) {
            // Only whole-object stickers set the prefab copy. It holds the template itself, which
            // FillSlot clones once the sticker is dragged out.
            if (whole) SetOwnCopy(made, Read(prefabVariable), engine::Ref<engine::SceneObject>(whole->object()));
            SetOwnCopy(made, Read(stickerVariable), picture);
            SetOwnCopy(made, Read(buttonStateVariable), *state);
        }
        // Comes after the placing because it reads the new button's own layout limits.
        FitButtonToPicture(made, picture);
    }
    EndAction(true);
}

void SpawnDecorationsWithGuids::Describe(engine::Type<SpawnDecorationsWithGuids>& type) {
    type.Field("guids", &SpawnDecorationsWithGuids::guids)
        .Field("assetLookupTable", &SpawnDecorationsWithGuids::assetLookupTable)
        .Field("iconLookupTable", &SpawnDecorationsWithGuids::iconLookupTable)
        .Field("buttonPrefab", &SpawnDecorationsWithGuids::buttonPrefab)
        .Field("parent", &SpawnDecorationsWithGuids::parent)
        .Field("decorationVariable", &SpawnDecorationsWithGuids::decorationVariable)
        .Field("decorationPrefabVariable", &SpawnDecorationsWithGuids::decorationPrefabVariable)
        .Field("buttonStateVariable", &SpawnDecorationsWithGuids::buttonStateVariable)
        .Field("unselected", &SpawnDecorationsWithGuids::unselected)
        .Field("unselectedAndNew", &SpawnDecorationsWithGuids::unselectedAndNew);
}

// Unlike the sticker command, this one logs nothing: an entry that isn't a template object, has no
// icon or isn't offered is passed over in silence. The button's width isn't fitted to the icon
// either.
void SpawnDecorationsWithGuids::OnExecute() {
    const engine::Ref<Quillstep::GuidTable> table = Read(assetLookupTable);
    const engine::Ref<UnlockIconTable> icons = Read(iconLookupTable);
    const engine::Ref<engine::SceneObject> button = Read(buttonPrefab);
    const engine::Ref<engine::Transform> where = Read(parent);
    for (const std::string& guid : Read(guids)) {
        const engine::Ref<engine::Object> found = table ? table->GetObjectWithGuid(guid) : nullptr;
        const engine::Ref<engine::SceneObject> decoration = found ? found.As<engine::SceneObject>() : nullptr;
        engine::Ref<engine::Sprite> icon;
        // GetIconForAsset fills `icon` through its argument, so it must run before the copies are
        // set; the tests before it keep it from being called on a null table.
        if (!decoration || !icons || !icons->GetIconForAsset(guid, icon)) continue;
        const auto state = OfferedState(guid, Read(unselected), Read(unselectedAndNew));
        if (!state || !button) continue;
        engine::SceneObject& made = Place(*button, where);
        SetOwnCopy(made, Read(decorationPrefabVariable), decoration);
        SetOwnCopy(made, Read(decorationVariable), icon);
        SetOwnCopy(made, Read(buttonStateVariable), *state);
    }
    EndAction(true);
}

void SpawnAccesoriesWithGuids::Describe(engine::Type<SpawnAccesoriesWithGuids>& type) {
    type.Field("guids", &SpawnAccesoriesWithGuids::guids)
        .Field("lookupTable", &SpawnAccesoriesWithGuids::lookupTable)
        .Field("buttonPrefab", &SpawnAccesoriesWithGuids::buttonPrefab)
        .Field("parent", &SpawnAccesoriesWithGuids::parent)
        .Field("unselected", &SpawnAccesoriesWithGuids::unselected)
        .Field("unselectedAndNew", &SpawnAccesoriesWithGuids::unselectedAndNew)
        .Field("accessoryPanel", &SpawnAccesoriesWithGuids::accessoryPanel)
        .Field("DoPlayTutorial", &SpawnAccesoriesWithGuids::DoPlayTutorial)
        .Field("OneOffData", &SpawnAccesoriesWithGuids::OneOffData)
        .Field("AccessoryManager", &SpawnAccesoriesWithGuids::AccessoryManager)
        .Field("SelectFirst", &SpawnAccesoriesWithGuids::SelectFirst);
}

namespace {

/// The accessory template of a GUID and its data, or none after the error that says why.
std::pair<engine::Ref<engine::SceneObject>, engine::Ref<AccessoryData>> AccessoryOf(
    const engine::Ref<Quillstep::GuidTable>& table, const std::string& guid) {
    const engine::Ref<engine::Object> found = table ? table->GetObjectWithGuid(guid) : nullptr;
    if (!found) {
        Debug::LogError("Failed to find object with guid " + engine::Strings::Excerpt(guid));
        return {};
    }
    const engine::Ref<engine::SceneObject> accessory = found.As<engine::SceneObject>();
    if (!accessory) {
        Debug::LogError("Not a prefab");
        return {};
    }
    const engine::Ref<AccessoryDataInfo> info = accessory->GetComponent<AccessoryDataInfo>();
    // A result with an accessory therefore always has its data too, which is why callers test only
    // the first of the pair before they dereference both.
    if (!info || !info->Data()) {
        Debug::LogError("No AccessoryDataInfo component found");
        return {};
    }
    return {accessory, info->Data()};
}

}  // namespace

void SpawnAccesoriesWithGuids::OnExecute() {
    const std::vector<std::string> list = Read(guids);
    // Exactly one GUID is worn at once. An empty list takes the other branch, which makes no
    // buttons but still writes DoPlayTutorial as true.
    if (list.size() == 1) {
        WearAtOnce(list.front());
    } else {
        MakeButtons(list);
    }
    EndAction(true);
}

// Doesn't look at the unlock state, so a single accessory is put on even when the save has it as
// locked. DoPlayTutorial is written before the lookup and so is false even when that fails.
void SpawnAccesoriesWithGuids::WearAtOnce(const std::string& guid) {
    Write(DoPlayTutorial, false);
    const auto [accessory, data] = AccessoryOf(Read(lookupTable), guid);
    if (!accessory) return;
    Write(OneOffData, data);
    if (const engine::Ref<ActiveAccessoryManager> manager = Read(AccessoryManager))
        manager->SetActiveAccessory(*data, *accessory, nullptr);
    if (const engine::Ref<engine::SceneObject> panel = Read(accessoryPanel)) panel->SetActive(false);
    // Reached only when the accessory was found; an unknown GUID is never marked as seen.
    Save().SetAssetSeen(guid, true);
}

void SpawnAccesoriesWithGuids::MakeButtons(const std::vector<std::string>& list) {
    Write(DoPlayTutorial, true);
    const engine::Ref<ActiveAccessoryManager> manager = Read(AccessoryManager);
    const engine::Ref<engine::SceneObject> button = Read(buttonPrefab);
    const engine::Ref<engine::Transform> where = Read(parent);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& guid = list[i];
        const auto [accessory, data] = AccessoryOf(Read(lookupTable), guid);
        if (!accessory) continue;
        // Marked before the state is read, so locked accessories count as seen as well, though
        // they get no button.
        Save().SetAssetSeen(guid, true);
        const Quillstep::ItemUnlockStates state = Save().GetUnlockState(guid);
        if (state == Quillstep::ItemUnlockStates::LOCKED) continue;
        // Asks only whether there is an answer, not whether the item is new. LOCKED has already
        // been passed over, so what is left without an answer is a state unknown to the tray, and
        // that is logged.
        if (!TrayRules::IsNewItem(state)) {
            Debug::LogError("Invalid state " + std::to_string(static_cast<int>(state)));
            continue;
        }
        if (button) {
            engine::SceneObject& made = Place(*button, where);
            const engine::Ref<AccessoryButton> accessoryButton = made.GetComponent<AccessoryButton>();
            if (!accessoryButton) {
                Debug::LogError("Spawn failed, no component found");
            } else if (manager) {
                manager->ButtonInstances.push_back(accessoryButton);
                // Initialize comes last, after the manager, data and template are in place.
                // Without a manager the button stays in the tray but is neither listed nor
                // initialized.
                accessoryButton->manager = manager;
                accessoryButton->data = data;
                accessoryButton->prefab = accessory;
                accessoryButton->Initialize();
            }
        }
        // Only the first entry of the list can be selected: if it was skipped above, no later one
        // takes its place. The button passed along is the front of the manager's own list, so that
        // list has to be empty beforehand for the two to belong together.
        if (i == 0 && Read(SelectFirst) && manager && !manager->ButtonInstances.empty())
            manager->SetActiveAccessory(*data, *accessory, manager->ButtonInstances.front());
    }
}

}  // namespace Selfie
