/*
 * Fills the two panels that can follow a win, one for a cup prize and one for a single race, and
 * places particle bursts in front of the camera. The win screen calls Show on one panel after
 * progress has been updated. EquipNewPart then fits the prize and moves to the customizer. Both
 * panels read the current race from RaceManager, so it must still be the race just won while they
 * are in use.
 */
#include "games/airracer/results/WinPanels.h"

#include <array>

#include "games/airracer/menus/Controls.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/PlayerProgress.h"
#include "games/airracer/shell/SceneController.h"
#include "platform/render/Camera.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

// Indexed by the numeric value of UnlockType, so the order must match that enum. A type beyond the
// third makes at() throw.
constexpr std::array kPrizeNames{"Wing", "Engine", "Ship"};
constexpr float kBurstDistance = 15;
constexpr float kBurstScale = 3;
constexpr float kNextOpponentBurstHeight = -6;
constexpr float kWinBurstHeight = 1;

}  // namespace

void EndRaceCupWonController::Describe(engine::Type<EndRaceCupWonController>& type) {
    type.Field("unlockImage", &EndRaceCupWonController::unlockImage)
        .Field("typeText", &EndRaceCupWonController::typeText)
        .Field("cupText", &EndRaceCupWonController::cupText)
        .Field("textLine2", &EndRaceCupWonController::textLine2)
        .Field("newShipTextPrefab", &EndRaceCupWonController::newShipTextPrefab)
        .Field("customizeButtonLabelLeftSideImage", &EndRaceCupWonController::customizeButtonLabelLeftSideImage)
        .Method("EquipNewPart", &EndRaceCupWonController::EquipNewPart);
}

void EndRaceCupWonController::Show(CupLevelPair currentPair) {
    const CupData& cup = Roster().Cup(currentPair.cupNum);
    const UnlockItem& prize = *cup.unlockItem;
    object().SetActive(true);
    Clone(*prize.unlockPartImage, *unlockImage);
    FillIn(*typeText, "[TYPE]", kPrizeNames.at(static_cast<std::size_t>(prize.type)));
    FillIn(*cupText, "[CUP_NAME]", cup.name);
    // Wings and engines keep the sprite set in the scene; the ship swaps it. This has to come
    // before SetNativeSize, which would otherwise measure the old sprite.
    if (prize.type == UnlockType::Ship) customizeButtonLabelLeftSideImage->sprite = newShipTextPrefab;
    customizeButtonLabelLeftSideImage->SetNativeSize();
    textLine2->text = cup.textLine2;
}

void EndRaceCupWonController::EquipNewPart() {
    SaveData& progress = Progress();
    // Looks the prize up again from the current race, so this has to happen before PlayNext moves
    // that on.
    const UnlockType prize = Roster().Cup(RaceManager::CurrentRace().cupNum).unlockItem->type;
    // Parts unlock in order, so the amount is also the number of the newest part: if the award
    // raised it to 4, part 4 is fitted. A ship matches neither test, as Award has already selected
    // it.
    if (prize == UnlockType::Wing) progress.wing = progress.wings.unlockedAmount;
    if (prize == UnlockType::Engine) progress.engine = progress.engines.unlockedAmount;
    // Stores the choice before the scene changes.
    SaveProgress();
    SceneController::LoadScene(SceneName::Customizer);
}

void EndRaceSingleRaceWonController::Describe(engine::Type<EndRaceSingleRaceWonController>& type) {
    type.Field("beatOpponentText", &EndRaceSingleRaceWonController::beatOpponentText)
        .Field("playerImage", &EndRaceSingleRaceWonController::playerImage)
        .Field("opponentImage", &EndRaceSingleRaceWonController::opponentImage)
        .Field("nextOpponentImage", &EndRaceSingleRaceWonController::nextOpponentImage)
        .Field("nextOpponentText", &EndRaceSingleRaceWonController::nextOpponentText)
        .Field("newOpponentText", &EndRaceSingleRaceWonController::newOpponentText)
        .Field("nextButton", &EndRaceSingleRaceWonController::nextButton)
        .Field("particleEffectPrefab", &EndRaceSingleRaceWonController::particleEffectPrefab)
        .Field("winParticleEffectPrefab", &EndRaceSingleRaceWonController::winParticleEffectPrefab)
        .Method("DisplayPlayerImage", &EndRaceSingleRaceWonController::DisplayPlayerImage)
        .Method("DisplayOpponentImage", &EndRaceSingleRaceWonController::DisplayOpponentImage)
        .Method("PlayParticleEffect", &EndRaceSingleRaceWonController::PlayParticleEffect)
        .Method("PlayWinParticleEffect", &EndRaceSingleRaceWonController::PlayWinParticleEffect);
}

// Prepares the whole panel while it is hidden and activates it at the end. The name comes from
// currentPair but the opponent's picture comes from RaceManager, so the two must mean the same
// race, as they do when the win screen passes on CurrentRace.
void EndRaceSingleRaceWonController::Show(CupLevelPair currentPair, CupLevelPair nextPair, bool beatVesk,
                                          bool isNextRaceUnlocked) {
    DisplayPlayerImage();
    DisplayOpponentImage();
    FillIn(*beatOpponentText, "[OPPONENT_NAME]", Roster().Race(currentPair).opponentData->name);
    const OpponentData& next = *Roster().Race(nextPair).opponentData;
    nextOpponentImage->sprite = next.unlockedImage;
    nextOpponentText->text = next.name;
    // The caller sets this flag when the cup's prize is the ship. The panel then offers no next
    // race and uses the label for a message instead.
    if (beatVesk) {
        newOpponentText->text = "Continue trying to beat your best time!";
        nextButton->SetActive(false);
    }
    // An opponent who was already open before this win is not announced as new. The caller never
    // sets this together with beatVesk, so the message above stays visible.
    if (isNextRaceUnlocked) newOpponentText->object().SetActive(false);
    object().SetActive(true);
}

void EndRaceSingleRaceWonController::DisplayPlayerImage() { playerImage->sprite = ChosenPilot().profileImage; }

void EndRaceSingleRaceWonController::DisplayOpponentImage() {
    ShowNative(*opponentImage, RaceManager::CurrentOpponent().unlockedImage);
}

void EndRaceSingleRaceWonController::PlayParticleEffect() {
    BurstBeforeCamera(*particleEffectPrefab, kNextOpponentBurstHeight);
}

void EndRaceSingleRaceWonController::PlayWinParticleEffect() {
    BurstBeforeCamera(*winParticleEffectPrefab, kWinBurstHeight);
}

// Places the effect along the camera's own axes, so it lands at the same spot on screen however
// the camera is turned. With an unrotated camera at the origin looking along z, a height of 3
// gives the point 0, 3, 15. A negative height, as for the next opponent's burst, puts it below the
// centre of the view.
void BurstBeforeCamera(const SceneObject& effect, float height) {
    const Transform& camera = Camera::Main()->transform();
    const Vec3 position = camera.position() + camera.forward() * kBurstDistance + camera.up() * height;
    // The clone takes the camera's rotation and an even scale of kBurstScale, which replaces the
    // local scale of the prefab.
    Clone(effect, {.position = position, .rotation = camera.rotation()})
        .transform()
        .SetLocalScale(Vec3::One * kBurstScale);
}

}  // namespace TQVarlowRacer
