/*
 * Handles picking a pilot, showing a pilot's card and swapping pilots from a menu. Choose stores
 * the pick at once and leaves the greeting and the scene change to two routines that run side by
 * side. CharacterToggle writes the same stored pilot, so both paths meet in Progress().playAs.
 */
#include "games/airracer/menus/CharacterSelect.h"

#include <utility>

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/menus/Controls.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/Roster.h"
#include "games/airracer/shell/SceneController.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kGreetingDelay = 0.75f;
constexpr Vec3 kEffectPosition{0, 1.5f, 0};
constexpr float kEffectScale = 2;

}  // namespace

void CharacterSelectManager::Describe(engine::Type<CharacterSelectManager>& type) {
    type.Field("players", &CharacterSelectManager::players)
        .Field("selectedCharImage", &CharacterSelectManager::selectedCharImage)
        .Field("selectedCharText", &CharacterSelectManager::selectedCharText)
        .Field("selectedTimeDelay", &CharacterSelectManager::selectedTimeDelay)
        .Field("animator", &CharacterSelectManager::animator)
        .Field("selectParticleEffectPrefab", &CharacterSelectManager::selectParticleEffectPrefab)
        .Method("Choose", &CharacterSelectManager::Choose)
        .Method("PlayParticleEffect", &CharacterSelectManager::PlayParticleEffect);
}

void CharacterSelectManager::Choose(int characterNum) {
    // An index outside the list throws here, before anything is played or stored.
    const Ref<PlayerData> pilot = players.at(characterNum);
    AudioManager::Instance().PlaySFX("defaultButton");
    StartRoutine(DelayedVO(pilot));
    ShowNative(*selectedCharImage, pilot->profileImage);
    selectedCharText->text = pilot->name;
    // Saved before the animation and the wait, so the choice is already stored when the customizer
    // loads.
    Progress().playAs = pilot->id;
    SaveProgress();
    animator->SetTrigger("select");
    // Both routines count from this call. With the default delay of 2.5 seconds, the greeting
    // starts at 0.75 and has 1.75 seconds before the scene changes.
    StartRoutine(DelayNavigateToNextScene());
}

void CharacterSelectManager::PlayParticleEffect() {
    AudioManager::Instance().PlaySFX("transition");
    // The scale is set outright to 2 on each axis, replacing the prefab's own.
    Clone(*selectParticleEffectPrefab, {.position = kEffectPosition})
        .transform()
        .SetLocalScale(Vec3::One * kEffectScale);
}

// The pilot is taken by value, so the routine holds its own reference across the wait.
Routine CharacterSelectManager::DelayedVO(Ref<PlayerData> pilot) {
    co_await Seconds(kGreetingDelay);
    AudioManager::Instance().PlayVO(pilot->selectedVO);
}

Routine CharacterSelectManager::DelayNavigateToNextScene() {
    co_await Seconds(selectedTimeDelay);
    SceneController::LoadScene(SceneName::Customizer);
}

void CharacterPanelController::Describe(engine::Type<CharacterPanelController>& type) {
    type.Field("playerData", &CharacterPanelController::playerData)
        .Field("profileImage", &CharacterPanelController::profileImage)
        .Field("nameText", &CharacterPanelController::nameText)
        .Field("teamText", &CharacterPanelController::teamText)
        .Field("personalityText", &CharacterPanelController::personalityText)
        .Field("quoteText", &CharacterPanelController::quoteText);
}

void CharacterPanelController::OnStart() {
    profileImage->sprite = playerData->profileImage;
    nameText->text = playerData->name;
    teamText->text = playerData->company;
    personalityText->text = playerData->personality;
    quoteText->text = playerData->quote;
}

void CharacterToggle::Describe(engine::Type<CharacterToggle>& type) {
    type.Field("currentCharacterImage", &CharacterToggle::currentCharacterImage)
        .Field("toggleButton", &CharacterToggle::toggleButton)
        .Field("characterSprites", &CharacterToggle::characterSprites)
        .Field("savedCharacter", &CharacterToggle::savedCharacter)
        .Field("currentCharacter", &CharacterToggle::currentCharacter)
        .Method("SetCharacter", &CharacterToggle::SetCharacter)
        .Method("ToggleCharacter", &CharacterToggle::ToggleCharacter);
}

void CharacterToggle::OnStart() { SetCharacter(Progress().playAs); }

// OnStart passes in Progress().playAs, which is overwritten below; taking the id by value keeps
// the two apart.
void CharacterToggle::SetCharacter(std::string id) {
    // Any id but the first pilot's, even an empty one, shows sprite 1.
    ShowNative(*currentCharacterImage, characterSprites.at(id == kFirstPilot ? 0 : 1));
    toggleButton->object().FindChild("currentCharacter")->RequireComponent<Image>().SetNativeSize();
    // The id is moved from here, so the lines below read savedCharacter instead.
    savedCharacter = std::move(id);
    Progress().playAs = savedCharacter;
    SaveProgress();
}

// Any stored id other than the first pilot's, an empty one included, leads back to the first
// pilot.
void CharacterToggle::ToggleCharacter() { SetCharacter(savedCharacter == kFirstPilot ? kSecondPilot : kFirstPilot); }

}  // namespace TQVarlowRacer
