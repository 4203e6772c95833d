/*
 * Drives the dress-up and decoration scene, where taps, drags and shared variables decide which
 * objects are shown, worn or moved. Input either writes a state variable or advances a slot, and
 * other components react: the slot mirrors through one launch-wide click event, the worn copy, the
 * companion and the hotspot watcher through variable listeners. Those reacting components follow
 * one pattern: on enabling they apply the present value and then listen, since a listener hears
 * only later changes, and on disabling they stop. The picture components instead read the mode or
 * the alternate-image setting once, when they are enabled or created.
 */
#include "games/selfie/scene/AccessoryControls.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/values/Listening.h"
#include "games/selfie/capture/PhotoCapture.h"
#include "games/selfie/effects/Hotspot.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/core/PerLaunch.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"

namespace Selfie {
namespace {

constexpr const char* kMidgroundCamera = "MIDGROUND Camera";

// The event carries no arguments, so a listener isn't told which accessory or slot changed and has
// to read its own slot again.
struct SlotClicks {
    engine::Event<> clicked;
};
/// Heard by every slotted accessory's mirror, for one launch.
engine::PerLaunch<SlotClicks> slotClicks;

// An index outside the list or an empty entry is passed over, so callers may ask for item 0 of a
// slot that has no items.
void ShowItem(const SlottedAccessory::Slot& slot, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(slot.items.size())) return;
    if (const engine::Ref<engine::SceneObject>& item = slot.items[static_cast<std::size_t>(index)])
        item->SetActive(shown);
}

}  // namespace

// Radio buttons of a tray.

void SetAccessoryStateOnClick::Describe(engine::Type<SetAccessoryStateOnClick>& type) {
    // The quoted names are registered separately from the C++ members, so renaming a member
    // doesn't change them.
    type.Field("m_stateVariable", &SetAccessoryStateOnClick::m_stateVariable)
        .Field("m_unselected", &SetAccessoryStateOnClick::m_unselected)
        .Field("m_selected", &SetAccessoryStateOnClick::m_selected);
}

void SetAccessoryStateOnClick::OnCreate() { m_button = GetComponent<engine::Button>(); }

void SetAccessoryStateOnClick::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &SetAccessoryStateOnClick::Select);
}

void SetAccessoryStateOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &SetAccessoryStateOnClick::Select);
}

// Expects the button to sit directly under its item and the item directly under the tray. The
// whole tray is cleared first and the clicked item selected last; the other way round, the sweep
// would clear the new choice as well.
void SetAccessoryStateOnClick::Select() {
    if (!m_stateVariable) return;
    const engine::Ref<engine::Transform> item = transform().parent();
    const engine::Ref<engine::Transform> tray = item ? item->parent() : nullptr;
    if (tray) {
        for (const auto& other : tray->object().GetComponentsInChildren<Variables::InstanceVariables>()) {
            const auto state = other->GetInstance(m_stateVariable);
            // Only items in the selected state are touched, so an item in some third state keeps
            // it.
            if (state && state->Value() == m_selected) state->SetValue(m_unselected);
        }
    }
    // An item without a tray skips the sweep but can still be selected.
    if (!item) return;
    if (const auto own = item->object().GetComponent<Variables::InstanceVariables>())
        if (const auto state = own->GetInstance(m_stateVariable)) state->SetValue(m_selected);
}

// Slotted accessories.

void SlottedAccessory::Slot::Describe(engine::Type<Slot>& type) {
    type.Field("name", &Slot::name).Field("items", &Slot::items).Field("selected", &Slot::selected);
}

void SlottedAccessory::Describe(engine::Type<SlottedAccessory>& type) {
    type.Field("m_slots", &SlottedAccessory::m_slots).Field("m_midgroundCam", &SlottedAccessory::m_midgroundCam);
}

engine::Event<>& SlottedAccessory::OnClicked() { return slotClicks->clicked; }

// Every enabling starts again from the first item, whatever was selected before. All items are
// hidden first because any of them may have been left active, and ShowItem changes just one.
void SlottedAccessory::OnEnable() {
    for (Slot& slot : m_slots) {
        slot.selected = 0;
        for (const auto& item : slot.items)
            if (item) item->SetActive(false);
        ShowItem(slot, 0, true);
    }
}

