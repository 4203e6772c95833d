/*
 * Brings characters into the playset and sends them back to a selection panel. The panel makes a
 * bubble for a listed character that is absent; pressing it asks the spawner manager for a clone,
 * which comes from a bundle through a routine or straight from the metadata. The bubble then
 * initialises the clone, has the input handler select it and goes away. The way back saves the
 * worn props, destroys the character and has the panel make a new bubble some frames later. Names
 * are matched in lower case, and the scene object querier tells who is present.
 */
#include "games/playset/characters/CharacterSpawner.h"

#include <algorithm>

#include "frameworks/appshell/analytics/FerritAnalytics.h"
#include "frameworks/appshell/audio/UiAudio.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterSavedPropSwapper.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace Playset {
namespace {

constexpr const char* kCharacterBundlePrefix = "vlmo_ferrit_char_";
constexpr const char* kCharacterSelectButton = "Character-select";

// Opens a log message with the class and the step in brackets; callers append their text directly,
// as the space is included.
std::string Head(std::string_view className, std::string_view step) {
    return fmt::format("[{}][{}]: ", FullTypeName(className), step);
}

// Every mode but BUNDLES_NONE takes the bundle path.
bool UsesBundles(const Quillstep::App& app) { return app.bundleMode != Quillstep::BundleLoadingMode::BUNDLES_NONE; }

}  // namespace

