/*
 * Runs a race from the loading of its course to the end menu. OnStart builds the course and
 * racers, InitStartingGate plays the countdown, and the gate's opening calls Go, whose routine
 * raises the shared raceInProgress flag. From then on hits, missed rings and finishes lead to
 * EndRace, which lowers the flag and opens the menu after a pause. That flag is what makes the
 * first ending final, since EndRace ignores calls while it is down.
 */
#include "games/airracer/race/RaceManager.h"

#include <algorithm>

#include "container/Debug.h"
#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/race/Cameras.h"
#include "games/airracer/race/RaceVO.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/race/StartingGate.h"
#include "games/airracer/race/course/Course.h"
#include "games/airracer/race/flight/Opponent.h"
#include "games/airracer/race/flight/Player.h"
#include "games/airracer/race/flight/ShipSettings.h"
#include "games/airracer/race/hud/Joystick.h"
#include "games/airracer/race/hud/Meters.h"
#include "games/airracer/race/hud/RaceUI.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/SceneController.h"
#include "platform/audio/Audio.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/render/Camera.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

// The third miss ends the race, since the count must exceed this.
constexpr int kMissesAllowed = 2;
constexpr float kAnnouncerDelay = 0.5f;
constexpr float kCameraDelay = 1;
constexpr float kEndFadeSeconds = 0.5f;
// Longer than the 0.5 second music fade that starts at the same moment, so the menu opens after
// it.
constexpr float kEndMenuDelay = 0.6f;
constexpr float kSlowMotion = 0.5f;

// Kept outside the component so that the choice is still there after the race scene is loaded
// again, as RestartRace needs.
PerLaunch<CupLevelPair> currentRace;

void Announce(const std::vector<std::string>& choices) {
    if (!choices.empty()) AudioManager::Instance().PlayVO(Random::Pick(choices));
}

// Does nothing when there is no RaceVO, so callers need not check.
void Say(RaceVOType type, bool interrupt) {
    if (const Ref<RaceVO> voice = RaceVO::Instance()) voice->PlayVO(type, interrupt);
}

void EnableCameraFollow(bool value) { Camera::Main()->RequireComponent<CameraController>().EnableCameraFollow(value); }

int ShieldsOfShip() { return Math::ToInt(GameManager::Instance()->shipStat.shield); }

}  // namespace

void RaceManager::Describe(engine::Type<RaceManager>& type) {
    type.Field("raceMusic", &RaceManager::raceMusic)
        .Field("joystick", &RaceManager::joystick)
        .Field("opponent", &RaceManager::opponent)
        .Field("player", &RaceManager::player)
        .Field("raceUI", &RaceManager::raceUI)
        .Field("footer", &RaceManager::footer)
        .Field("environmentController", &RaceManager::environmentController)
        .Field("startingGate", &RaceManager::startingGate)
        .Field("startingGateTimeline", &RaceManager::startingGateTimeline)
        .Field("VOAnnouncerRaceStartingChoices", &RaceManager::VOAnnouncerRaceStartingChoices)
        .Field("VOAnnouncerGoChoices", &RaceManager::VOAnnouncerGoChoices)
        .Method("InitStartingGate", &RaceManager::InitStartingGate)
        .Method("StartEngines", &RaceManager::StartEngines)
        .Method("Go", &RaceManager::Go)
        .Method("RingMissed", &RaceManager::RingMissed)
        .Method("TakeHit", &RaceManager::TakeHit)
        .Method("AddShield", &RaceManager::AddShield)
        .Method("ShowFooter", &RaceManager::ShowFooter)
        .Method("SetRacerPositions", &RaceManager::SetRacerPositions)
        .Method("RestartRace", &RaceManager::RestartRace)
        .Method("PauseRace", &RaceManager::PauseRace)
        .Method("SlowMo", &RaceManager::SlowMo)
        .Method("NormSpeed", &RaceManager::NormSpeed)
        .Method("DebugWinRace", &RaceManager::DebugWinRace)
        .Method("DebugLoseRace", &RaceManager::DebugLoseRace);
}

