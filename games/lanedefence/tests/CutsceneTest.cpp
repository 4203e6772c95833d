#include <gmock/gmock.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/cutscenes/Cutscenes.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/screens/MenuScreens.h"
#include "games/lanedefence/session/GameTime.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Time.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

constexpr int kUnchanged = 9;  // A menu state that no step asks for.
constexpr float kSceneSeconds = 1;

int Stored(std::string_view name) { return engine::StoredSettings::GetInt(StoredProgress::Key(name), -99); }

struct Cutscenes : testing::Test, rig::TestEngine {
    Cutscenes() : TestEngine({Register}) {
        engine::SceneObject& keeper = engine::SceneObject::Create("Keeper");
        data = &keeper.AddComponent<GameData>([](GameData& made) { made._lastLevel = 2; });
        menus = &engine::SceneObject::Create("Menus").AddComponent<UIMenuScreenController>(
            [](UIMenuScreenController& made) { made._initialScreen = kUnchanged; });
    }

    /// A scene of a story: a timeline of a second on real time, which starts inactive.
    PlayableSequence& Scene(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& made = engine::SceneObject::Create(name);
        if (parent) made.transform().SetParent(parent->transform());
        engine::TimelinePlayer& director = made.AddComponent<engine::TimelinePlayer>();
        director.unscaled = true;
        engine::Timeline& timeline = engine::MakeAsset<engine::Timeline>();
        timeline.minDuration = kSceneSeconds;
        director.SetTimeline(timeline);
        return made.AddComponent<PlayableSequence>();
    }

    GameData* data = nullptr;
    UIMenuScreenController* menus = nullptr;
};

// Whether the map's scene plays the intro, and where the menus go when it does not.
TEST_F(Cutscenes, PlaysTheIntroUnlessItWasSkippedOrTheSagaIsCompleteOnALaterVisit) {
    const struct {
        const char* name;
        bool firstTime, complete, played;
        bool plays;
        int menu;
        bool playedAfter;
    } cases[] = {
        {"a fresh run", true, false, false, true, kUnchanged, false},
        {"a later visit", false, false, false, true, kUnchanged, false},
        {"after a skip", false, false, true, false, static_cast<int>(MenuState::SAGAMAP), false},
        {"after a skip, saga complete", false, true, true, false, static_cast<int>(MenuState::TITLE), true},
        {"saga complete, later visit", false, true, false, false, static_cast<int>(MenuState::TITLE), false},
        {"saga complete, first visit", true, true, false, true, kUnchanged, false},
    };
    for (const auto& each : cases) {
        engine::StoredSettings::DeleteAll();
        if (each.complete) StoredProgress::SaveScore("Level 2", 2, 3);
        data->SetFirstTimeRun(each.firstTime);
        data->SetPlayedIntro(each.played);
        menus->UIScreenController::ChangeScreen(kUnchanged);
        engine::SceneObject& holder = engine::SceneObject::Create("Intro");
        PlayableSequence& scene = Scene("Scene", &holder);
        CutsceneController& intro =
            holder.AddComponent<CutsceneController>([&scene](CutsceneController& made) { made._scenes = {scene}; });
        EXPECT_FALSE(scene.object().activeSelf()) << each.name;

        intro.PlayScene();
        EXPECT_EQ(intro.isPlaying(), each.plays) << each.name;
        EXPECT_EQ(scene.object().activeSelf(), each.plays) << each.name;
        EXPECT_EQ(menus->currentScreen(), each.menu) << each.name;
        EXPECT_EQ(data->hasPlayedIntro(), each.playedAfter) << each.name;
        if (each.plays) EXPECT_EQ(Stored("FirstTimeRun"), 1) << each.name;
        engine::DestroyNow(holder);
    }
}