std::string Lower(std::string text) {
    // tolower must not be given a negative value, which a plain char outside ASCII can be; hence
    // the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "Pim" and "PIM" both give "vlmo_ferrit_char_pim".
std::string CharacterBundleName(const std::string& name) { return kCharacterBundlePrefix + Lower(name); }

void CharacterSpawnData::Describe(engine::Type<CharacterSpawnData>& type) {
    type.Field("CharacterPrefab", &CharacterSpawnData::CharacterPrefab)
        .Field("characterPrefabAssetPath", &CharacterSpawnData::characterPrefabAssetPath);
}

void CharacterMetaDataScriptableObject::Describe(engine::Type<CharacterMetaDataScriptableObject>& type) {
    type.Field("CharacterName", &CharacterMetaDataScriptableObject::CharacterName)
        .Field("SpawnData", &CharacterMetaDataScriptableObject::SpawnData)
        .Field("FaceSprite", &CharacterMetaDataScriptableObject::FaceSprite)
        .Field("CharacterFaceSpriteFilePath", &CharacterMetaDataScriptableObject::CharacterFaceSpriteFilePath);
}

void CharacterMetaDataWrapperScriptableObject::Describe(engine::Type<CharacterMetaDataWrapperScriptableObject>& type) {
    type.Field("MetaDataList", &CharacterMetaDataWrapperScriptableObject::MetaDataList);
}

bool CharacterMetaDataWrapperScriptableObject::IsGoing() const {
    // One empty reference is enough for true; an empty list gives false.
    return std::any_of(MetaDataList.begin(), MetaDataList.end(), [](const auto& entry) { return !entry; });
}

engine::Ref<CharacterMetaDataScriptableObject> CharacterMetaDataWrapperScriptableObject::Find(
    const std::string& name) const {
    // The wanted name is lowered once and each entry's name as it is met, so "PIM" finds "Pim"; of
    // two equal names the first wins.
    const std::string wanted = Lower(name);
    for (const engine::Ref<CharacterMetaDataScriptableObject>& entry : MetaDataList) {
        if (entry && Lower(entry->CharacterName) == wanted) return entry;
    }
    return nullptr;
}

void CharacterSpawnerManager::Describe(engine::Type<CharacterSpawnerManager>& type) {
    type.Base<Quillstep::ShellComponent>().Field("m_characterMetaData", &CharacterSpawnerManager::m_characterMetaData);
}

engine::SceneObject& CharacterSpawnerManager::SpawnAsset(const engine::SceneObject& prefab, engine::Vec2 position) {
    // Only x and y come from the caller: the clone is placed at depth 0 and without rotation.
    return engine::Clone(prefab, engine::Placement{.position = position.WithZ(0), .rotation = engine::Quat::Identity});
}

// `spawned` may run before this returns, without bundles, or frames later, with them, so a caller
// must be ready for both.
void CharacterSpawnerManager::TrySpawnCharacter(const std::string& name, engine::Vec2 position,
                                                ObjectSpawnedCallback spawned, engine::Callback<> failed) {
    const engine::Ref<CharacterMetaDataScriptableObject> entry =
        m_characterMetaData ? m_characterMetaData->Find(name) : nullptr;
    if (UsesBundles(Shell())) {
        if (!entry) {
            engine::Log::Error("{}Could not find a character with the name {}",
                               Head("CharacterSpawnerManager", "TrySpawnCharacterCoroutine"),
                               engine::Strings::Excerpt(Lower(name)));
            failed();
            return;
        }
        // The bundle is named after the requested name, while the path comes from the metadata
        // entry, whose CharacterPrefab is not read with bundles.
        StartRoutine(TrySpawnCharacterCoroutine(CharacterBundleName(name), entry->SpawnData.characterPrefabAssetPath,
                                                position, spawned, failed));
        return;
    }
    // Without bundles the metadata must hold the prefab itself, and nothing is cloned when there
    // is no callback to receive it.
    if (spawned && entry && entry->SpawnData.CharacterPrefab)
        spawned(SpawnAsset(*entry->SpawnData.CharacterPrefab, position));
}

// Strings and callbacks are taken by value, since the routine goes on after TrySpawnCharacter has
// returned and its temporaries are gone.
engine::Routine CharacterSpawnerManager::TrySpawnCharacterCoroutine(std::string bundle, std::string path,
                                                                    engine::Vec2 position,
                                                                    ObjectSpawnedCallback spawned,
                                                                    engine::Callback<> failed) {
    auto request = Quillstep::BundleManager::Instance(Shell()).LoadAssetAsync<engine::SceneObject>(bundle, path);
    co_await engine::Until([request] { return request->IsDone(); });
    // Puts the clone at least one frame after the load was seen to finish.
    co_await engine::NextFrame();
    if (!request->Asset) {
        engine::Log::Error("{}Could not find an asset with the name \"{}\" in the bundle {}",
                           Head("CharacterSpawnerManager", "TrySpawnCharacterCoroutine"),
                           engine::Strings::Excerpt(path), engine::Strings::Excerpt(bundle));
        failed();
        co_return;
    }
    if (spawned) spawned(SpawnAsset(*request->Asset, position));
}

void SpawnCharacterOnStart::Describe(engine::Type<SpawnCharacterOnStart>& type) {
    type.Field("characterNameToSpawn", &SpawnCharacterOnStart::characterNameToSpawn)
        .Field("m_characterObjectAttachPointOnSpawn", &SpawnCharacterOnStart::m_characterObjectAttachPointOnSpawn);
}

void SpawnCharacterOnStart::OnStart() {
    // This object's own x and y are the spawning point; without a spawner manager in the scene
    // nothing happens.
    if (const engine::Ref<CharacterSpawnerManager> spawner = CharacterSpawnerManager::Instance())
        spawner->TrySpawnCharacter(characterNameToSpawn, transform().position().xy(),
                                   {this, &SpawnCharacterOnStart::OnSpawned});
}

void SpawnCharacterOnStart::OnSpawned(engine::SceneObject& copy) {
    const engine::Ref<Character> character = copy.GetComponent<Character>();
    if (!character) return;
    // Initialised whether or not there is a seat; the seating follows a frame later, in a routine.
    character->Initialize(false);
    if (m_characterObjectAttachPointOnSpawn) StartRoutine(SeatNextFrame(character));
}

engine::Routine SpawnCharacterOnStart::SeatNextFrame(engine::Ref<Character> character) {
    co_await engine::NextFrame();
    // Character, movable script and seat are tested after the wait, because any of them may have
    // gone during that frame.
    if (character && character->MovableScript() && m_characterObjectAttachPointOnSpawn)
        character->MovableScript()->SelectDropTarget(m_characterObjectAttachPointOnSpawn.Get());
}

void CharacterSpawnBubble::Describe(engine::Type<CharacterSpawnBubble>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_image", &CharacterSpawnBubble::m_image)
        .Method("OnButtonPressed", &CharacterSpawnBubble::OnButtonPressed);
}

void CharacterSpawnBubble::Init() {
    constexpr std::string_view kClass = "CharacterSpawnBubble";
    m_button = GetComponent<engine::Button>();
    // Falls back to the first child's image; deeper or later children are not searched.
    if (!m_image && transform().ChildCount() > 0) m_image = transform().Child(0).object().GetComponent<engine::Image>();
    // Returns void, so `return fail(...)` logs, marks the bubble as unusable and leaves Init
    // before the face is loaded.
    auto fail = [&](const std::string& text) {
        engine::Log::Error("{}{}", Head(kClass, "Init"), text);
        m_canFunction = false;
    };
    if (!m_button) return fail("ERROR: Cannot find component of type Button. Please add one!");
    // The handler is added before the remaining checks, so a bubble that fails one of them still
    // answers a press with an error in the log.
    m_button->onClick.Add(this, &CharacterSpawnBubble::OnButtonPressed);
    if (!m_image) return fail("ERROR: Cannot find component of type Image. Please add one!");
    if (!Manager) return fail("ERROR: Manager is null! Cannot spawn character!");
    if (!Camera) return fail("ERROR: Camera is null! Cannot spawn character!");
    StartRoutine(LoadFaceSprite());
}

engine::Routine CharacterSpawnBubble::LoadFaceSprite() {
    // Without bundles this runs through without waiting and shows the sprite that came with the
    // metadata.
    if (UsesBundles(Shell())) {
        const std::string bundle = CharacterBundleName(Data.CharacterName);
        auto request =
            Quillstep::BundleManager::Instance(Shell()).LoadAssetAsync<engine::Sprite>(bundle, Data.FaceSpriteFilePath);
        co_await engine::Until([request] { return request->IsDone(); });
        if (!request->Asset) {
            engine::Log::Error("{}Could not find an asset with the name \"{}\" in the bundle {}",
                               Head("CharacterSpawnBubble", "LoadFaceSprite"),
                               engine::Strings::Excerpt(Data.FaceSpriteFilePath), engine::Strings::Excerpt(bundle));
            co_return;
        }
        Data.FaceSprite = request->Asset;
    }
    // The image is tested again, since it may have gone during the load.
    if (m_image) m_image->sprite = Data.FaceSprite;
}

void CharacterSpawnBubble::OnButtonPressed() {
    // The playset is being left, and its bundles with it: nobody comes in now.
    if (const engine::Ref<Quillstep::LoadingScreenSingleton> loading =
            Quillstep::LoadingScreenSingleton::Instance(Shell());
        loading && loading->IsChanging())
        return;
    // Past this check Init has found the button, the manager and the camera, which is why the
    // lines below use them untested.
    if (!m_canFunction) {
        engine::Log::Error("{}Something went wrong on init, cannot handle button press!",
                           Head("CharacterSpawnBubble", "OnButtonPressed"));
        return;
    }
    // On a screen of 1920 by 1080 this is the point 960, 540, which is then turned into world
    // units and cut to x and y.
    const engine::Vec2 centre = engine::Screen::Size() * 0.5f;
    SpawnCharacter(Camera->ScreenToWorldPoint(centre.WithZ(0)).xy());
    m_button->SetInteractable(false);
}

void CharacterSpawnBubble::SpawnCharacter(engine::Vec2 position) {
    if (const engine::Ref<CharacterSpawnerManager> spawner = CharacterSpawnerManager::Instance()) {
        spawner->TrySpawnCharacter(Data.CharacterName, position, {this, &CharacterSpawnBubble::OnObjectSpawned},
                                   {this, &CharacterSpawnBubble::OnSpawnFailed});
    }
    // Counts the request and not the arrival: it is sent even without a spawner, or while the
    // bundle still loads.
    Quillstep::FerritAnalytics::SendCharacterAnalytic(Shell(), Data.CharacterName);
}

void CharacterSpawnBubble::OnSpawnFailed() {
    // A character that did not come leaves its bubble to be pressed again.
    if (m_button) m_button->SetInteractable(true);
}

void CharacterSpawnBubble::OnObjectSpawned(engine::SceneObject& copy) {
    if (Manager) Manager->NotifyOfCharacterSpawned(*this);
    if (const engine::Ref<FerritObject> character = copy.GetComponent<FerritObject>()) {
        character->Initialize(false);
        if (const engine::Ref<IMovable> movable = character->MovableScript()) {
            // Touch movement is held off while the input handler selects the character, and comes
            // back on even when there is no handler.
            movable->SetMoveBasedOnTouch(false);
            if (const engine::Ref<InputHandler> input = InputHandler::Instance())
                input->SelectFerritObject(character.Get());
            movable->SetMoveBasedOnTouch(true);
        }
    }
    engine::Destroy(object());
}

void CharacterSpawnerUIManager::Describe(engine::Type<CharacterSpawnerUIManager>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_characterMetaDataWrapper", &CharacterSpawnerUIManager::m_characterMetaDataWrapper)
        .Field("m_characterBubblePrefab", &CharacterSpawnerUIManager::m_characterBubblePrefab)
        .Field("m_visualUIWrapper", &CharacterSpawnerUIManager::m_visualUIWrapper)
        .Field("m_bubbleUIPanel", &CharacterSpawnerUIManager::m_bubbleUIPanel)
        .Field("m_parentScrollRect", &CharacterSpawnerUIManager::m_parentScrollRect)
        .Field("m_closedFaceButtonSprite", &CharacterSpawnerUIManager::m_closedFaceButtonSprite)
        .Field("m_openFaceButtonSprite", &CharacterSpawnerUIManager::m_openFaceButtonSprite)
        .Field("m_characterSelecButtonImage", &CharacterSpawnerUIManager::m_characterSelecButtonImage)
        .Method("ToggleCharacterSelectPanel", &CharacterSpawnerUIManager::ToggleCharacterSelectPanel)
        .Method("NotifyOfCharacterSpawned", static_cast<void (CharacterSpawnerUIManager::*)()>(
                                                &CharacterSpawnerUIManager::NotifyOfCharacterSpawned))
        .Method("NotifyOnCharacterDespawned", static_cast<void (CharacterSpawnerUIManager::*)()>(
                                                  &CharacterSpawnerUIManager::NotifyOnCharacterDespawned));
}

void CharacterSpawnerUIManager::OnCreate() {
    if (!Claim(*this, "CharacterSpawnerUIManager")) return;
    // The main camera is looked up once here and handed to the bubbles, whose Init refuses to work
    // without one.
    m_camera = engine::Camera::Main();
}

void CharacterSpawnerUIManager::OnUpdate() {
    // A character carried over the panel must not drag its list along. The touches are read in the handler's order,
    // and one that holds no character leaves the list as it is for this frame.
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    if (!input || !m_parentScrollRect) return;
    bool carriesCharacter = false;
    for (const engine::Ref<FerritObject>& held : input->HeldByEachTouch()) {
        // With touches holding Pim and then a lamp, Pim switches the list off and the lamp ends
        // the pass, so it stays off; with the lamp first, the list is not touched at all.
        if (!held || !held->IsCharacter) return;
        carriesCharacter = true;
        m_parentScrollRect->SetEnabled(false);
    }
    // Reached when all touches hold characters, or when there are no touches, which switches the
    // list back on.
    m_parentScrollRect->SetEnabled(!carriesCharacter);
}

bool CharacterSpawnerUIManager::CanPreformFunctions() const {
    // Without the querier InScene answers false for everybody, and characters already in the
    // playset would be given bubbles.
    if (SceneObjectQuerier::Instance()) return true;
    engine::Log::Error("{}No instance of {} detected! Cannot spawn bubbles!",
                       Head("CharacterSpawnerUIManager", "CanPreformFunctions"), FullTypeName("SceneObjectQuerier"));
    return false;
}

void CharacterSpawnerUIManager::ShowToggleSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (m_characterSelecButtonImage) m_characterSelecButtonImage->sprite = sprite;
}