void SlottedAccessory::OnUpdate() {
    // The camera may not be in the inventory yet, so the lookup is repeated each frame until it
    // succeeds. The frame that finds it returns too, and taps count from the next one.
    if (!m_midgroundCam) {
        if (const auto camera = SharedObjectInventory::Lookup(kMidgroundCamera))
            m_midgroundCam = camera->GetComponent<engine::Camera>();
        return;
    }
    const auto touches = engine::Input::Touches();
    // Only the first touch counts, and only in the frame it begins, so a held finger advances a
    // slot once rather than every frame.
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return;
    const auto hit = engine::Physics::Raycast(m_midgroundCam->ScreenPointToRay(touches.front().position));
    if (!hit) return;
    if (const auto collider = hit->collider->GetComponent<SlottedAccessoryCollider>()) Advance(collider->slotIndex);
}

// The old item is hidden while `selected` still points to it, and the event comes last so that
// mirrors read the new choice. A slot with a single item still raises the event.
void SlottedAccessory::Advance(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_slots.size())) return;
    Slot& slot = m_slots[static_cast<std::size_t>(slotIndex)];
    if (slot.items.empty()) return;
    ShowItem(slot, slot.selected, false);
    // Wraps at the end: with 3 items, 0 goes to 1, and 2 goes to (2 + 1) % 3 = 0. The empty check
    // above keeps the divisor from being zero.
    slot.selected = (slot.selected + 1) % static_cast<int>(slot.items.size());
    ShowItem(slot, slot.selected, true);
    OnClicked().Raise();
}

void MimicSlottedAccessory::Describe(engine::Type<MimicSlottedAccessory>& type) {
    type.Field("index", &MimicSlottedAccessory::index)
        .Field("items", &MimicSlottedAccessory::items)
        .Field("objectName", &MimicSlottedAccessory::objectName)
        .Method("UpdateSlot", &MimicSlottedAccessory::UpdateSlot);
}

void MimicSlottedAccessory::OnEnable() {
    const engine::Ref<engine::SceneObject> shared = SharedObjectInventory::Lookup(objectName);
    if (shared && shared->transform().ChildCount() > 0)
        accessory = shared->transform().Child(0).object().GetComponent<SlottedAccessory>();
    UpdateSlot();
    SlottedAccessory::OnClicked().Add(this, &MimicSlottedAccessory::UpdateSlot);
}

void MimicSlottedAccessory::OnDisable() {
    SlottedAccessory::OnClicked().Remove(this, &MimicSlottedAccessory::UpdateSlot);
}

// Items pair with the slot's items by position: `selected` 2 shows `items[2]`. Everything is
// hidden first, so a missing accessory, a slot index out of range or a shorter list leaves nothing
// shown.
void MimicSlottedAccessory::UpdateSlot() {
    for (const auto& item : items)
        if (item) item->SetActive(false);
    if (!accessory || index < 0 || index >= static_cast<int>(accessory->Slots().size())) return;
    const int chosen = accessory->Slots()[static_cast<std::size_t>(index)].selected;
    if (chosen >= 0 && chosen < static_cast<int>(items.size()))
        if (const auto& item = items[static_cast<std::size_t>(chosen)]) item->SetActive(true);
}

void SlottedAccessoryCollider::Describe(engine::Type<SlottedAccessoryCollider>& type) {
    type.Field("slotIndex", &SlottedAccessoryCollider::slotIndex);
}

// The dress-up character and its companion.

void PlaceAccessoryOnWrenna::Describe(engine::Type<PlaceAccessoryOnWrenna>& type) {
    type.Field("m_accessoryInstance", &PlaceAccessoryOnWrenna::m_accessoryInstance)
        .Field("m_selectedAccessory", &PlaceAccessoryOnWrenna::m_selectedAccessory)
        .Field("m_lookupTable", &PlaceAccessoryOnWrenna::m_lookupTable);
}

// Only the instance variable is listened to. The selected state is read when that variable
// changes, so it should already be up to date by then.
void PlaceAccessoryOnWrenna::OnEnable() {
    OnAccessoryChanged();
    Variables::Listen(m_accessoryInstance, *this, &PlaceAccessoryOnWrenna::OnAccessoryChanged);
}

