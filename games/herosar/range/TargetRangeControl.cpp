/*
 * Starts the target range scene, passes its frames to the parts that run it, and registers its
 * fields and button actions by name. On start the session's hero and villain are read first,
 * because the voice lines, the rail type and the round picture are all chosen by them; then the
 * parts are started. Each frame goes to placement and then to the rounds, for as long as the exit
 * flag is down. When the scene is destroyed, the screen's sleep setting goes back to what it was.
 */
#include "games/herosar/range/TargetRangeControl.h"

#include "container/Debug.h"
#include "games/herosar/hud/TargetRangeRoundImages.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/session/StringConst.h"
#include "platform/core/Screen.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void ReticleSet::Describe(Type<ReticleSet>& type) {
    type.Field("skeel", &ReticleSet::skeel)
        .Field("reticleNormal", &ReticleSet::reticleNormal)
        .Field("reticleLock", &ReticleSet::reticleLock)
        .Field("reticleFriendlyLock", &ReticleSet::reticleFriendlyLock);
}

// Scene data refers to members by these strings, so renaming one cuts off the content that uses
// it. The sample, for instance, gives "totalRounds" as 2 and "wyndeRailType" as 1, in place of the
// header's 1 and Curved.
void TargetRangeControl::Describe(Type<TargetRangeControl>& type) {
    type.Field("roundTime", &TargetRangeControl::roundTime)
        .Field("totalRounds", &TargetRangeControl::totalRounds)
        .Field("highScore", &TargetRangeControl::highScore)
        .Field("storagePrefab", &TargetRangeControl::storagePrefab)
        .Field("audioPlayerPrefab", &TargetRangeControl::audioPlayerPrefab)
        .Field("audioList", &TargetRangeControl::audioList)
        .Field("spawner", &TargetRangeControl::spawner)
        .Field("handManager", &TargetRangeControl::handManager)
        .Field("loaderBox", &TargetRangeControl::loaderBox)
        .Field("arCamera", &TargetRangeControl::arCamera)
        .Field("fallbackCamera", &TargetRangeControl::fallbackCamera)
        .Field("arSession", &TargetRangeControl::arSession)
        .Field("arRaycast", &TargetRangeControl::arRaycast)
        .Field("gridRoot", &TargetRangeControl::gridRoot)
        .Field("rangeRoot", &TargetRangeControl::rangeRoot)
        .Field("arHelpDisplay", &TargetRangeControl::arHelpDisplay)
        .Field("arTapDisplay", &TargetRangeControl::arTapDisplay)
        .Field("arPlaneReject", &TargetRangeControl::arPlaneReject)
        .Field("arPlaneAccept", &TargetRangeControl::arPlaneAccept)
        .Field("scanBar", &TargetRangeControl::scanBar)
        .Field("kestroRailType", &TargetRangeControl::kestroRailType)
        .Field("wyndeRailType", &TargetRangeControl::wyndeRailType)
        .Field("ruvikRailType", &TargetRangeControl::ruvikRailType)
        .Field("curvedRailPathsParent", &TargetRangeControl::curvedRailPathsParent)
        .Field("straightRailPathsParent", &TargetRangeControl::straightRailPathsParent)
        .Field("railModelsParent", &TargetRangeControl::railModelsParent)
        .Field("settingManager", &TargetRangeControl::settingManager)
        .Field("aimDistNear", &TargetRangeControl::aimDistNear)
        .Field("aimDistFar", &TargetRangeControl::aimDistFar)
        .Field("mainCanvas", &TargetRangeControl::mainCanvas)
        .Field("reticleAim", &TargetRangeControl::reticleAim)
        .Field("reticleSets", &TargetRangeControl::reticleSets)
        .Field("scorePopup", &TargetRangeControl::scorePopup)
        .Field("scoreDisplay", &TargetRangeControl::scoreDisplay)
        .Field("timerDisplay", &TargetRangeControl::timerDisplay)
        .Field("timerTransitionOverlay", &TargetRangeControl::timerTransitionOverlay)
        .Field("playButton", &TargetRangeControl::playButton)
        .Field("pauseMenu", &TargetRangeControl::pauseMenu)
        .Field("pauseMenuButtons", &TargetRangeControl::pauseMenuButtons)
        .Field("roundScreen", &TargetRangeControl::roundScreen)
        .Field("roundImages", &TargetRangeControl::roundImages)
        .Field("endScreen", &TargetRangeControl::endScreen)
        .Field("sharedCityPopups", &TargetRangeControl::sharedCityPopups)
        .Field("curvedCityPopups", &TargetRangeControl::curvedCityPopups)
        .Field("straightCityPopups", &TargetRangeControl::straightCityPopups)
        .Field("sharedParkPopups", &TargetRangeControl::sharedParkPopups)
        .Field("curvedParkPopups", &TargetRangeControl::curvedParkPopups)
        .Field("straightParkPopups", &TargetRangeControl::straightParkPopups)
        .Field("standRoot", &TargetRangeControl::standRoot)
        .Field("fallbackStartPos", &TargetRangeControl::fallbackStartPos)
        .Field("homeButton", &TargetRangeControl::homeButton)
        .Field("pauseButton", &TargetRangeControl::pauseButton)
        .Field("timerPulseEffect", &TargetRangeControl::timerPulseEffect)
        .Field("fieldGridRotator", &TargetRangeControl::fieldGridRotator)
        .Field("hitSparks", &TargetRangeControl::hitSparks)
        .Field("openingFade", &TargetRangeControl::openingFade)
        .Field("debugText", &TargetRangeControl::debugText)
        .Field("debugIgnoreGyro", &TargetRangeControl::debugIgnoreGyro)
        .Method("PlacementConfirm", &TargetRangeControl::PlacementConfirm)
        .Method("PlacementReject", &TargetRangeControl::PlacementReject)
        .Method("RedoPlacement", &TargetRangeControl::RedoPlacement)
        .Method("ContinueToPrepareRound", &TargetRangeControl::ContinueToPrepareRound)
        .Method("RestartGame", &TargetRangeControl::RestartGame)
        .Method("ReplayGame", &TargetRangeControl::ReplayGame)
        .Method("DoPause", &TargetRangeControl::DoPause)
        .Method("ShowGameUI", &TargetRangeControl::ShowGameUI)
        .Method("AnimateInGameUI", &TargetRangeControl::AnimateInGameUI)
        .Method("AnimateInGameClock", &TargetRangeControl::AnimateInGameClock)
        .Method("FadeInGameUI", &TargetRangeControl::FadeInGameUI)
        .Method("FadeOutGameUI", &TargetRangeControl::FadeOutGameUI)
        .Method("FadeOutPauseButton", &TargetRangeControl::FadeOutPauseButton)
        .Method("FadeInPauseButton", &TargetRangeControl::FadeInPauseButton)
        .Method("SetExitFlag", &TargetRangeControl::SetExitFlag);
}

