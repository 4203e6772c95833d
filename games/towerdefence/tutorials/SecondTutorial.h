#pragma once

#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

/// Level 2's lesson: the camera shows the cannon tower that stands ready, then a bush where a sheep hides. The first
/// tap on a bush, the next-wave button or the sheep brought home end it. The cannon tower stands on its point in the
/// regular level whether the lesson shows or not.
class SecondTutorial final : public Tutorial {
public:
    static constexpr int TUT_SCROLL_TO_SHOW = 1;
    static constexpr int TUT_SHOW_CANNON_DIALOG = 2;
    static constexpr int TUT_SCROLL_TO_SCAN = 3;
    static constexpr int TUT_SCAN = 4;
    static constexpr int TUT_WAIT_SCAN = 5;
    static constexpr int kCannonTower = 2;
    static constexpr float kRailFrame = 100;
    static constexpr const char* kCannonPoint = "Tower_A_65_450";
    static constexpr const char* kBush = "Hotspot_A_30_288";

    SecondTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas);

    bool Start() override;
    bool ProcessHotspotTap(Hotspot& spot) override;
    void OnSheepRescued() override;
    void OnZoomedOut() override;
    void OnStartedWave() override;

private:
    void NextTutorial(int tutorialId, std::vector<SequenceData>& next) override;
    void OnTutorialFinished(int tutorialId) override;
};

}  // namespace Kz9Tower
