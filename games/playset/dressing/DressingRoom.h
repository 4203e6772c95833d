#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "games/playset/objects/Interfaces.h"
#include "games/playset/objects/SceneService.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/ui/Scrollbar.h"

namespace engine {
class Camera;
class SceneObject;
class Toggle;
}  // namespace engine

namespace Quillstep {
class PlayUISFX;
}

namespace Playset {

class Character;
class CharacterMetaDataWrapperScriptableObject;
class FerritObject;

/// The dressing room's screens: the line-up of characters, then one menu per thing a character can change.
enum class DressingRoomState {
    CHARACTER_LINEUP = 0,
    CHARACTER_COSTUME_SELECT = 1,
    CHARACTER_HAT_SELECT = 2,
    CHARACTER_LEFT_HAND_SELECT = 3,
    CHARACTER_RIGHT_HAND_SELECT = 4,
    CHARACTER_FACE_ITEM_SELECT = 5,
};
const char* StateName(DressingRoomState state);

/// The costumes one character can wear: templates of clothing props ("pim_chef").
class CharacterCostumes final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CharacterCostumes>& type);
    std::string CharacterName;
    std::vector<engine::Ref<engine::SceneObject>> CharacterCostumePrefabs;
};

class DressingRoomCostumes final : public engine::DataAsset {
public:
    static void Describe(engine::Type<DressingRoomCostumes>& type);
    /// The first entry for the character, compared ignoring case; none when there is none.
    engine::Ref<CharacterCostumes> For(const std::string& characterName) const;
    std::vector<engine::Ref<CharacterCostumes>> CharacterCostumesList;
};

/// One wearable: the name it is saved under, the prop itself, and the item that stands for it in a menu.
struct WearableNameToWearablePrefabElement {
    static void Describe(engine::Type<WearableNameToWearablePrefabElement>& type);
    std::string Name;
    engine::Ref<engine::SceneObject> Prefab;
    engine::Ref<engine::SceneObject> DressingRoomUIPrefab;
};

class WearableNameToWearablePrefabGroup final : public engine::DataAsset {
public:
    static void Describe(engine::Type<WearableNameToWearablePrefabGroup>& type);
    /// The wearable that a menu item ("CrownItem(Clone)") stands for; none when no element has that item.
    engine::Ref<FerritObject> FindAndSelectFerritObject(const engine::SceneObject& uiItem) const;
    std::vector<WearableNameToWearablePrefabElement> List;
};

/// Marks a playset object that is turned off while the dressing room is open.
class DisableOnDressingRoom final : public engine::Component {
public:
    static void Describe(engine::Type<DisableOnDressingRoom>&) {}

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The playset's button into the dressing room: loads the dressing room's scene beside the playset, once at a time.
class DressingRoomSceneActivator final : public Quillstep::ShellComponent {
public:
    static void Describe(engine::Type<DressingRoomSceneActivator>& type);
    static constexpr const char* kSceneName = "DressingRoom_Additive";

    void ActivateDressingRoomScene();
    /// The dressing room has come: the next press may load it again.
    static void ClearDressingRoomLoadingFlag();
    static bool Loading();

private:
    engine::Routine LoadDressingRoomScene();
};

/// A dressing-room item or line-up slot: tapped, it tells the dressing room what it stands for.
class DR_SelectButton final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<DR_SelectButton>& type);

    void Tap() override;
    void OverrideOwner(engine::Ref<FerritObject> newOwner) { m_owner = newOwner; }
    engine::Ref<FerritObject> Owner() const { return m_owner; }

private:
    void OnCreate() override;

    engine::Ref<FerritObject> m_owner;
    engine::Ref<Quillstep::PlayUISFX> m_sfxPlayer;  ///< May be absent.
};

/// The movable of dressing-room characters and items: it never moves, and answers with the standing point it was given.
class DR_TransformMovable final : public engine::Component, public IMovable {
public:
    static void Describe(engine::Type<DR_TransformMovable>& type);

    void SetStandingPoint(engine::Vec2 point) { m_copiedStandingPoint = point; }

    void MoveTo(engine::Vec2) override {}
    void OnDropped(bool) override {}
    void OnSelected() override {}
    void DetachFromAttachedPoint() override;
    void SetOwner(FerritObject& owner) override;
    void EnablePhysics(engine::Vec2) override {}
    void DisablePhysics() override {}
    void SelectDropTarget(IDropTarget*) override {}
    bool IsAttached() const override { return static_cast<bool>(m_attachedPoint); }
    engine::Ref<IDropTarget> AttachPoint() const override { return m_attachedPoint; }
    bool MoveBasedOnTouch() const override { return m_moveBasedOnTouch; }
    void SetMoveBasedOnTouch(bool on) override { m_moveBasedOnTouch = on; }
    bool ClampToScreenOverride() const override { return false; }
    engine::Vec2 GetHoldOffset() const override { return {}; }
    engine::Vec2 SetHoldOffset(engine::Vec2) override { return {}; }
    engine::Vec2 GetStandingPoint() const override { return m_copiedStandingPoint; }
    engine::Ref<StandableArea> GetStandableArea() const override { return nullptr; }
    engine::Ref<FerritObject> GetOwner() const override { return m_owner; }
    bool ReturnToStartPositionOnDrop() const override { return false; }
    void SetReturnToStartPositionOnDrop(bool) override {}

private:
    engine::Vec2 m_copiedStandingPoint;
    engine::Ref<IDropTarget> m_attachedPoint;  ///< Nothing sets it.
    engine::Ref<FerritObject> m_owner;
    bool m_moveBasedOnTouch = false;
};

/// One menu of the dressing room. The scene manager shows it with the chosen character when its state comes, hides it
/// when another does, and hands it every item tapped meanwhile.
class DressingRoomUI : public engine::Component {
public:
    static void Describe(engine::Type<DressingRoomUI>& type);

