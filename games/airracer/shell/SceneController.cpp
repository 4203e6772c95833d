/*
 * Switches between the game's scenes, and picks the one that follows the landing screen. Scene
 * changes made here go through LoadScene(), which resets the time scale before it loads.
 */
#include "games/airracer/shell/SceneController.h"

#include <array>

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/shell/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"

namespace TQVarlowRacer {

using namespace engine;

void SceneController::LoadScene(SceneName name) {
    // Indexed by SceneName, so the order must match the enum: Customizer is 2 and gives the third
    // name.
    constexpr std::array kNames{"Landing", "CharacterSelect", "Customizer", "LevelSelect", "Race"};
    Time::SetScale(1);
    Scenes::Load(kNames.at(static_cast<std::size_t>(name)));
}

void LandingController::Describe(engine::Type<LandingController>& type) {
    type.Field("VOZibboChoices", &LandingController::VOZibboChoices).Method("PlayNow", &LandingController::PlayNow);
}

void LandingController::PlayNow() {
    // The instance is tested first, so progress is not read without a game manager.
    const bool hasPilot = GameManager::Instance() && !Progress().playAs.empty();
    SceneController::LoadScene(hasPilot ? SceneName::Customizer : SceneName::CharacterSelect);
    // Picking needs at least one choice, so an empty list plays nothing.
    if (!VOZibboChoices.empty()) AudioManager::Instance().PlaySFX(Random::Pick(VOZibboChoices));
}

}  // namespace TQVarlowRacer