// The scenes play in turn, each to the end of its timeline, from the first; after the last the cut-scene completes,
// then ends. A scene put away while it plays is left without telling its end, so a button that moves on moves one
// scene only.
TEST_F(Cutscenes, PlaysItsScenesInTurnAndEndsAfterTheLast) {
    engine::SceneObject& holder = engine::SceneObject::Create("Intro");
    PlayableSequence& first = Scene("First", &holder);
    PlayableSequence& second = Scene("Second", &holder);
    PlayableSequence& third = Scene("Third", &holder);
    CutsceneController& intro = holder.AddComponent<CutsceneController>(
        [&](CutsceneController& made) { made._scenes = {first, second, third}; });
    std::vector<std::string> heard;
    for (PlayableSequence* scene : {&first, &second, &third})
        scene->EventSequenceEnd.Add(intro, [&intro] { intro.PlayNextScene(); });
    intro.EventCutsceneComplete.Add(intro, [&heard] { heard.emplace_back("complete"); });
    intro.EventCutsceneEnd.Add(intro, [&heard] { heard.emplace_back("end"); });

    // A button's next before any scene plays starts the first.
    intro.PlayNextScene();
    EXPECT_EQ(intro.currentScene(), &first);
    EXPECT_TRUE(heard.empty());

    intro.PlayScene();
    EXPECT_EQ(intro.currentScene(), &first);
    RunFor(kSceneSeconds * 0.5f);
    intro.PlayNextScene();  // as a button would
    EXPECT_EQ(intro.currentScene(), &second);
    EXPECT_FALSE(first.object().activeSelf());
    RunFor(kSceneSeconds + 0.1f);
    EXPECT_EQ(intro.currentScene(), &third);
    EXPECT_TRUE(third.object().activeSelf());
    EXPECT_TRUE(heard.empty());
    RunFor(kSceneSeconds + 0.1f);
    EXPECT_THAT(heard, testing::ElementsAre("complete", "end"));
    EXPECT_FALSE(intro.isPlaying());
}

// A frozen sequence stops the clock outright when played for a story, and to the game's stopped clock when played for
// a move; a stop gives the clock back even when nothing plays, and tells an end only of a timeline that played.
TEST_F(Cutscenes, FreezesTheClockAndTellsItsEndOnce) {
    PlayableSequence& sequence = Scene("Move");
    sequence._isTimeFrozen = true;
    int ends = 0, calls = 0;
    sequence.EventSequenceEnd.Add(sequence, [&ends] { ++ends; });

    sequence.PlaySequence();
    EXPECT_EQ(engine::Time::Scale(), 0);
    sequence.StopSequence();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(ends, 1);
    sequence.StopSequence();
    EXPECT_EQ(ends, 1);
    engine::Time::SetScale(0.5f);
    sequence.StopSequence();
    EXPECT_EQ(engine::Time::Scale(), 1);

    sequence.PlaySequence({sequence, [&calls] { ++calls; }});
    EXPECT_EQ(engine::Time::Scale(), GameTime::kStoppedScale);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kStoppedStep);
    RunFor(kSceneSeconds * 0.5f);
    sequence.Pause();
    const double held = sequence.currentTime();
    RunFor(kSceneSeconds);
    EXPECT_EQ(sequence.currentTime(), held);
    sequence.Resume();
    RunFor(kSceneSeconds);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ends, 2);

    PlayableSequence& bare = engine::SceneObject::Create("Bare").AddComponent<PlayableSequence>();
    EXPECT_EQ(bare.currentTime(), -1);
}

// The ending plays once per installation, even when testers ask for it again, and hands over to the title.
TEST_F(Cutscenes, PlaysTheEndingOnceAndThenShowsTheTitle) {
    engine::SceneObject& story = engine::SceneObject::Create("EndingStory");
    Scene("Story", &story);
    story.SetActive(false);
    const auto ending = [&story](bool test) -> EndingCutsceneController& {
        return engine::SceneObject::Create("Ending").AddComponent<EndingCutsceneController>(
            [&](EndingCutsceneController& made) {
                made._templateEndingCutscene = story.transform().Child(0).object();
                made._testEnding = test;
            });
    };
    EndingCutsceneController& early = ending(false);
    Step();
    EXPECT_FALSE(early.isPlaying());

    StoredProgress::SaveScore("Level 2", 2, 3);
    EndingCutsceneController& last = ending(false);
    const engine::Ref<EndingCutsceneController> watched = last;
    int finished = 0;
    last.EventCutsceneFinish.Add(last, [&finished] { ++finished; });
    Step();
    EXPECT_TRUE(last.isPlaying());
    EXPECT_EQ(Stored("EndingPlayed"), 1);
    RunFor(kSceneSeconds + 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(menus->currentScreen(), static_cast<int>(MenuState::TITLE));
    EXPECT_FALSE(watched);

    EndingCutsceneController& again = ending(true);
    Step();
    EXPECT_FALSE(again.isPlaying());
}

}  // namespace
}  // namespace Wobbletons