    virtual void ShowUI(engine::Ref<Character> character) = 0;
    virtual void HideUI() = 0;
    virtual void NotifySelection(FerritObject& selected) = 0;
    DressingRoomState RoomState() const { return m_dressingRoomState; }

protected:
    /// "HatSelectUIManager", for the menu's messages.
    std::string MenuName() const;
    /// Stands the character at the menu's show point.
    void PlaceAtShowPoint(Character& character) const;
    void ShowPanel(bool shown) const;
    /// The other character of the same name: the playset's, whose choices are kept.
    static engine::Ref<Character> PlaysetCounterpart(const Character& copy);

    DressingRoomState m_dressingRoomState = DressingRoomState::CHARACTER_LINEUP;
    engine::Ref<engine::Transform> m_characterShowPoint;
    engine::Ref<engine::Transform> m_spawnObjectParent;
    engine::Ref<engine::SceneObject> m_UIWrapper;
    std::vector<engine::Ref<engine::SceneObject>> m_spawnedObjects;
    engine::Ref<Character> m_cachedTargetDressingCharacter;
};

/// The dressing room, opened beside a running playset. It turns the playset's marked objects off, lines up a copy of
/// each playset character, and lets the child pick one and dress it through the menus; the menus mirror each choice
/// onto the playset character. Leaving destroys the copies and unloads the room; the playset comes back as it was.
class DressingRoomSceneManager final : public Quillstep::ShellComponent, public SceneService<DressingRoomSceneManager> {
public:
    static void Describe(engine::Type<DressingRoomSceneManager>& type);

    void NotifySelection(FerritObject& selected);
    void NotifyOfCharacterLineupSelected(bool on);
    void NotifyOfCostumeSelectSelected(bool on);
    void NotifyOfHatSelectSelected(bool on);
    void NotifyOfLeftSelectSelected(bool on);
    void NotifyOfRightSelectSelected(bool on);
    void NotifyOfFaceItemSelectSelected(bool on);
    void ReturnToPlayset();

    DressingRoomState State() const { return m_state; }
    engine::Ref<engine::SceneObject> RemoveBTN() const { return m_removeBTN; }
    engine::Ref<Character> SelectedCharacter() const { return m_currentlySelectedCharacter; }
    /// The copies that have finished joining the line-up, in line-up order.
    std::vector<engine::Ref<Character>> Copies() const;

private:
    struct CharacterToCharacterLineupChild {
        engine::Ref<Character> Character;
        engine::Ref<engine::SceneObject> LinkedCharacterLineupChild;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool HasLineupReferences(std::string_view step) const;
    void RegisterMenus();
    void UpdateState();
    void FocusUI(DressingRoomState state);
    void ShowCharacterLineupUI();
    void SpawnLineupCopy(const std::string& metadataName);
    engine::Routine CharacterInitialize(engine::Ref<engine::SceneObject> characterObject,
                                        engine::Ref<engine::SceneObject> slot);
    void PerformCharacterPositionUpdate();
    void NotifyOfCharacterSelected(engine::Ref<Character> character);
    void SwitchToMenu(bool on, DressingRoomState state);
    void DestroyJoiningCopies();

    engine::Ref<CharacterMetaDataWrapperScriptableObject> m_characterMetaDataWrapper;
    engine::Ref<engine::Camera> m_dressingRoomCamera;
    engine::Ref<engine::SceneObject> m_costumeHatSwapStateButtonWrapper;
    engine::Ref<engine::SceneObject> m_characterLineupPrefab;
    engine::Ref<engine::SceneObject> m_characterLineupParent;
    engine::Ref<engine::SceneObject> m_characterLineupWrapper;
    int m_amountOfDummyLineupChildrenPostCharacterSpawn = 1;
    engine::Ref<engine::Scrollbar> m_horizontalScrollbar;  ///< Scrolls the lineup; may be absent.
    engine::Ref<engine::Toggle> m_characterForceToggle;
    engine::Ref<engine::SceneObject> m_removeBTN;
    std::vector<engine::Ref<DressingRoomUI>> m_dressingRoomUIs;

    engine::Ref<engine::Camera> m_playsetCamera;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, bool>> m_playsetRootObjects;
    std::vector<engine::Ref<engine::SceneObject>> m_objectsToDestroy;
    std::vector<CharacterToCharacterLineupChild> m_copies;
    /// Copies made but not yet in the line-up: they go too if the room is left before they join it.
    std::vector<engine::Ref<engine::SceneObject>> m_joiningCopies;
    DressingRoomState m_state = DressingRoomState::CHARACTER_LINEUP;
    engine::Vec2 m_spawnPoint;
    bool m_hasSpawnedCharacters = false;
    engine::Ref<Character> m_currentlySelectedCharacter;
    std::map<DressingRoomState, engine::Ref<DressingRoomUI>> m_uiStatesToManager;
};

/// A row of a character's costumes on mannequins, spread to both sides of a spawn point.
class DressingRoomManager final : public engine::Component {
public:
    static void Describe(engine::Type<DressingRoomManager>& type);

    void SpawnMannequins(FerritObject& object);
    void DespawnMannequins();
    const std::vector<engine::Ref<engine::SceneObject>>& Mannequins() const { return m_spawnedMannequins; }

private:
    void OnCreate() override;
    /// Logs each missing scene reference; true when one is missing.
    bool ReportMissingReferences() const;

    engine::Ref<DressingRoomCostumes> m_dressingRoomCostumes;
    engine::Ref<engine::Transform> m_spawnPoint;
    float m_distanceBetweenMannequins = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_spawnedMannequins;
    float m_currentDistanceBetweenMannequins = 0;
};

}  // namespace Playset
