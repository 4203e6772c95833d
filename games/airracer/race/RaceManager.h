#pragma once

#include <string>
#include <vector>

#include "games/airracer/race/EndRaceReason.h"
#include "games/airracer/shell/Roster.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class EnvironmentController;
class Opponent;
class Player;
class RaceTimer;
class RaceUI;
class StartingGate;
class VariableJoystick;

/// Conducts one race: sets it up, starts it, counts shields and missed rings, and decides how it ends.
/// Its object is named "RaceManager", and also carries the `RaceTimer`.
class RaceManager final : public engine::Component {
public:
    static void Describe(engine::Type<RaceManager>& type);

    static constexpr int kMaxShields = 3;

    /// The race that the race scene runs. The menus set it.
    static CupLevelPair& CurrentRace();
    static const OpponentData& CurrentOpponent();
    static bool IsLastRaceInCup();

    /// Starts the countdown, at the end of which the gate calls `Go`.
    void InitStartingGate();
    void StartEngines() {}  ///< A cue of the intro that the race itself has no use for.
    void Go();

    void RingMissed();
    void TakeHit();
    void AddShield();
    /// Ignored outside a running race. The opponent's finish only dooms the player's, who flies on.
    void EndRace(EndRaceReason reason);

    // For controls and timelines.
    void ShowFooter() { footer->SetActive(true); }
    void SetRacerPositions();
    void RestartRace();
    void PauseRace();
    void SlowMo();
    void NormSpeed();
    void DebugWinRace() { EndFromPause(EndRaceReason::Win); }
    void DebugLoseRace() { EndFromPause(EndRaceReason::Crashed); }

    int missedRings = 0;
    int totalShields = kMaxShields;
    engine::Ref<RaceTimer> raceTimer;
    bool opponentAlreadyWon = false;
    engine::Ref<engine::SceneObject> currentCup;  ///< The course.

    std::vector<std::string> raceMusic;
    engine::Ref<VariableJoystick> joystick;
    engine::Ref<Opponent> opponent;
    engine::Ref<Player> player;
    engine::Ref<RaceUI> raceUI;
    engine::Ref<engine::SceneObject> footer;
    engine::Ref<EnvironmentController> environmentController;
    engine::Ref<StartingGate> startingGate;
    engine::Ref<engine::TimelinePlayer> startingGateTimeline;
    std::vector<std::string> VOAnnouncerRaceStartingChoices, VOAnnouncerGoChoices;

private:
    void OnCreate() override { footer->SetActive(false); }
    void OnStart() override;
    void OnDestroy() override;

    void SetUpRacers(const RaceData& race);
    void SetShields(int count);
    void EndFromPause(EndRaceReason reason);
    engine::Routine WelcomeRacers();
    engine::Routine RunRace();
    engine::Routine OpenEndMenu(EndRaceReason reason);
};

}  // namespace TQVarlowRacer
