#pragma once

#include <string>
#include <vector>

#include "frameworks/variables/states/StateManager.h"
#include "frameworks/variables/values/Types.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace engine {
class Button;
class Camera;
class Material;
}  // namespace engine

namespace Selfie {

/// A tray item's button that acts as one of a set of radio buttons: a click selects its item and returns the item
/// selected before to unselected. Each item holds its own copy of the state variable.
class SetAccessoryStateOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<SetAccessoryStateOnClick>& type);

    engine::Ref<Variables::GameStateVariable> m_stateVariable;
    engine::Ref<Variables::GameState> m_unselected;
    engine::Ref<Variables::GameState> m_selected;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Select();

    engine::Ref<engine::Button> m_button;
};

/// An accessory in the camera's view whose slots each show one of their items; a tap on a slot's collider shows its
/// next item, round and round.
class SlottedAccessory final : public engine::Component {
public:
    struct Slot {
        static void Describe(engine::Type<Slot>& type);
        std::string name;
        std::vector<engine::Ref<engine::SceneObject>> items;  ///< The alternatives.
        int selected = 0;                                     ///< The item shown.
    };

    static void Describe(engine::Type<SlottedAccessory>& type);

    const std::vector<Slot>& Slots() const { return m_slots; }
    /// Raised after any slot of any slotted accessory changes; lasts for the launch.
    static engine::Event<>& OnClicked();
    /// Shows the slot's next item.
    void Advance(int slotIndex);

    std::vector<Slot> m_slots;
    engine::Ref<engine::Camera> m_midgroundCam;  ///< Found in the scene's shared objects.

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// Shows, of its items, the one that a slotted accessory shows in one of its slots, found by the shared object's name.
class MimicSlottedAccessory final : public engine::Component {
public:
    static void Describe(engine::Type<MimicSlottedAccessory>& type);

    void UpdateSlot();

    int index = 0;                                        ///< The slot mirrored.
    std::vector<engine::Ref<engine::SceneObject>> items;  ///< One for each choice of that slot.
    std::string objectName;  ///< A shared object whose first child carries the slotted accessory.

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<SlottedAccessory> accessory;
};

/// Marks a collider of a slotted accessory: a tap on it cycles the slot at `slotIndex`.
class SlottedAccessoryCollider final : public engine::Component {
public:
    static void Describe(engine::Type<SlottedAccessoryCollider>& type);
    int slotIndex = 0;
};

/// Puts a copy of the chosen accessory on the dress-up character, at the place its state maps to.
class PlaceAccessoryOnWrenna final : public engine::Component {
public:
    static void Describe(engine::Type<PlaceAccessoryOnWrenna>& type);

    /// The render layer of the worn copy.
    static constexpr int kWornLayer = 10;

    engine::Ref<engine::SceneObject> worn() const { return m_instance; }

    Variables::GameObjectField m_accessoryInstance;
    Variables::GameStateField m_selectedAccessory;
    engine::Ref<Variables::GameStateToGameObject> m_lookupTable;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAccessoryChanged();

    engine::Ref<engine::SceneObject> m_instance;  ///< Lives until the next accessory replaces it.
};

/// A companion that wears its own copy of each accessory the child chooses.
class PoseWithCharacterMimic final : public engine::Component {
public:
    struct AccessoryMimic {
        static void Describe(engine::Type<AccessoryMimic>& type);
        std::string name;
        Variables::GameStateReference targetAccessory;
        engine::Ref<engine::SceneObject> targetMimicAccessory;
    };

    static void Describe(engine::Type<PoseWithCharacterMimic>& type);

    Variables::GameStateField m_currentState;
    std::vector<AccessoryMimic> m_mimicAccessories;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged();
};

/// A press takes the selected accessory off.
class RemoveAccessoryOnTouch final : public engine::Component,
                                     public engine::PointerDownHandler,
                                     public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<RemoveAccessoryOnTouch>& type);

    Variables::GameStateField m_selectedAccessory;

private:
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override {}
};

/// The dress-up character slides sideways under the finger, within its range, keeping where it was grabbed.
class SlideWrennaOnscreen final : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<SlideWrennaOnscreen>& type);

    float m_min = 0;  ///< The local x range.
    float m_max = 0;

private:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent&) override { m_offset = {}; }
    std::optional<engine::Vec3> PointInParent(const engine::PointerEvent& event) const;

    engine::Vec3 m_offset;  ///< Zero outside a drag.
};

/// Puts its object into the hotspot that a variable names.
class WatchForHotspot final : public engine::Component {
public:
    static void Describe(engine::Type<WatchForHotspot>& type);

    Variables::GameObjectField m_target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTargetChanged();
};

/// The decoration view's picture: the chosen background in the meme and scene modes, the last selfie otherwise.
class SetBaseTextureForDecorationState final : public engine::Component {
public:
    static void Describe(engine::Type<SetBaseTextureForDecorationState>& type);

    engine::Ref<engine::Material> m_material;
    Variables::Texture2DField m_memeBackgroundTexture;

private:
    void OnEnable() override;
};

/// Shows another picture on its image while the app is set to show alternate pictures.
class SelectAlternateImage final : public engine::Component {
public:
    static void Describe(engine::Type<SelectAlternateImage>& type);

    engine::Ref<engine::Sprite> m_alternateImage;

private:
    void OnCreate() override;
};

/// Switches the alternate pictures on or off, for this run of the app only.
class ToggleShowAltermateImages final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleShowAltermateImages>& type);
    static void Toggle();
};

/// The piece of an outfit that an object is.
class OutfitPiecesInfo final : public engine::Component {
public:
    enum class OutfitPieces : std::int32_t { HEADWEAR = 0, EYEWEAR = 1, TOP = 2, SKIRT = 3, SHOES = 4 };
    static void Describe(engine::Type<OutfitPiecesInfo>& type);

    OutfitPieces OutfitPiece() const { return m_outfitPiece; }

    OutfitPieces m_outfitPiece = OutfitPieces::HEADWEAR;
};

}  // namespace Selfie
