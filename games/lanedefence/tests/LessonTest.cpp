#include <gmock/gmock.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/session/Timer.h"
#include "games/lanedefence/tutorials/Lessons.h"
#include "games/lanedefence/tutorials/Tutorials.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

int Stored(std::string_view name) { return engine::StoredSettings::GetInt(StoredProgress::Key(name), -99); }

struct Lessons : testing::Test, rig::TestEngine {
    Lessons() : TestEngine({Register}) {}

    /// A lesson on an object of its own, with a hint object below it.
    template <class T>
    T& Make(engine::SceneObject*& hint, std::function<void(T&)> setUp = {}) {
        engine::SceneObject& made = engine::SceneObject::Create("Lesson");
        hint = &engine::SceneObject::Create("Hint");
        hint->transform().SetParent(made.transform());
        return made.AddComponent<T>([&](T& lesson) {
            if (setUp) setUp(lesson);
        });
    }

    /// The special's first lesson as the levels have it: it stops the clock, half a second after its moment.
    SkillTutorial& MakeSkillLesson(engine::SceneObject*& hint) {
        return Make<SkillTutorial>(hint, [&](SkillTutorial& made) {
            made._isTimeFrozen = true;
            made._timeDelayedActivation = 0.5f;
            made._canvas = *hint;
        });
    }

    /// The hero change's lesson as the levels have it: it stops the clock while it shows.
    CharacterChangeTutorial& MakeChangeLesson(engine::SceneObject*& hint) {
        return Make<CharacterChangeTutorial>(hint, [&](CharacterChangeTutorial& made) {
            made._tutorialTitle = "Tutorial.ChangeHero";
            made._isTimeFrozen = true;
            made._tutorialObject = *hint;
        });
    }
};

// The plain lessons count their wait on the frame's time scaled once more; the others on game time.
TEST_F(Lessons, CountTheirWaitOnTheirOwnClock) {
    const struct {
        LessonCountdown::Clock clock;
        float scale;
        float realSeconds;  // to wait one second
    } cases[] = {
        {LessonCountdown::Clock::TwiceScaled, 1, 1},
        {LessonCountdown::Clock::TwiceScaled, 0.5f, 4},
        {LessonCountdown::Clock::Game, 0.5f, 2},
        {LessonCountdown::Clock::Game, 1, 1},
    };
    for (const auto& each : cases) {
        engine::Time::SetScale(each.scale);
        LessonCountdown countdown;
        countdown.Start(1);
        int frames = 0;
        while (!countdown.Tick(each.clock) && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.f, each.realSeconds, 0.05f) << "scale " << each.scale;
        EXPECT_FALSE(countdown.running);
    }
    engine::Time::SetScale(1);
}

// The special's lesson needs both a charged special and a muffin, and stops the game once its wait is over; it is
// never there past the fourth level.
TEST_F(Lessons, ShowTheSpecialOnlyOnceItIsChargedAndAMuffinIsAbout) {
    const struct {
        const char* name;
        int progress;
        bool spawn, ready, readyFirst, shows;
    } cases[] = {
        {"throw, then charge", 1, true, true, false, true},     {"charge, then throw", 1, true, true, true, true},
        {"charge alone", 1, false, true, false, false},         {"throw alone", 1, true, false, false, false},
        {"past the fourth level", 4, true, true, false, false},
    };
    for (const auto& each : cases) {
        engine::SceneObject& keeper = engine::SceneObject::Create("Keeper");
        keeper.AddComponent<GameData>([&](GameData& data) {
            data._testMode = true;
            data._testProgress = each.progress;
        });
        engine::SceneObject* hint = nullptr;
        SkillTutorial& lesson = MakeSkillLesson(hint);
        const engine::Ref<SkillTutorial> watched = lesson;
        Step();
        if (each.ready && each.readyFirst && watched) watched->SpecialSkillReady();
        if (each.spawn && watched) watched->OnEnemySpawn();
        if (each.ready && !each.readyFirst && watched) watched->SpecialSkillReady();
        RunFor(0.6f);
        EXPECT_EQ(watched && watched->isActive(), each.shows) << each.name;
        EXPECT_EQ(watched && hint->activeSelf(), each.shows) << each.name;
        EXPECT_EQ(GameTime::IsStopped(), each.shows) << each.name;
        if (watched) watched->EndTutorial();
        EXPECT_EQ(engine::Time::Scale(), 1) << each.name;
        EXPECT_EQ(Stored("Tutorial.Skill"), -99) << each.name;  // the aim's lesson writes it
        Step();
        // Shown, it ends and goes; not shown, an end changes nothing.
        EXPECT_EQ(!watched, each.shows || each.progress > 3) << each.name;
        if (watched) engine::DestroyNow(watched->object());
        engine::DestroyNow(keeper);
    }
}

// The special pressed, or the hero changed, while the lesson waits to show: it stays away until the next charge, for
// the button would take no press while the cooldown runs.
TEST_F(Lessons, WaitForTheNextChargeWhenTheSpecialsMomentPassesBeforeTheyShow) {
    engine::SceneObject* hint = nullptr;
    SkillTutorial& lesson = MakeSkillLesson(hint);
    const engine::Ref<SkillTutorial> watched = lesson;
    Step();
    lesson.SpecialSkillReady();
    lesson.OnEnemySpawn();
    RunFor(0.3f);
    lesson.EndTutorial();
    RunFor(0.6f);
    lesson.OnEnemySpawn();
    RunFor(0.6f);
    EXPECT_FALSE(lesson.isActive());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(GameTime::IsStopped());
    ASSERT_TRUE(watched);
    lesson.SpecialSkillReady();
    RunFor(0.6f);
    EXPECT_TRUE(lesson.isActive());
    EXPECT_TRUE(GameTime::IsStopped());
}