CupLevelPair& RaceManager::CurrentRace() { return *currentRace; }

const OpponentData& RaceManager::CurrentOpponent() { return *Roster().Race(*currentRace).opponentData; }

bool RaceManager::IsLastRaceInCup() {
    // Levels count from zero: in a cup of four the last is number 3.
    return currentRace->levelNum == std::ssize(Roster().Cup(currentRace->cupNum).levels) - 1;
}

void RaceManager::OnStart() {
    // Time scale and audio pause are global, so what an earlier race or pause left behind is
    // undone before anything starts.
    NormSpeed();
    Audio::SetPaused(false);
    AudioManager::Instance().StopMusic(1);
    SetShields(ShieldsOfShip());
    raceTimer = GetComponent<RaceTimer>();

    const RaceData& race = Roster().Race(*currentRace);
    // The course has to exist before InitStartingGate, which collects the rings it finds in the
    // scene.
    currentCup = Clone(*race.CupVariantPrefab);
    environmentController->SetEnvironment(race.environmentIndex);
    SetUpRacers(race);
    StartRoutine(WelcomeRacers());
}

void RaceManager::OnDestroy() {
    // Existing may give null during teardown, hence the check. The voice outlives this scene and
    // would talk on if it were not stopped.
    if (Common::AudioManager* const audio = AudioManager::Existing()) audio->StopMusic(0);
    if (const Ref<RaceVO> voice = RaceVO::Instance()) voice->StopTalking();
    // A race that was left half way must not still count as running in the next one's intro.
    if (GameManager::Instance()) PauseRace();
}

// The player's speed and agility come from the ship stats held by GameManager, the opponent's from
// the race's own data.
void RaceManager::SetUpRacers(const RaceData& race) {
    const ShipStat stat = GameManager::Instance()->shipStat;
    ShipSettings& settings = player->RequireComponent<ShipSettings>();
    settings.SetSpeed(stat.speed);
    settings.SetAgility(stat.agility);
    opponent->SetOpponentStartSpeed(static_cast<float>(race.opponentSpeed), race.opponentSpeedOverrideMin,
                                    race.opponentSpeedOverrideMax);
    startingGate->SetOpponent(race.opponentData->startingGateImage);
    startingGate->SetPlayer(Progress().playAs);
}

Routine RaceManager::WelcomeRacers() {
    AudioManager::Instance().PlayClipInstantiated("crowd");
    AudioManager::Instance().PlayClipInstantiated("raceStinger");
    co_await Seconds(kAnnouncerDelay);
    Announce(VOAnnouncerRaceStartingChoices);
}

// Rings and racers are reset before the countdown, and Go is attached before the timeline plays,
// so that the gate cannot open with nobody listening.
void RaceManager::InitStartingGate() {
    RingManager::Instance()->ResetUnflaggedRings();
    SetRacerPositions();
    startingGate->OnOpen.Add(this, &RaceManager::Go);
    startingGateTimeline->Play();
}

void RaceManager::SetRacerPositions() {
    player->ResetRace();
    opponent->ResetRace();
}

void RaceManager::Go() {
    Announce(VOAnnouncerGoChoices);
    AudioManager::Instance().PlayClipInstantiated("crowd");
    StartRoutine(RunRace());
    // The race is not yet running here, as RunRace first waits a frame; Init therefore only sets
    // the voice waiting for the flag.
    if (const Ref<RaceVO> voice = RaceVO::Instance()) voice->Init();
}

Routine RaceManager::RunRace() {
    co_await NextFrame();
    AudioManager::Instance().PlayMusic(raceMusic.empty() ? "raceMusic3" : Random::Pick(raceMusic));
    // Raised before the racers start. Ring checks, EndRace and the pilot's encouragements all
    // depend on it.
    GameManager::Instance()->raceInProgress = true;
    player->StartRace();
    opponent->StartRace();
    raceTimer->StartTimer();
    // The chase camera takes over a second after the start, and the footer appears with it.
    co_await Seconds(kCameraDelay);
    EnableCameraFollow(true);
    ShowFooter();
}

