#include <gmock/gmock.h>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/tutorials/FirstTutorial.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

/// A lesson of five waiting steps, each done when the camera zooms in; it records what it starts and how it ends.
class WaitingLesson final : public Tutorial {
public:
    WaitingLesson() : Tutorial(true) {
        for (int id = 2; id <= 5; ++id) sequence.emplace_back(id);
    }
    bool Start() override {
        NextTutorial(1, sequence);
        return true;
    }
    std::vector<int> started;
    std::vector<int> finishedWith;

private:
    void NextTutorial(int id, std::vector<SequenceData>& next) override {
        tutorialIndex = id;
        started.push_back(id);
        m_activeTutorial = std::make_unique<WaitZoomInTutorialStep>(next, nullptr, id);
    }
    void OnTutorialFinished(int id) override { finishedWith.push_back(id); }
};

class Lessons : public ::testing::Test {
protected:
    rig::TestEngine test{Register};
};

TEST_F(Lessons, ALevelWithoutALessonAllowsEverythingFromTheStart) {
    Tutorial plain(false);
    EXPECT_TRUE(plain.IsFinished());
    EXPECT_FALSE(plain.Start());
    EXPECT_TRUE(plain.AllowsWorldSwipe());
    EXPECT_TRUE(plain.ProcessZoomIn({}));
    EXPECT_TRUE(plain.TowerButtonIsEnabled(Tutorial::TowerButton::BUILD_CANNON));
    EXPECT_FALSE(plain.DialogActive());
}

TEST_F(Lessons, StepsMarkedDoneAreSkippedAndTheEndIsToldOnceWithTheLastStep) {
    WaitingLesson lesson;
    lesson.Start();
    lesson.setAsDone(3);
    lesson.setAsDone(4);
    lesson.setAsDone(9);  // Neither queued nor running: nothing changes.
    for (int frame = 0; frame < 10; ++frame) {
        lesson.OnZoomedIn();
        lesson.Update(16);
    }
    EXPECT_THAT(lesson.started, testing::ElementsAre(1, 2, 5));
    EXPECT_THAT(lesson.finishedWith, testing::ElementsAre(5));
    // Marking the running step done completes it.
    WaitingLesson again;
    again.Start();
    again.setAsDone(1);
    again.Update(16);
    EXPECT_THAT(again.started, testing::ElementsAre(1, 2));
}

TEST_F(Lessons, LevelOnesFirstBuildIsTheLaserTowerAndABuildBeforeTheAskSkipsToTheSecond) {
    const auto only = [](const Tutorial& lesson, Tutorial::TowerButton button) {
        for (const auto other : {Tutorial::TowerButton::BUILD_CANNON, Tutorial::TowerButton::BUILD_BULLET,
                                 Tutorial::TowerButton::BUILD_LASER})
            if (lesson.TowerButtonIsEnabled(other) != (other == button)) return false;
        return true;
    };
    FirstTutorial lesson(true, nullptr);
    EXPECT_TRUE(lesson.Start());
    EXPECT_TRUE(only(lesson, Tutorial::TowerButton::BUILD_LASER));
    // A child who builds while still asked to look round goes on, after the look round, with the second build: the
    // bullet tower.
    lesson.OnTowerBuildConfirmed();
    lesson.Update(0);
    EXPECT_EQ(lesson.Index(), FirstTutorial::TUT_SWIPE);
    lesson.OnWorldSwipe(50);
    lesson.OnWorldSwipe(-45);
    for (int frame = 0; frame < 3; ++frame) lesson.Update(0);
    EXPECT_EQ(lesson.Index(), FirstTutorial::TUT_BUILD_TAP2);
    EXPECT_TRUE(only(lesson, Tutorial::TowerButton::BUILD_BULLET));
    // A lesson not shown (the save remembers it, or the level is cleared) allows every tower.
    FirstTutorial passed(false, nullptr);
    EXPECT_FALSE(passed.Start());
    EXPECT_TRUE(passed.TowerButtonIsEnabled(Tutorial::TowerButton::BUILD_BULLET));
    EXPECT_TRUE(passed.TowerButtonIsEnabled(Tutorial::TowerButton::BUILD_LASER));
}

}  // namespace
}  // namespace Kz9Tower