bool CharacterSpawnerUIManager::BubbleUIPanelShown() const {
    // The flag alone is not enough, as the wrapper can also be hidden from outside this class;
    // with no wrapper the flag decides.
    return m_toggledCharacterSelectPanel && (!m_visualUIWrapper || m_visualUIWrapper->IsActive());
}

// The flag still holds the old state in both branches and is flipped last. Only opening is sent to
// analytics and fills in bubbles.
void CharacterSpawnerUIManager::ToggleCharacterSelectPanel() {
    if (m_toggledCharacterSelectPanel) {
        if (m_visualUIWrapper) m_visualUIWrapper->SetActive(false);
        ShowToggleSprite(m_closedFaceButtonSprite);
    } else {
        if (m_visualUIWrapper) m_visualUIWrapper->SetActive(true);
        CreateMissingBubbles();
        Quillstep::FerritAnalytics::SendButtonAnalytic(Shell(), kCharacterSelectButton);
        ShowToggleSprite(m_openFaceButtonSprite);
    }
    m_toggledCharacterSelectPanel = !m_toggledCharacterSelectPanel;
}

void CharacterSpawnerUIManager::CreateMissingBubbles() {
    if (!CanPreformFunctions() || !m_characterMetaDataWrapper) return;
    for (const engine::Ref<CharacterMetaDataScriptableObject>& entry : m_characterMetaDataWrapper->MetaDataList) {
        if (!entry) continue;
        const std::string name = Lower(entry->CharacterName);
        const bool inScene = InScene(name);
        // Bubbles that were destroyed may linger in the list as empty references and are passed
        // over. Opening the panel again adds nothing for a character whose bubble is still listed
        // and alive.
        const bool hasBubble = std::any_of(
            m_createdSpawnBubbles.begin(), m_createdSpawnBubbles.end(),
            [&](const engine::Ref<CharacterSpawnBubble>& b) { return b && Lower(b->Data.CharacterName) == name; });
        if (!inScene && !hasBubble) CreateBubble(entry->CharacterName);
    }
}

