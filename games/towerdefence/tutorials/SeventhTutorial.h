#pragma once

#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

/// Level 7's lesson: at the first press of the next-wave button, a scripted attack of fliers that only the
/// air-to-air strike brings down. Nothing else may be touched meanwhile; its end calls the first wave.
class SeventhTutorial final : public ScriptedAttackTutorial {
public:
    static constexpr int TUT_WAIT = 1;
    static constexpr int TUT_DIALOGUE_1 = 2;
    static constexpr int TUT_DIALOGUE_2 = 4;
    static constexpr int TUT_SELECT_A2A = 5;
    static constexpr int TUT_WAIT_A2A = 6;
    static constexpr int TUT_DIALOGUE_3 = 7;
    static constexpr float kFieldAngle = 333;

    SeventhTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas);

    bool Start() override;
    bool ProcessNextWave() override;

private:
    void NextTutorial(int tutorialId, std::vector<SequenceData>& next) override;
    void OnTutorialFinished(int tutorialId) override;
};

}  // namespace Kz9Tower