// A miss is counted and shown even when no race is running; only the sound and the ending depend
// on the flag.
void RaceManager::RingMissed() {
    if (IsRaceInProgress()) AudioManager::Instance().PlaySFX("gateMiss");
    raceUI->SetGateIcons(++missedRings);
    if (missedRings > kMissesAllowed) EndRace(EndRaceReason::MissedRings);
}

// Zero shields still flies, smoking, and only the hit after that crashes. From 3 the count goes 2,
// 1, 0, -1, so the fourth hit ends the race.
void RaceManager::TakeHit() {
    SetShields(totalShields - 1);
    if (totalShields > 0) {
        Say(RaceVOType::Negative, false);
    } else if (totalShields == 0) {
        player->ShowSmoke(true);
        Say(RaceVOType::Critical, false);
    } else {
        Say(RaceVOType::Crash, true);
        EndRace(EndRaceReason::Crashed);
    }
}

void RaceManager::AddShield() {
    SetShields(std::min(totalShields + 1, kMaxShields));
    AudioManager::Instance().PlaySFX("shields");
    // Going from 0 to 1 clears the smoke that TakeHit started.
    if (totalShields > 0) player->ShowSmoke(false);
}

void RaceManager::SetShields(int count) {
    totalShields = count;
    raceUI->SetShieldIcons(count);
}

// The player's own endings all pass through here, and PauseRace below makes later calls return at
// once.
void RaceManager::EndRace(EndRaceReason reason) {
    if (!IsRaceInProgress()) return;
    // The race goes on after the opponent finishes. The flag is remembered, and OpenEndMenu later
    // turns even a Win into OpponentAlreadyWon.
    if (reason == EndRaceReason::OpponentWin) {
        opponentAlreadyWon = true;
        Debug::Log("opponentAlreadyWon: " + Strings::Of(opponentAlreadyWon));
        return;
    }
    AudioManager::Instance().StopMusic(kEndFadeSeconds);
    joystick->pauseOverlay->SetActive(false);
    joystick->object().SetActive(false);
    player->EndRace();
    PauseRace();
    EnableCameraFollow(false);
    StartRoutine(OpenEndMenu(reason));
}

Routine RaceManager::OpenEndMenu(EndRaceReason reason) {
    raceTimer->StopTimer();
    co_await Seconds(kEndMenuDelay);
    // Overrides every reason, so a crash after the opponent's finish is also shown as
    // OpponentAlreadyWon.
    if (opponentAlreadyWon) reason = EndRaceReason::OpponentAlreadyWon;
    if (reason == EndRaceReason::Win) {
        raceUI->ShowEndRaceMenuWin();
        // Only a win is voiced here; TakeHit has already said the crash line.
        Say(RaceVOType::Win, true);
    } else {
        raceUI->ShowEndRaceMenuLose(reason);
    }
}

// Loading the scene again builds a new manager, whose OnStart sets up the same race from
// currentRace.
void RaceManager::RestartRace() {
    missedRings = 0;
    SetShields(ShieldsOfShip());
    PauseRace();
    SceneController::LoadScene(SceneName::Race);
}

// Only lowers the flag; time and sound keep running.
void RaceManager::PauseRace() { GameManager::Instance()->raceInProgress = false; }

void RaceManager::SlowMo() { Time::SetScale(kSlowMotion); }

void RaceManager::NormSpeed() { Time::SetScale(1); }

void RaceManager::EndFromPause(EndRaceReason reason) {
    NormSpeed();
    EndRace(reason);
    // Repeated here because EndRace returns before hiding the overlay when no race is running.
    joystick->pauseOverlay->SetActive(false);
}

}  // namespace TQVarlowRacer