// The name may come in any case, since both sides are lowered here.
bool CharacterSpawnerUIManager::InScene(const std::string& name) {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (!querier) return false;
    const auto& characters = querier->Characters();
    return std::any_of(characters.begin(), characters.end(),
                       [&](const engine::Ref<Character>& c) { return c && Lower(c->GetName()) == Lower(name); });
}

void CharacterSpawnerUIManager::CreateBubble(const std::string& name) {
    constexpr std::string_view kClass = "CharacterSpawnerUIManager";
    const engine::Ref<CharacterMetaDataScriptableObject> entry =
        m_characterMetaDataWrapper ? m_characterMetaDataWrapper->Find(name) : nullptr;
    if (!entry) {
        engine::Log::Error("{}ERROR: There is no character in the variable m_characterMetaDataWrapper with the name {}",
                           Head(kClass, "CreateBubble"), engine::Strings::Excerpt(Lower(name)));
        return;
    }
    if (!m_characterBubblePrefab || !m_bubbleUIPanel) return;
    engine::SceneObject& copy = engine::Clone(*m_characterBubblePrefab, *m_bubbleUIPanel);
    const engine::Ref<CharacterSpawnBubble> bubble = copy.GetComponent<CharacterSpawnBubble>();
    // A clone without the bubble component would stay in the panel with nothing to fill it in, so
    // it is removed again.
    if (!bubble) {
        engine::Log::Error("{}ERROR: Created prefab that does not have the component of {}. Deleting",
                           Head(kClass, "CreateBubble"), FullTypeName("CharacterSpawnBubble"));
        engine::Destroy(copy);
        engine::Log::Error("{}ERROR: Failed to spawn a character spawn bubble!", Head(kClass, "CreateBubble"));
        return;
    }
    // Filled by position: face path, sprite, name; the two strings would compile just as well the
    // wrong way round. Data, Manager and Camera must all be set before Init, which reads them at
    // once.
    bubble->Data = {entry->CharacterFaceSpriteFilePath, entry->FaceSprite, entry->CharacterName};
    bubble->Manager = *this;
    bubble->Camera = m_camera;
    bubble->Init();
    // Listed even when Init failed, so reopening the panel does not make a second one.
    m_createdSpawnBubbles.push_back(bubble);
}

