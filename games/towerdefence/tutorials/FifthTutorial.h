#pragma once

#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

/// Level 5's lesson: move the platform's tower to its other spot, then back. A move made before the lesson asks for
/// it skips the first move's steps; the next-wave button ends the lesson.
class FifthTutorial final : public Tutorial {
public:
    static constexpr int TUT_DIALOGUE_1 = 1;
    static constexpr int TUT_SHOW_MOVE_PLATFORM = 2;
    static constexpr int TUT_MOVE_PLATFORM = 3;
    static constexpr int TUT_MOVE_CONFIRM = 4;
    static constexpr int TUT_MOVE_DOWN_PLATFORM = 5;
    static constexpr int TUT_MOVE_DOWN_CONFIRM = 6;
    static constexpr float kRailFrame = 250;
    static constexpr float kTapDelay = 500;
    static constexpr const char* kPlatform = "Tower_DH_145_484_765_999";

    FifthTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas);

    bool Start() override;
    void OnTowerMove() override;
    void OnStartedWave() override;

private:
    void NextTutorial(int tutorialId, std::vector<SequenceData>& next) override;
};

}  // namespace Kz9Tower
