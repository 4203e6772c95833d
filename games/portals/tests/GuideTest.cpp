/*
 * Runs the guide's controller on engine time that the tests advance themselves, and checks when it
 * speaks, shows its figure and starts the game. The base fixture registers voice clips of known
 * length and stamps the two start events, so that a test can compare the gap between stamps with
 * the clip lengths. The derived fixture adds a game manager that names an edition, and its tests
 * look at fades, random lines and blinks.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/core/Time.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

constexpr int kRate = 48000;

/// Wendle with three voice lines of known length, and a figure to say them.
class Guide : public testing::Test, public rig::TestEngine {
protected:
    Guide() : TestEngine({RegisterAnimation, RegisterAudio, RegisterRender, RegisterTween, Register}) {
        audio.voices = {Line("first", 1), Line("last", 1), Line("aside", 0.5f)};
        figure.AddComponent<SpriteRenderer>();
        wendle.PreStartGame.Add(&figure, [this] { preStartedAt = Time::Now(); });
        wendle.StartGame.Add(&figure, [this] {
            ++starts;
            startedAt = Time::Now();
        });
    }

    static Sound Line(const char* name, float seconds) {
        return Sound{.name = name, .clip = AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate)};
    }

    // These members are set up after the TestEngine base, so the components are registered first,
    // and before the constructor body, which already uses audio, figure and wendle.
    AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    SceneObject& figure = SceneObject::Create("WendleSpr_Global");
    WendleController& wendle = SceneObject::Create("WendleController").AddComponent<WendleController>();
    // A stamp below zero means that its event has not come yet; the tests wait on that.
    float preStartedAt = -1;
    float startedAt = -1;
    int starts = 0;
};

TEST_F(Guide, SaysTheFirstVisitsLinesInTurnAndStartsTheGameAtTheEndOfTheLast) {
    const float from = Time::Now();
    wendle.InitGlobalWendle(figure, {"first", "last"}, GlobalWendleType::ONBOARDING);
    EXPECT_EQ(figure.RequireComponent<SpriteRenderer>().color, wendle.hiddenColor);
    // PreStartGame comes as the last line begins, so StartGame follows it by that line's one
    // second.
    RunUntil([&] { return preStartedAt >= 0; });
    // The first line 4 s in, the last 0.25 s after the first's second has passed.
    EXPECT_NEAR(preStartedAt - from, 4 + 1 + 0.25f, 0.1f);
    RunFor(1.2f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(startedAt - preStartedAt, 1, 0.05f);
}

TEST_F(Guide, StartsTheGameOnTimeThoughAnotherLineIsSaidDuringTheLast) {
    wendle.InitGlobalWendle(figure, {"first", "last"}, GlobalWendleType::ONBOARDING);
    RunUntil([&] { return preStartedAt >= 0; });
    RunFor(0.3f);
    // The aside runs from 0.3 s to 0.8 s of the last line's second. A start tied to the end of
    // whatever plays would come at 0.8 s, outside the tolerance.
    wendle.PlayWendleOneShot(figure, "aside");
    RunFor(1);
    EXPECT_EQ(starts, 1) << "a line said meanwhile withdrew the start";
    EXPECT_NEAR(startedAt - preStartedAt, 1, 0.05f);
}

TEST_F(Guide, SaysNothingAndNeverStartsTheGameWithoutScriptedLines) {
    wendle.InitGlobalWendle(figure, {}, GlobalWendleType::ONBOARDING);
    // With two lines the start comes after about 4 + 1 + 0.25 + 1 = 6.25 s, so a wait of 8 s would
    // show it.
    RunFor(8);
    EXPECT_LT(preStartedAt, 0);
    EXPECT_EQ(starts, 0);
}

/// The fourth edition's guide, whose figure fades in and out around its lines and blinks.
class FourthGuide : public Guide {
protected:
    FourthGuide() {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Guide";
        managerObject.AddComponent<GameManager>([](GameManager& made) { made.editionName = "Portals_Jinglebarn"; });
        Step(2);
    }

    static float Alpha(SceneObject& of) { return of.RequireComponent<SpriteRenderer>().color.a; }
};

TEST_F(FourthGuide, ShowsItsFigureForTheFirstVisitFromTheStartAndFadesItOutAfterTheLastLine) {
    const float from = Time::Now();
    wendle.InitGlobalWendle(figure, {"first", "last"}, GlobalWendleType::ONBOARDING);
    RunFor(0.6f);
    EXPECT_EQ(Alpha(figure), 1) << "faded in over half a second";
    RunUntil([&] { return preStartedAt >= 0; });
    EXPECT_NEAR(preStartedAt - from, 3 + 1 + 0.25f, 0.1f) << "its first line comes 3 s in";
    RunFor(0.9f);
    EXPECT_EQ(Alpha(figure), 1) << "in sight while the last line lasts";
    // 0.9 + 0.7 = 1.6 s since the last line began: its one second, half a second of fading and 0.1
    // s to spare.
    RunFor(0.7f);
    EXPECT_EQ(Alpha(figure), 0);
    EXPECT_EQ(starts, 1);
}

TEST_F(FourthGuide, AOneShotLineHidesTheFigureBeforeAtOnceAndFadesItsOwnInAndOut) {
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<SpriteRenderer>().color = wendle.hiddenColor;
    figure.RequireComponent<SpriteRenderer>().color = wendle.hiddenColor;
    wendle.PlayWendleOneShot(figure, "first");
    RunFor(0.6f);
    EXPECT_EQ(Alpha(figure), 1);
    // The first line has 0.4 s of its second left here. The waits below reach 1.9 s after it
    // began, past the 1.5 s at which its own fade-out would have ended.
    wendle.PlayWendleOneShot(other, "aside");
    EXPECT_EQ(Alpha(figure), 0) << "the figure before is silenced at once";
    RunFor(0.1f);
    EXPECT_GT(Alpha(other), 0);
    RunFor(1.2f);  // its half second of line, then half a second of fading
    EXPECT_EQ(Alpha(other), 0);
    EXPECT_EQ(Alpha(figure), 0) << "a fade planned for the first line does not bring it back";
}

TEST_F(FourthGuide, DrawsItsRandomLinesFromAllButTheLastOfItsList) {
    const struct {
        const char* edition;
        std::set<std::string> drawn;
    } cases[] = {{"Portals_Jinglebarn", {"a", "b"}}, {"Portals_KLO", {"a", "b", "c"}}};
    for (const auto& [edition, drawn] : cases) {
        GameManager::Instance()->editionName = edition;
        wendle.InitGlobalWendle(figure, {"a", "b", "c"}, GlobalWendleType::TROPHY_ROOM);
        std::set<std::string> seen;
        // Two hundred draws make it all but certain that a line that can come up does, so the sets
        // can be compared whole.
        for (int draw = 0; draw < 200; ++draw) seen.insert(wendle.GetRandomPhrase());
        EXPECT_EQ(seen, drawn) << edition;
    }
    wendle.InitGlobalWendle(figure, {"only"}, GlobalWendleType::TROPHY_ROOM);
    EXPECT_EQ(wendle.GetRandomPhrase(), "only");
}

TEST_F(FourthGuide, BlinksTheFigureThatTalkedLastNowAndThenButNeverWhileALinePlays) {
    AnimatorGraph& graph = MakeAsset<AnimatorGraph>();
    graph.layers.push_back({.name = "Base", .states = {{.name = "Idle"}, {.name = "Blink"}}});
    Animator& animator = figure.AddComponent<Animator>();
    animator.SetGraph(graph);
    wendle.InitGlobalWendle(figure, {"first"}, GlobalWendleType::TROPHY_ROOM);
    wendle.PlayTappedWendle(figure, "first");
    wendle.blinkPercentChance = 1;
    // Even a chance of 1 brings no blink at 0.95 s of a one-second line; by 2.05 s the figure has
    // been silent long enough for one.
    RunFor(0.95f);
    EXPECT_EQ(animator.CurrentState().name, "Idle") << "the line still plays";
    RunFor(1.1f);
    EXPECT_EQ(animator.CurrentState().name, "Blink");
    // The graph has no transitions, so the test itself leaves Blink before it looks for the next
    // one.
    animator.Play("Idle");
    wendle.blinkPercentChance = 0;
    RunFor(3);
    EXPECT_EQ(animator.CurrentState().name, "Idle") << "no chance, no blink";

    wendle.blinkPercentChance = 0.5f;
    int blinks = 0;
    for (int second = 0; second < 40; ++second) {
        RunFor(1);
        if (animator.CurrentState().name == "Blink") ++blinks;
        animator.Play("Idle");
    }
    // About 20 of the 40 seconds should show a blink; the wide bounds keep chance from failing the
    // test.
    EXPECT_GT(blinks, 5) << "an even chance blinks about every other second";
    EXPECT_LT(blinks, 35);
}

}  // namespace
}  // namespace Portals
