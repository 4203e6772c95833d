#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Quillstep {
class GuidTable;
}

namespace Selfie {

class ActiveAccessoryManager;
class AccessoryData;
class TutorialController_AccessoryCrafting;
class UnlockIconTable;

/// How the trays treat an item by its unlock state, and how wide its button grows.
namespace TrayRules {
/// The button state of an item, or none for an item that the tray leaves out (locked).
std::optional<bool> IsNewItem(Quillstep::ItemUnlockStates state);
/// A button's minimum width, grown to fit a picture of `picture` pixels at its minimum height; never made smaller.
float FittedMinimumWidth(engine::Vec2 picture, float minimumWidth, float minimumHeight);
}  // namespace TrayRules

/// A sticker that is a whole object, such as a scene character: its picture in the tray, and its scale once placed.
class StickerPrefab final : public engine::Component {
public:
    static void Describe(engine::Type<StickerPrefab>& type);

    engine::Ref<engine::Sprite> Thumbnail;
    engine::Vec3 DefaultStickerScale{1, 1, 1};
};

/// A button of the sticker tray. A finger that leaves it still pressed pulls the chosen sticker out onto the
/// picture, with its own copies of the sticker's variables; a sticker that holds a whole object (a scene character)
/// gets that object in its slot.
class SpawnStickerPrefab final : public engine::Component, public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<SpawnStickerPrefab>& type);

    /// Points the tutorial finger at a placed character's face spot, and plays the face-swap tutorial.
    void PlayFaceSpotTutorial(engine::Vec3 worldPosition);

    engine::Ref<engine::SceneObject> m_stickerPrefabV2;
    engine::Ref<engine::Transform> m_prefabInstanceParent;  ///< Absent: stickers go to the scene's root.
    Variables::SpriteField m_stickerSprite;                 ///< The sticker picked; cleared after each drag.
    engine::Ref<Variables::SpriteVariable> m_stickerVariable;
    Variables::PrefabField m_stickerSubPrefab;
    engine::Ref<Variables::PrefabVariable> m_prefabVariable;
    engine::Ref<Variables::GameObjectVariable> m_prefabInstance;  ///< May be absent.
    engine::Ref<TutorialController_AccessoryCrafting> m_tutorialController;
    engine::Ref<BrandtoAnalyticKeyword> m_brandToAnalyticKeywoardScriptableObject;
    AnalyticBuilder::SubGameMode m_stickerType = AnalyticBuilder::SubGameMode::DEFAULT;
    engine::Ref<engine::RectTransform> m_pointerFinger;
    /// Films the placed stickers, for a tray on an overlay canvas, whose presses have no camera.
    engine::Ref<engine::Camera> m_stickerCamera;

private:
    void OnEnable() override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    engine::Ref<engine::Camera> PressCamera(const engine::PointerEvent& event) const;
    /// Puts the whole-object sticker into the slot; true when it is a scene character.
    bool FillSlot(engine::SceneObject& sticker, engine::Transform& slot);

    int m_stickerPosition = 0;  ///< The next sticker's sorting order, from the last enabling.
};

/// A button of the decoration tray: a finger that leaves it still pressed places the chosen decoration.
class SpawnDecorationPrefab final : public engine::Component, public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<SpawnDecorationPrefab>& type);

    Variables::PrefabField m_decorationPrefab;  ///< The decoration picked; cleared after each drag.
    engine::Ref<engine::Transform> m_prefabInstanceParent;
    engine::Ref<Variables::GameObjectVariable> m_prefabInstance;

private:
    void OnPointerExit(const engine::PointerEvent& event) override;
};

/// Whether a finger or the mouse still holds the pointer that left a tray button: then the item is being dragged out.
bool DraggingOutOfTray();

/// Makes a sticker button for each offered sticker of the list, a picture or a whole object, under `parent`.
class SpawnStickersWithGuids final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnStickersWithGuids>& type);

    engine::GraphValue<std::vector<std::string>> guids;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> assetLookupTable;
    engine::GraphValue<engine::Ref<engine::SceneObject>> buttonPrefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> stickerVariable;
    engine::GraphValue<engine::Ref<Variables::PrefabVariable>> prefabVariable;
    engine::GraphValue<engine::Ref<Variables::GameStateVariable>> buttonStateVariable;
    engine::GraphValue<engine::Ref<Variables::GameState>> unselected, unselectedAndNew;

private:
    void OnExecute() override;
};

/// Makes a decoration button for each offered decoration template of the list that has a tray icon.
class SpawnDecorationsWithGuids final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnDecorationsWithGuids>& type);

    engine::GraphValue<std::vector<std::string>> guids;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> assetLookupTable;
    engine::GraphValue<engine::Ref<UnlockIconTable>> iconLookupTable;
    engine::GraphValue<engine::Ref<engine::SceneObject>> buttonPrefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> decorationVariable;
    engine::GraphValue<engine::Ref<Variables::PrefabVariable>> decorationPrefabVariable;
    engine::GraphValue<engine::Ref<Variables::GameStateVariable>> buttonStateVariable;
    engine::GraphValue<engine::Ref<Variables::GameState>> unselected, unselectedAndNew;

private:
    void OnExecute() override;
};

/// One GUID puts that accessory on at once; a list makes the accessory tray's buttons.
class SpawnAccesoriesWithGuids final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnAccesoriesWithGuids>& type);

    engine::GraphValue<std::vector<std::string>> guids;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<engine::Ref<engine::SceneObject>> buttonPrefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::GameState>> unselected, unselectedAndNew;
    engine::GraphValue<engine::Ref<engine::SceneObject>> accessoryPanel;
    engine::GraphValue<bool> DoPlayTutorial;                    ///< Written.
    engine::GraphValue<engine::Ref<AccessoryData>> OneOffData;  ///< Written.
    engine::GraphValue<engine::Ref<ActiveAccessoryManager>> AccessoryManager;
    engine::GraphValue<bool> SelectFirst;

private:
    void OnExecute() override;
    void WearAtOnce(const std::string& guid);
    void MakeButtons(const std::vector<std::string>& list);
};

}  // namespace Selfie