void PlaceAccessoryOnWrenna::OnDisable() {
    Variables::StopListening(m_accessoryInstance, *this, &PlaceAccessoryOnWrenna::OnAccessoryChanged);
}

void PlaceAccessoryOnWrenna::OnAccessoryChanged() {
    const auto chosenVariable = m_accessoryInstance.Variable();
    const engine::Ref<engine::SceneObject> chosen = chosenVariable ? chosenVariable->Value() : nullptr;
    if (!chosen || !m_lookupTable) return;
    const auto stateVariable = m_selectedAccessory.Variable();
    engine::Ref<engine::SceneObject> attach;
    // The old copy is destroyed only after a new accessory and its place are both known; any
    // earlier return leaves the character wearing what it had.
    if (!stateVariable || !m_lookupTable->GetGameObjectForState(stateVariable->Value(), attach) || !attach) return;
    if (m_instance) engine::Destroy(*m_instance);
    engine::SceneObject& copy = engine::Clone(*chosen, attach->transform());
    m_instance = copy;
    Variables::GameObjectUtility::SetLayerRecursively(copy, kWornLayer);
}

void PoseWithCharacterMimic::AccessoryMimic::Describe(engine::Type<AccessoryMimic>& type) {
    type.Field("name", &AccessoryMimic::name)
        .Field("targetAccessory", &AccessoryMimic::targetAccessory)
        .Field("targetMimicAccessory", &AccessoryMimic::targetMimicAccessory);
}

void PoseWithCharacterMimic::Describe(engine::Type<PoseWithCharacterMimic>& type) {
    type.Field("m_currentState", &PoseWithCharacterMimic::m_currentState)
        .Field("m_mimicAccessories", &PoseWithCharacterMimic::m_mimicAccessories);
}

void PoseWithCharacterMimic::OnEnable() {
    OnStateChanged();
    Variables::Listen(m_currentState, *this, &PoseWithCharacterMimic::OnStateChanged);
}

void PoseWithCharacterMimic::OnDisable() {
    Variables::StopListening(m_currentState, *this, &PoseWithCharacterMimic::OnStateChanged);
}

// Hides each companion accessory, then shows it if its target equals the current state. Each entry
// needs an object of its own: if two entries share one, the later entry decides whether it shows.
// An empty state matches only an entry whose target is empty too.
void PoseWithCharacterMimic::OnStateChanged() {
    const auto variable = m_currentState.Variable();
    const engine::Ref<Variables::GameState> state = variable ? variable->Value() : nullptr;
    for (const AccessoryMimic& mimic : m_mimicAccessories) {
        if (!mimic.targetMimicAccessory) continue;
        mimic.targetMimicAccessory->SetActive(false);
        if (mimic.targetAccessory.Value() == state) mimic.targetMimicAccessory->SetActive(true);
    }
}

void RemoveAccessoryOnTouch::Describe(engine::Type<RemoveAccessoryOnTouch>& type) {
    type.Field("m_selectedAccessory", &RemoveAccessoryOnTouch::m_selectedAccessory);
}

// Taking off is written as an empty state, not a special "none" state, so listeners to this
// variable must cope with null.
void RemoveAccessoryOnTouch::OnPointerDown(const engine::PointerEvent&) {
    Variables::Write(m_selectedAccessory, engine::Ref<Variables::GameState>());
}

void SlideWrennaOnscreen::Describe(engine::Type<SlideWrennaOnscreen>& type) {
    type.Field("m_min", &SlideWrennaOnscreen::m_min).Field("m_max", &SlideWrennaOnscreen::m_max);
}

// Gives the finger's position in the parent's space, the space local positions use, so the two can
// be subtracted. Without a parent, world and local space are the same.
std::optional<engine::Vec3> SlideWrennaOnscreen::PointInParent(const engine::PointerEvent& event) const {
    // A finger over nothing gives no point: the character stays where it is.
    if (!event.hit.object) return std::nullopt;
    const engine::Ref<engine::Transform> parent = transform().parent();
    return parent ? parent->InverseTransformPoint(event.hit.worldPosition) : event.hit.worldPosition;
}