// The order matters: the session comes before the voice lines, which are looked up by curSkeel,
// and the audio player comes before the parts, since audio() dereferences it unchecked. The loader
// box, spawner, hand manager and audio list are used without a null check, so the scene has to
// supply them.
void TargetRangeControl::OnStart() {
    // Overrides whatever scene data gave this registered field, so it is off at each start.
    debugIgnoreGyro = false;
    // Has to be read before the next line overwrites the setting; OnDestroy puts this value back.
    oldSleepTimer = Screen::SleepTimeout();
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    loaderBox->sceneTransition->homeScene = StringConst::Scenes::CharacterSelect;
    // If leaving the scene fails, the player is still here: dropping the flag lets OnUpdate go on,
    // where the range would otherwise stay frozen.
    loaderBox->sceneTransition->onFailed.Add(this, [this] { SetExitFlag(false); });
    spawner->AssignControl(this);
    // Off for now, as the range has still to be placed and a round to begin.
    spawner->SetSpawnerActive(false);
    handManager->control = this;

    ReadSession();
    audioPlayer = AudioPlayer::GetSceneAudioPlayer(audioPlayerPrefab);
    // A null result means the list has nothing for this hero. The member then keeps its default
    // value, so voSetup() gives a usable reference either way; the same goes for the game lines.
    if (const SetupVO* lines = audioList->GetSetupVO(curSkeel)) setupLines = *lines;
    if (const GameVO* lines = audioList->GetGameVO(curSkeel)) gameLines = *lines;

    // Placement goes last, so that whatever it sets off in the others comes after their own Start.
    // The clock is not started here.
    aim.Start();
    scoring.Start();
    rounds.Start();
    placement.Start();
    SharedUtilities::DoAnalytics(StringConst::Analytics::CatMode, StringConst::Analytics::ModeTarget);
}

