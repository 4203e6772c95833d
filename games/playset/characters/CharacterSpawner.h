#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "games/playset/objects/Interfaces.h"
#include "games/playset/objects/SceneService.h"
#include "platform/core/Callback.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class Button;
class Camera;
class Image;
class ScrollView;
class Sprite;
}  // namespace engine

namespace Playset {

class Character;
class CharacterAttachPoint;
class CharacterSpawnerUIManager;

/// Where a character's template lies in its bundle, and the template itself for an app without bundles.
struct CharacterSpawnData {
    static void Describe(engine::Type<CharacterSpawnData>& type);
    engine::Ref<engine::SceneObject> CharacterPrefab;
    std::string characterPrefabAssetPath;
};

/// One character that can be brought into a playset.
class CharacterMetaDataScriptableObject final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CharacterMetaDataScriptableObject>& type);
    std::string CharacterName;  ///< Matched without regard to letter case.
    CharacterSpawnData SpawnData;
    engine::Ref<engine::Sprite> FaceSprite;
    std::string CharacterFaceSpriteFilePath;
};

/// Every character that can be brought in, in the order of the panel's bubbles.
class CharacterMetaDataWrapperScriptableObject final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CharacterMetaDataWrapperScriptableObject>& type);
    /// The entry of that name, compared in lower case; absent when there is none.
    engine::Ref<CharacterMetaDataScriptableObject> Find(const std::string& name) const;
    /// Its entries have gone with their bundle: the scene that uses it is being left.
    bool IsGoing() const;
    std::vector<engine::Ref<CharacterMetaDataScriptableObject>> MetaDataList;
};

/// "vlmo_ferrit_char_pim" for "Pim".
std::string CharacterBundleName(const std::string& name);
std::string Lower(std::string text);

/// Makes a character by name at a point, from its own bundle (or its template, without bundles).
class CharacterSpawnerManager final : public Quillstep::ShellComponent, public SceneService<CharacterSpawnerManager> {
public:
    static void Describe(engine::Type<CharacterSpawnerManager>& type);

    using ObjectSpawnedCallback = engine::Callback<engine::SceneObject&>;
    /// `spawned` gets the copy; nothing is made without it. `failed`, when given, hears of a load that gave nothing.
    void TrySpawnCharacter(const std::string& name, engine::Vec2 position, ObjectSpawnedCallback spawned,
                           engine::Callback<> failed = {});
    static engine::SceneObject& SpawnAsset(const engine::SceneObject& prefab, engine::Vec2 position);

    engine::Ref<CharacterMetaDataWrapperScriptableObject> m_characterMetaData;

private:
    void OnCreate() override { Claim(*this, "CharacterSpawnerManager"); }
    void OnDestroy() override { Release(*this); }
    engine::Routine TrySpawnCharacterCoroutine(std::string bundle, std::string path, engine::Vec2 position,
                                               ObjectSpawnedCallback spawned, engine::Callback<> failed);
};

/// Makes one named character at its own place as the scene begins, and may seat it.
class SpawnCharacterOnStart final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnCharacterOnStart>& type);

    std::string characterNameToSpawn;
    engine::Ref<CharacterAttachPoint> m_characterObjectAttachPointOnSpawn;

private:
    void OnStart() override;
    void OnSpawned(engine::SceneObject& copy);
    engine::Routine SeatNextFrame(engine::Ref<Character> character);
};

/// What a bubble shows and brings in.
struct CharacterSpawnBubbleData {
    std::string FaceSpriteFilePath;
    engine::Ref<engine::Sprite> FaceSprite;
    std::string CharacterName;
};

/// A bubble of the character-select panel: pressed, its character comes in at the centre of the screen, under the
/// nearest finger.
class CharacterSpawnBubble final : public Quillstep::ShellComponent {
public:
    static void Describe(engine::Type<CharacterSpawnBubble>& type);

    void Init();
    void SpawnCharacter(engine::Vec2 position);
    void OnButtonPressed();

    engine::Ref<CharacterSpawnerUIManager> Manager;
    engine::Ref<engine::Camera> Camera;
    CharacterSpawnBubbleData Data;

private:
    void OnObjectSpawned(engine::SceneObject& copy);
    void OnSpawnFailed();
    engine::Routine LoadFaceSprite();

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_image;
    bool m_canFunction = true;
};

/// The character-select panel: a bubble for every listed character that is not in the scene.
class CharacterSpawnerUIManager final : public Quillstep::ShellComponent,
                                        public SceneService<CharacterSpawnerUIManager> {
public:
    static void Describe(engine::Type<CharacterSpawnerUIManager>& type);

    void ToggleCharacterSelectPanel();
    void NotifyOfCharacterSpawned(CharacterSpawnBubble& bubble);
    void NotifyOfCharacterSpawned(const std::string& name);
    /// Takes out the bubble of every character that the scene lists.
    void NotifyOfCharacterSpawned();
    /// The bubble comes back after `framesToWait` + 1 frames.
    void NotifyOnCharacterDespawned(const std::string& name, int framesToWait);
    void NotifyOnCharacterDespawned(const std::string& name);
    /// Makes a bubble for every listed character that the scene does not hold, whether or not it has one already.
    void NotifyOnCharacterDespawned();
    bool BubbleUIPanelOpen() const { return m_toggledCharacterSelectPanel; }
    /// Open and in view: the dressing room hides an open panel with the rest of the playset.
    bool BubbleUIPanelShown() const;
    const std::vector<engine::Ref<CharacterSpawnBubble>>& Bubbles() const { return m_createdSpawnBubbles; }

private:
    void OnCreate() override;
    void OnDestroy() override { Release(*this); }
    void OnUpdate() override;
    void CreateMissingBubbles();
    static bool InScene(const std::string& name);
    void CreateBubble(const std::string& name);
    bool CanPreformFunctions() const;
    engine::Routine ReturnBubbleLater(std::string name, int framesToWait);
    void ShowToggleSprite(const engine::Ref<engine::Sprite>& sprite);

    engine::Ref<CharacterMetaDataWrapperScriptableObject> m_characterMetaDataWrapper;
    engine::Ref<engine::SceneObject> m_characterBubblePrefab;
    engine::Ref<engine::SceneObject> m_visualUIWrapper;
    engine::Ref<engine::Transform> m_bubbleUIPanel;
    engine::Ref<engine::ScrollView> m_parentScrollRect;  ///< May be absent: a panel that does not scroll.
    engine::Ref<engine::Sprite> m_closedFaceButtonSprite, m_openFaceButtonSprite;
    engine::Ref<engine::Image> m_characterSelecButtonImage;
    std::vector<engine::Ref<CharacterSpawnBubble>> m_createdSpawnBubbles;
    bool m_toggledCharacterSelectPanel = false;
    engine::Ref<engine::Camera> m_camera;
};

/// Sends a character back to the panel: its worn props are saved, what it holds is let go, its wearables go with it,
/// it leaves the scene, and its bubble comes back a frame later.
void SendBackToPanel(Character& character, CharacterSpawnerUIManager& panel);

/// While the panel is open, a tap on the character sends it away: its worn props are saved, what it holds is let go,
/// its wearables go with it, and its bubble comes back.
class DestroyOnTapCharacterSelect final : public Quillstep::ShellComponent, public ITappable {
public:
    static void Describe(engine::Type<DestroyOnTapCharacterSelect>& type);
    void Tap() override;

    engine::Ref<engine::AudioClip> m_removeFromSceneSFX;

private:
    void OnCreate() override;

    engine::Ref<Character> m_character;
};

}  // namespace Playset
