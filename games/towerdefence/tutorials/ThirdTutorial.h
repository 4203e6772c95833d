#pragma once

#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

/// Level 3's lesson: upgrade the bullet tower that stands ready; then, at the first press of the next-wave button,
/// a scripted attack of exploding bugs that put both towers out of action, answered with the bombard. While the
/// attack runs nothing else may be touched, and the bombard only when asked for. Its end calls the first wave.
class ThirdTutorial final : public ScriptedAttackTutorial {
public:
    static constexpr int TUT_SCROLL_TO_SHOW = 1;
    static constexpr int TUT_SHOW_UPGRADE_POPUP = 2;
    static constexpr int TUT_UPGRADE_TAP = 3;
    static constexpr int TUT_UPGRADE_CONFIRM = 4;
    static constexpr int TUT_WAIT_UPGRADE = 5;
    static constexpr int TUT_WAIT = 6;
    static constexpr int TUT_DIALOGUE_1 = 7;
    static constexpr int TUT_WAIT_BOOMER = 8;
    static constexpr int TUT_DIALOGUE_2 = 9;
    static constexpr int TUT_SELECT_BOMBARD = 10;
    static constexpr int TUT_TAP_BOMBARD = 11;
    static constexpr int TUT_WAIT_BOMBARD = 12;
    static constexpr int TUT_DIALOGUE_3 = 13;
    static constexpr int kBulletTower = 0;
    static constexpr float kRailFrame = 200;
    static constexpr const char* kUpgradePoint = "Tower_A_80_310";
    static constexpr engine::Vec3 kBombardPoint{-18.1f, -10, -515.84f};

    ThirdTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas);

    bool Start() override;
    bool ProcessNextWave() override;

private:
    void NextTutorial(int tutorialId, std::vector<SequenceData>& next) override;
    void OnTutorialFinished(int tutorialId) override;
};

}  // namespace Kz9Tower