void CharacterSpawnerUIManager::NotifyOfCharacterSpawned(CharacterSpawnBubble& bubble) {
    if (!SceneObjectQuerier::Instance()) return;
    // Taken off the list before the object is destroyed, so the list keeps no reference to it.
    std::erase(m_createdSpawnBubbles, engine::Ref<CharacterSpawnBubble>(bubble));
    engine::Destroy(bubble.object());
}

void CharacterSpawnerUIManager::NotifyOfCharacterSpawned(const std::string& name) {
    for (const engine::Ref<CharacterSpawnBubble>& bubble : std::vector(m_createdSpawnBubbles)) {
        if (bubble && Lower(bubble->Data.CharacterName) == Lower(name)) return NotifyOfCharacterSpawned(*bubble);
    }
}

void CharacterSpawnerUIManager::NotifyOfCharacterSpawned() {
    if (!SceneObjectQuerier::Instance()) return;
    // A copy is walked because the call below erases from m_createdSpawnBubbles, which would
    // invalidate the loop's iterators.
    for (const engine::Ref<CharacterSpawnBubble>& bubble : std::vector(m_createdSpawnBubbles)) {
        if (bubble && InScene(bubble->Data.CharacterName)) NotifyOfCharacterSpawned(*bubble);
    }
}

void CharacterSpawnerUIManager::NotifyOnCharacterDespawned() {
    if (!SceneObjectQuerier::Instance() || !m_characterMetaDataWrapper) return;
    for (const engine::Ref<CharacterMetaDataScriptableObject>& entry :
         std::vector(m_characterMetaDataWrapper->MetaDataList)) {
        if (entry && !InScene(entry->CharacterName)) CreateBubble(entry->CharacterName);
    }
}