// Both picks are fetched before the null check, so they are assigned with or without a session.
// Without one, savedPhoto stays null and highScore keeps the scene's value, 1000 unless the data
// says otherwise.
void TargetRangeControl::ReadSession() {
    storageObj = SessionDataStorage::GetSessionStorage(storagePrefab);
    curSkeel = SessionDataStorage::GetCurrentSkeelWithFallback(storageObj);
    curVillain = SessionDataStorage::GetCurrentVillainWithFallback(storageObj);
    if (!storageObj) return Debug::LogWarning("no session data storage found, cannot retrieve photo");
    savedPhoto = storageObj->GetStoredPhoto();
    highScore = storageObj->highScore;
    // Written back because the fallback may have settled on a pick that the storage did not hold;
    // whoever reads the storage next then finds the same hero and villain as this scene used.
    storageObj->SetCurSkeel(curSkeel);
    storageObj->SetCurVillain(curVillain);
}

// Placement runs first, so the rounds see its state as of this frame. Aim, scoring and the clock
// get no update from here.
void TargetRangeControl::OnUpdate() {
    if (inExitState) return;
    placement.Update();
    rounds.Update();
}

void TargetRangeControl::OnDestroy() {
    // Empty if OnStart never ran, in which case the sleep setting was not touched and must not be
    // written.
    if (oldSleepTimer) Screen::SetSleepTimeout(*oldSleepTimer);
}

// Does nothing in a scene without a pause button, as does its counterpart below.
void TargetRangeControl::FadeOutPauseButton() {
    if (pauseButton) SharedUtilities::FadeOutAnim(*pauseButton);
}

void TargetRangeControl::FadeInPauseButton() {
    if (pauseButton) SharedUtilities::FadeInAnim(*pauseButton);
}

// Rounds count from 0 here: with two backgrounds, 0 and 1 change the picture. A round outside the
// list, or a villain without a group, leaves the picture that was there.
void TargetRangeControl::SetRoundImage(int round) {
    const RoundImageGroup* roundGroup = roundImages->GetVillainGroup(curVillain);
    // The null test has to stand first, as the second half reads through the pointer.
    if (roundGroup && IsIndex(roundGroup->roundBackgrounds, round))
        roundScreen->SetRoundImage(roundGroup->roundBackgrounds[round]);
}

// The rail belongs to the hero but is set per scene: the sample makes Wynde's and Ruvik's straight
// and leaves Kestro's at the header's Curved.
RailType TargetRangeControl::GetRailType() const {
    switch (curSkeel) {
        case SkeelPick::KESTRO: return kestroRailType;
        case SkeelPick::WYNDE: return wyndeRailType;
        case SkeelPick::RUVIK: return ruvikRailType;
        // Also answers for NONE, which curSkeel holds until ReadSession has run.
        default: return RailType::Curved;
    }
}

}  // namespace com::lantermoss::kestroar
