#pragma once

#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

/// Level 1's lesson: look around, zoom in, slide along the rail, build a laser tower and then a bullet tower, zoom
/// out, and call the first wave. A child who does a thing before being asked skips the steps that teach it; the
/// next-wave button ends the lesson whatever step is on, and the save remembers it.
class FirstTutorial final : public Tutorial {
public:
    static constexpr int TUT_SWIPE = 1;
    static constexpr int TUT_ZOOM_IN = 2;
    static constexpr int TUT_WAIT_ZOOM_IN = 3;
    static constexpr int TUT_SWIPE_ZOOMED = 4;
    static constexpr int TUT_BUILD_TAP = 5;
    static constexpr int TUT_BUILD_CONFIRM = 6;
    static constexpr int TUT_WAIT_BUILD = 7;
    static constexpr int TUT_BUILD_TAP2 = 8;
    static constexpr int TUT_BUILD_CONFIRM2 = 9;
    static constexpr int TUT_WAIT_BUILD2 = 10;
    static constexpr int TUT_ZOOM_OUT = 11;
    static constexpr int TUT_WAIT_ZOOM_OUT = 12;
    static constexpr int TUT_DIALOGUE = 13;
    static constexpr int TUT_START_WAVE = 14;

    FirstTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas);

    bool Start() override;
    bool TowerButtonIsEnabled(TowerButton button) const override;
    void OnRailSwipe(float frames) override;
    void OnZoomedIn() override;
    void OnZoomedOut() override;
    void OnTowerBuildConfirmed() override;
    void OnStartedWave() override;

private:
    void NextTutorial(int tutorialId, std::vector<SequenceData>& next) override;
};

}  // namespace Kz9Tower