void CharacterSpawnerUIManager::NotifyOnCharacterDespawned(const std::string& name, int framesToWait) {
    StartRoutine(ReturnBubbleLater(name, framesToWait));
}

void CharacterSpawnerUIManager::NotifyOnCharacterDespawned(const std::string& name) {
    if (SceneObjectQuerier::Instance()) CreateBubble(name);
}

// Runs on the panel and not on the character, so it goes on after SendBackToPanel has destroyed
// the character; the name is its own copy for the same reason.
engine::Routine CharacterSpawnerUIManager::ReturnBubbleLater(std::string name, int framesToWait) {
    // The bound is inclusive: with framesToWait at 1 the loop runs for frames 0 and 1, two waits
    // in all, and with 0 it still waits once.
    for (int frame = 0; frame <= framesToWait; ++frame) co_await engine::NextFrame();
    if (SceneObjectQuerier::Instance()) CreateBubble(name);
}

void DestroyOnTapCharacterSelect::Describe(engine::Type<DestroyOnTapCharacterSelect>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_removeFromSceneSFX", &DestroyOnTapCharacterSelect::m_removeFromSceneSFX)
        .Method("Tap", &DestroyOnTapCharacterSelect::Tap);
}

void DestroyOnTapCharacterSelect::OnCreate() {
    m_character = GetComponent<Character>();
    const bool swappers = !object().GetComponents<CharacterSavedPropSwapper>().empty();
    if (m_character && swappers) return;
    // When both are missing, the message names Character.
    const std::string missing = FullTypeName(m_character ? "CharacterSavedPropSwapper" : "Character");
    engine::Log::Error("{}ERROR: Could not find a component of type {}. Only use this component on type {}!",
                       Head("DestroyOnTapCharacterSelect", "Awake"), missing, missing);
    // Removes this component alone; the object it sits on stays in the scene.
    engine::Destroy(*this);
}

void DestroyOnTapCharacterSelect::Tap() {
    const engine::Ref<CharacterSpawnerUIManager> panel = CharacterSpawnerUIManager::Instance();
    // A panel out of view sends nobody back: a copy in the dressing room would return the bubble of a character who
    // is still in the playset, and bring a second one.
    if (!panel || !panel->BubbleUIPanelShown() || !m_character) return;
    // Played by the shared UI sound object, as the character is about to be destroyed; a tap
    // ignored above makes no sound.
    if (const engine::Ref<Quillstep::UIPersistantSFX> sfx = Quillstep::UIPersistantSFX::Instance();
        sfx && m_removeFromSceneSFX)
        sfx->PlayOneShot(m_removeFromSceneSFX);
    SendBackToPanel(*m_character, *panel);
}

void SendBackToPanel(Character& character, CharacterSpawnerUIManager& panel) {
    for (const engine::Ref<CharacterSavedPropSwapper>& swapper :
         character.object().GetComponents<CharacterSavedPropSwapper>()) {
        // The props have to be saved while they are still attached: the loop below takes them off,
        // and a save after that could find the attach point empty.
        if (swapper->CanFunction()) swapper->SaveWornProps();
    }
    const engine::Ref<IMovable> movable = character.MovableScript();
    if (movable) movable->DetachFromAttachedPoint();
    // The name is handed over before the character is destroyed, and the bubble follows after two
    // waits.
    panel.NotifyOnCharacterDespawned(character.GetName(), 1);
    for (const engine::Ref<ObjectAttachPoint>& point : character.AttachPoints()) {
        const engine::Ref<FerritObject> held = point ? point->AttachedObject : nullptr;
        if (!held) continue;
        const engine::Ref<SimplePropData> data = held->PropData();
        // A wearable goes with the character, since its saved name brings a fresh copy when the
        // character is next made; anything else is only detached, not destroyed here.
        if (data && data->m_wearableType != WearablePropEnum::INVALID) {
            engine::Destroy(held->object());
        } else if (held->MovableScript()) {
            held->MovableScript()->DetachFromAttachedPoint();
        }
    }
    if (movable) movable->DetachFromAttachedPoint();
    engine::Destroy(character.object());
}

}  // namespace Playset