// A lesson that has not shown cannot end: the key stays unwritten and the lesson stays, until it has shown.
TEST_F(Lessons, EndOnlyOnceTheyHaveShown) {
    engine::SceneObject* hint = nullptr;
    CharacterChangeTutorial& lesson = Make<CharacterChangeTutorial>(hint, [&](CharacterChangeTutorial& made) {
        made._tutorialTitle = "Tutorial.ChangeHero";
        made._isTimeFrozen = true;
        made._timeDelayedActivation = 1;
        made._tutorialObject = *hint;
    });
    const engine::Ref<CharacterChangeTutorial> watched = lesson;
    Step();
    EXPECT_FALSE(hint->activeSelf());
    lesson.StartDelayedTutorial();
    lesson.EndTutorial();
    RunFor(0.5f);
    EXPECT_FALSE(lesson.isActive());
    EXPECT_EQ(Stored("Tutorial.ChangeHero"), -99);
    RunFor(0.6f);
    EXPECT_TRUE(lesson.isActive());
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(GameTime::IsStopped());
    lesson.EndTutorial();
    EXPECT_EQ(Stored("Tutorial.ChangeHero"), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
    Step();
    EXPECT_FALSE(watched);

    // Done, it is gone as soon as it starts again.
    CharacterChangeTutorial& again = Make<CharacterChangeTutorial>(
        hint, [](CharacterChangeTutorial& made) { made._tutorialTitle = "Tutorial.ChangeHero"; });
    const engine::Ref<CharacterChangeTutorial> second = again;
    Step(2);
    EXPECT_FALSE(second);
}

// The answer to the hero change's lesson may be a hero whose entrance holds the board: the lesson's end leaves that
// hold to the entrance, and gives back only the fixed step.
TEST_F(Lessons, LeaveTheBoardStillForAnEntranceThatTheirAnswerBegan) {
    engine::SceneObject* hint = nullptr;
    CharacterChangeTutorial& lesson = MakeChangeLesson(hint);
    Step();
    lesson.StartTutorial();
    EXPECT_TRUE(GameTime::IsStopped());
    engine::Time::SetScale(0);  // as a hero's entrance does
    lesson.EndTutorial();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kRunningStep);
    EXPECT_EQ(Stored("Tutorial.ChangeHero"), 1);
    engine::Time::SetScale(1);
}

// A pause holds the clock at 0 whatever a lesson does meanwhile, and gives back the lesson's clock: the stopped one
// while it shows, the running one once it has ended, in either order of pause and lesson.
TEST_F(Lessons, GiveTheirClockToThePauseThatHoldsTheGame) {
    GameSession& session = engine::SceneObject::Create("Session").AddComponent<GameSession>();
    engine::SceneObject* hint = nullptr;
    CharacterChangeTutorial& lesson = MakeChangeLesson(hint);
    Step();
    GameTime::ResumeTime();

    session.PauseGame();
    lesson.StartTutorial();
    EXPECT_EQ(engine::Time::Scale(), 0);
    session.ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), GameTime::kStoppedScale);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kStoppedStep);

    session.PauseGame();
    lesson.EndTutorial();
    EXPECT_EQ(engine::Time::Scale(), 0);
    session.ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kRunningStep);
}

// The hero who answered the lesson makes an entrance that holds the board at 0; a lesson that ends while the game is
// paused over that entrance leaves the hold to it, and "Play on" gives back the board still.
TEST_F(Lessons, LeaveAnEntrancesHoldToItWhenTheyEndInAPause) {
    GameSession& session = engine::SceneObject::Create("Session").AddComponent<GameSession>();
    engine::SceneObject* hint = nullptr;
    CharacterChangeTutorial& lesson = MakeChangeLesson(hint);
    Step();
    GameTime::ResumeTime();

    lesson.StartTutorial();
    engine::Time::SetScale(0);  // the entrance's hold
    session.PauseGame();
    lesson.EndTutorial();
    session.ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kRunningStep);
}

// While the first attack's lesson shows, only a swipe to the left reaches the hero; before and after, every action
// does.
TEST_F(Lessons, LetOnlyTheLeftSwipeThroughWhileTheFirstAttacksLessonShows) {
    engine::SceneObject& lessonObject = engine::SceneObject::Create("AttackTutorial");
    lessonObject.AddComponent<Timer>();
    AttackTutorial& lesson =
        lessonObject.AddComponent<AttackTutorial>([](AttackTutorial& made) { made._isTestMode = true; });
    InputController& input = engine::SceneObject::Create("Input").AddComponent<InputController>(
        [&](InputController& made) { made._attackTutorial = lesson; });
    std::vector<Direction> directions;
    int specials = 0;
    input.EventDirectionInput.Add(input, [&](Direction direction) { directions.push_back(direction); });
    input.EventSpecialActivate.Add(input, [&] { ++specials; });
    const auto press = [&] {
        directions.clear();
        specials = 0;
        for (ActionInputs action :
             {ActionInputs::UP, ActionInputs::DOWN, ActionInputs::LEFT, ActionInputs::RIGHT, ActionInputs::SPECIAL})
            input.InputCallback(action);
    };

    press();
    EXPECT_EQ(directions.size(), 4u);
    EXPECT_EQ(specials, 1);
    lesson.isActive = true;
    press();
    EXPECT_THAT(directions, testing::ElementsAre(Direction::Left));
    EXPECT_EQ(specials, 0);
    lesson.isActive = false;
    press();
    EXPECT_EQ(directions.size(), 4u);
    EXPECT_EQ(specials, 1);
}

}  // namespace
}  // namespace Wobbletons