void SlideWrennaOnscreen::OnBeginDrag(const engine::PointerEvent& event) {
    // Remembers the gap between finger and character so that it doesn't jump to the finger:
    // grabbed at x 1.5 while standing at 2, the offset is 0.5.
    if (const auto point = PointInParent(event)) m_offset = transform().localPosition() - *point;
}

void SlideWrennaOnscreen::OnDrag(const engine::PointerEvent& event) {
    const auto point = PointInParent(event);
    if (!point) return;
    engine::Vec3 local = transform().localPosition();
    // With that offset of 0.5 and a range of -3 to 3, a finger at 2.8 gives 3.3, held to 3.
    // `m_min` must not exceed `m_max`, as std::clamp requires. Only x changes; height and depth
    // stay.
    local.x = std::clamp(point->x + m_offset.x, m_min, m_max);
    transform().SetLocalPosition(local);
}

// Hotspots, pictures and outfits.

void WatchForHotspot::Describe(engine::Type<WatchForHotspot>& type) {
    type.Field("m_target", &WatchForHotspot::m_target);
}

void WatchForHotspot::OnEnable() {
    OnTargetChanged();
    Variables::Listen(m_target, *this, &WatchForHotspot::OnTargetChanged);
}

void WatchForHotspot::OnDisable() { Variables::StopListening(m_target, *this, &WatchForHotspot::OnTargetChanged); }

// An empty variable, or a target without a Hotspot, leaves the object where it is.
void WatchForHotspot::OnTargetChanged() {
    const auto variable = m_target.Variable();
    const engine::Ref<engine::SceneObject> target = variable ? variable->Value() : nullptr;
    if (const engine::Ref<Hotspot> hotspot = target ? target->GetComponent<Hotspot>() : nullptr)
        hotspot->InsertIntoHotspot(object());
}

void SetBaseTextureForDecorationState::Describe(engine::Type<SetBaseTextureForDecorationState>& type) {
    type.Field("m_material", &SetBaseTextureForDecorationState::m_material)
        .Field("m_memeBackgroundTexture", &SetBaseTextureForDecorationState::m_memeBackgroundTexture);
}

// The mode is read only here, so a change of mode while this is enabled shows at the next
// enabling.
void SetBaseTextureForDecorationState::OnEnable() {
    if (!m_material) return;
    using Quillstep::SelfieMode;
    const SelfieMode mode = Quillstep::selfieGlobals->currentSelfieMode;
    if (mode == SelfieMode::MakeAMeme || mode == SelfieMode::MakeAScene) {
        const auto background = m_memeBackgroundTexture.Variable();
        // Without a background variable the texture is set to null, so the material doesn't keep
        // the picture from an earlier mode.
        m_material->SetMainTexture(background ? background->Value() : nullptr);
    } else {
        m_material->SetMainTexture(CaptureSelfiePhoto::CapturedPhoto());
    }
}

void SelectAlternateImage::Describe(engine::Type<SelectAlternateImage>& type) {
    type.Field("m_alternateImage", &SelectAlternateImage::m_alternateImage);
}

// The setting is checked once, at creation, so a later toggle doesn't alter an image that already
// exists. Missing parts are logged even while alternate images are off, because those checks come
// first.
void SelectAlternateImage::OnCreate() {
    const engine::Ref<engine::Image> image = GetComponent<engine::Image>();
    if (!image) return Debug::LogError("Failed to find image component");
    if (!m_alternateImage) return Debug::LogError("No alternate image set");
    if (Quillstep::ARSaveUtility::Save().GetShowAlternateImages()) image->sprite = m_alternateImage;
}

void ToggleShowAltermateImages::Describe(engine::Type<ToggleShowAltermateImages>& type) {
    // Toggle is static, so the lambda takes the component instance that a registered method is
    // called with and ignores it.
    type.Method("Toggle", [](ToggleShowAltermateImages&) { Toggle(); });
}

// Flips the same flag that SelectAlternateImage reads when it is created.
void ToggleShowAltermateImages::Toggle() {
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    save.SetShowAlternateImages(!save.GetShowAlternateImages());
}

void OutfitPiecesInfo::Describe(engine::Type<OutfitPiecesInfo>& type) {
    type.Field("m_outfitPiece", &OutfitPiecesInfo::m_outfitPiece);
}

}  // namespace Selfie
