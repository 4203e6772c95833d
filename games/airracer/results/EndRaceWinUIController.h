#pragma once

#include "games/airracer/shell/Roster.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class EndRaceCupWonController;
class EndRaceSingleRaceWonController;
class RaceManager;

/// The win screen. It records the time, unlocks what comes next, awards the cup's prize, and shows one of two panels.
class EndRaceWinUIController final : public engine::Component {
public:
    static void Describe(engine::Type<EndRaceWinUIController>& type);

    void Show();
    /// Also notes a best time, which is stored with the next save.
    void DisplayTimer();
    void PlayNext();
    void PlayParticleEffect();

    engine::Ref<RaceManager> raceManager;
    engine::Ref<EndRaceCupWonController> endRaceCupWonController;
    engine::Ref<EndRaceSingleRaceWonController> endRaceSingleRaceController;
    engine::Ref<engine::Text> timerText, yourTimeText;
    engine::Ref<engine::SceneObject> selectParticleEffectPrefab;

private:
    void OnCreate() override;

    CupLevelPair nextCupLevelPair;
};

/// The same time labels, for any other screen.
class EndRaceUIController final : public engine::Component {
public:
    static void Describe(engine::Type<EndRaceUIController>& type);

    void DisplayTimer();

    engine::Ref<RaceManager> raceManager;
    engine::Ref<engine::Text> timerText, yourTimeText;
};

}  // namespace TQVarlowRacer
