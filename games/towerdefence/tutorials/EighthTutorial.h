#pragma once

#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

/// Level 8's lesson: turn the platform over to bring its other face's tower up. A turn made before the lesson asks
/// for it skips to the end; the next-wave button ends the lesson.
class EighthTutorial final : public Tutorial {
public:
    static constexpr int TUT_DIALOGUE_1 = 1;
    static constexpr int TUT_SHOW_ROTATE_PLATFORM = 2;
    static constexpr int TUT_ROTATE_PLATFORM = 3;
    static constexpr int TUT_ROTATE_CONFIRM = 4;
    static constexpr float kRailFrame = 830;
    static constexpr float kConfirmDelay = 100;
    static constexpr const char* kPlatform = "Tower_RF_34_356";

    EighthTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas);

    bool Start() override;
    void OnTowerRotate() override;
    void OnStartedWave() override;

private:
    void NextTutorial(int tutorialId, std::vector<SequenceData>& next) override;
};

}  // namespace Kz9Tower
