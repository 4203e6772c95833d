// The widgets of a microgame's interface, and the graph action and voice line that choose and present a microgame.
#include <gmock/gmock.h>

#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/microgames/Microgames.h"
#include "games/selfie/microgames/MouthCatchMicrogame.h"
#include "games/selfie/tests/Graphs.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "platform/animation/Register.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Register.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using engine::SceneObject;

struct MicrogameFrame : testing::Test {
    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, engine::RegisterAnimation, Register}};
};

constexpr int kRate = 48'000;

/// A mouth game whose interface template carries a handler and a voice, and the lobby that runs it.
struct MicrogameRun : MicrogameFrame {
    MouthMiniGame& game = SceneObject::Create("Game").AddComponent<MouthMiniGame>([](auto& c) {
        c.m_titleText = "Munch";
        c.m_hasTutorial = true;
    });
    SceneObject& ui = SceneObject::Create("GameUI");
    MiniGameHandler& lobby = SceneObject::Create("Lobby").AddComponent<MiniGameHandler>();

    void SetUp() override {
        ui.AddComponent<engine::AudioSource>();
        ui.AddComponent<MinigameUIHandler>();
        game.m_minigameUI = ui;
        lobby.SetMinigame(game.object());
    }
    MinigameUIHandler& Hud() { return *ui.GetComponent<MinigameUIHandler>(); }
    MinigameUIHandler& LiveHud() { return *lobby.MinigameUI->GetComponent<MinigameUIHandler>(); }
};

// Without a screen, the tutorial lasts as long as its voice; with one, until the child dismisses it, however short
// the voice. Without a tutorial the game starts within the press.
TEST_F(MicrogameRun, TheTutorialLastsItsVoiceOrUntilItsScreenIsDismissed) {
    test.log.AllowError("No Timer found on");  // The game asks its bare interface for its panels.
    test.log.AllowError("No Score Panel found on");
    Hud().m_tutorialVO = engine::AudioClip::Create("voice", 4 * kRate, 1, kRate);
    lobby.PlayButtonClicked();
    test.RunFor(3.9f);
    EXPECT_FALSE(game.active());
    test.RunFor(0.2f);
    EXPECT_TRUE(game.active()) << "after the four seconds of the voice";
    lobby.ExitMiniGame();

    SceneObject& screen = SceneObject::Create("TutorialScreen");
    screen.transform().SetParent(ui.transform());
    screen.SetActive(false);
    Hud().m_tutorialScreen = screen;
    lobby.PlayButtonClicked();
    test.RunFor(10);
    EXPECT_FALSE(game.active());
    ASSERT_TRUE(LiveHud().m_tutorialScreen);
    EXPECT_TRUE(LiveHud().m_tutorialScreen->activeSelf());
    LiveHud().DismissTutorialScreen();
    EXPECT_TRUE(game.active());
    EXPECT_FALSE(LiveHud().m_tutorialScreen->activeSelf());
    lobby.ExitMiniGame();

    game.m_hasTutorial = false;
    lobby.PlayButtonClicked();
    EXPECT_TRUE(game.active());
}

// Three steps over 3 s: each digit shows for a third, a step's clip is put on the source as it passes (the last again
// when the clips run out), the digit hides and the event is raised once; a second start counts nothing again.
TEST_F(MicrogameFrame, ACountdownShowsEachDigitForItsShareAndEndsOnce) {
    SceneObject& panel = SceneObject::Create("Countdown");
    engine::Text& digit = panel.AddComponent<engine::Text>([](auto& made) { made.SetEnabled(false); });
    engine::AudioSource& source = panel.AddComponent<engine::AudioSource>([](auto& made) { made.loop = true; });
    const engine::Ref<engine::AudioClip> beep = engine::AudioClip::Create("beep", 441, 1, 44'100);
    const engine::Ref<engine::AudioClip> go = engine::AudioClip::Create("go", 441, 1, 44'100);
    UICountDownPanel& countdown = panel.AddComponent<UICountDownPanel>([&](UICountDownPanel& made) {
        made.m_ScoreText = digit;
        made.m_audioSource = source;
        made.m_audioClips = {beep, go};
    });
    int finished = 0;
    countdown.OnCountDownFinished.Add(panel, [&] { ++finished; });
    countdown.Init();
    EXPECT_TRUE(digit.enabled());
    EXPECT_FALSE(source.loop);

    const struct {
        float at;
        std::string shown;
        std::string clip;
    } steps[] = {{0.9f, "3", ""}, {1.1f, "2", "beep"}, {2.1f, "1", "go"}, {2.9f, "1", "go"}};
    float now = 0;
    for (const auto& [at, shown, clip] : steps) {
        test.RunFor(at - now);
        now = at;
        EXPECT_EQ(digit.text, shown) << at;
        EXPECT_EQ(source.clip() ? source.clip()->name() : "", clip) << at;
        EXPECT_EQ(finished, 0) << at;
    }
    test.RunFor(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(digit.enabled());
    EXPECT_EQ(source.clip()->name(), "go") << "the last clip again";
    countdown.Init();
    test.RunFor(4);
    EXPECT_EQ(finished, 1) << "a panel counts down once";
}

// The time bar ticks softly once started, from its widest to its narrowest as the time goes; at the warning share it
// ticks loudly, and at none left it goes.
TEST_F(MicrogameFrame, TheTimeBarShrinksWarnsAndGoesWhenTheTimeIsUp) {
    SceneObject& bar = SceneObject::Create("Timer");
    bar.rect().SetSize({600, 28});
    engine::AudioSource& ticking = bar.AddComponent<engine::AudioSource>();
    const engine::Ref<engine::AudioClip> tick = engine::AudioClip::Create("tick", 441, 1, 44'100);
    UITimer& timer = bar.AddComponent<UITimer>([&](UITimer& made) {
        made.m_bar = bar.rect();
        made.m_barMin = 20;
        made.m_barMax = 600;
        made.m_warnTime = 0.2f;
        made.m_sFX_Source = ticking;
        made.m_sfx_timerTick = tick;
    });
    timer.Init();
    EXPECT_EQ(ticking.clip(), tick);
    EXPECT_TRUE(ticking.loop && ticking.IsPlaying());
    const struct {
        float value, width, volume;
    } cases[] = {{2, 600, 0.3f}, {0.5f, 310, 0.3f}, {0.2f, 136, 1}, {0.1f, 78, 1}};
    for (const auto& [value, width, volume] : cases) {
        timer.value = value;
        test.Step();
        EXPECT_FLOAT_EQ(bar.rect().size().x, width) << value;
        EXPECT_FLOAT_EQ(ticking.volume, volume) << value;
        EXPECT_TRUE(bar.IsActive()) << value;
    }
    timer.value = 0;
    test.Step();
    EXPECT_FALSE(bar.IsActive());
}

// A share outside 0 to 1 is held at its end; a fill bar's width and a lerped picture's place run between their two
// values; lives show the first pictures only.
TEST_F(MicrogameFrame, BarsPicturesAndLivesFollowTheirShares) {
    SceneObject& bar = SceneObject::Create("Bar");
    bar.rect().SetSize({50, 20});
    UIFillBar& fill = bar.AddComponent<UIFillBar>([&](UIFillBar& made) {
        made.bar = bar.rect();
        made.barMin = 100;
        made.barMax = 300;
    });
    SceneObject& picture = SceneObject::Create("Picture");
    UILerpSprite& lerp = picture.AddComponent<UILerpSprite>([&](UILerpSprite& made) {
        made.targetRect = picture.rect();
        made.startPosition = {0, -100};
        made.endPosition = {0, 100};
    });
    const struct {
        float value, width, y;
    } cases[] = {{-1, 100, -100}, {0.25f, 150, -50}, {1, 300, 100}, {2, 300, 100}};
    for (const auto& [value, width, y] : cases) {
        fill.value = lerp.value = value;
        test.Step();
        EXPECT_FLOAT_EQ(bar.rect().size().x, width) << value;
        EXPECT_FLOAT_EQ(bar.rect().size().y, 20) << value;
        EXPECT_FLOAT_EQ(picture.rect().anchoredPosition().y, y) << value;
    }

    SceneObject& counter = SceneObject::Create("Lives");
    std::vector<engine::Ref<engine::Image>> hearts;
    for (int i = 0; i < 3; ++i) hearts.push_back(SceneObject::Create("Heart").AddComponent<engine::Image>());
    UILivesCounter& lives = counter.AddComponent<UILivesCounter>([&](auto& made) { made.liveimgs = hearts; });
    const auto shown = [&] {
        std::string marks;
        for (const auto& heart : hearts) marks += heart->enabled() ? 'x' : '-';
        return marks;
    };
    for (const auto& [count, marks] : {std::pair{0, "---"}, {2, "xx-"}, {5, "xxx"}}) {
        lives.setLives(count);
        EXPECT_EQ(shown(), marks) << count;
    }
}

// The final score is a new best only above the stored one, which the lobby stores only afterwards.
TEST_F(MicrogameRun, AFinalScoreIsANewBestOnlyAboveTheStoredOne) {
    Quillstep::ARSaveUtility::Save().SetHighScore("Munch", 40);
    Hud().MGH = lobby;
    SceneObject& panelObject = SceneObject::Create("Final");
    panelObject.transform().SetParent(ui.transform());
    SceneObject& badge = SceneObject::Create("Badge");
    auto& panel = panelObject.AddComponent<UIFinalScorePanel>([&](auto& c) { c.m_highScoreBadge = badge; });
    for (const auto [score, best] : {std::pair{40, false}, std::pair{41, true}, std::pair{39, false}}) {
        panel.ShowScore(score);
        EXPECT_EQ(badge.activeSelf(), best) << score;
    }
}

// The graph action gives the start screen the microgame of its object and shows it; an object without one is
// refused, and the screen keeps the microgame that it had.
TEST_F(MicrogameFrame, TheGraphChoosesTheMicrogameOfTheStartScreen) {
    SceneObject& treats = SceneObject::Create("Treats");
    treats.AddComponent<MouthCatchMicrogame>([](auto& made) { made.m_titleText = "Treat catch"; });
    SceneObject& plain = SceneObject::Create("Plain");
    SceneObject& title = SceneObject::Create("Title");
    engine::Text& titleText = title.AddComponent<engine::Text>();
    SceneObject& lobby = SceneObject::Create("Lobby");
    MiniGameHandler& handler =
        lobby.AddComponent<MiniGameHandler>([&](MiniGameHandler& made) { made.m_titleText = titleText; });

    const engine::Owned<engine::Asset> graph =
        MakeGraph(content::Flow("Choose")
                      .Slot("game", "object")
                      .Slot("lobby", "object")
                      .Action("choose", "Selfie.SetActiveMinigame",
                              {{"Prefab", content::Flow::Bound("game")}, {"Handler", content::Flow::Bound("lobby")}}));
    const auto choose = [&](SceneObject& game) {
        SceneObject& runner = SceneObject::Create("Runner");
        engine::FlowGraphOwner& owner = RunGraph(runner, *graph);
        owner.blackboard().Set("game", engine::Ref<engine::Object>(game));
        owner.blackboard().Set("lobby", engine::Ref<engine::Object>(lobby));
        test.Step();
    };
    choose(treats);
    EXPECT_EQ(handler.minigame()->titleText(), "Treat catch");
    EXPECT_EQ(titleText.text, "Treat catch");

    test.log.ExpectError("Expected a Minigame");
    choose(plain);
    EXPECT_EQ(handler.minigame()->titleText(), "Treat catch");
}

// The voice line of the chosen microgame's interface template plays first, and the generic tutorial follows a second
// after it; without a line, or without a microgame, the tutorial comes on the next frame.
TEST_F(MicrogameFrame, AMicrogamesOwnLinePlaysBeforeTheGenericTutorial) {
    const engine::Ref<engine::AudioClip> line = engine::AudioClip::Create("line", 44'100 / 2, 1, 44'100);
    SceneObject& ui = SceneObject::Create("TreatsUI");
    MinigameUIHandler& template_ = ui.AddComponent<MinigameUIHandler>();
    SceneObject& treats = SceneObject::Create("Treats");
    treats.AddComponent<MouthCatchMicrogame>([&](auto& made) { made.m_minigameUI = ui; });
    SceneObject& lobby = SceneObject::Create("Lobby");
    MiniGameHandler& handler = lobby.AddComponent<MiniGameHandler>();

    const auto present = [&](bool chosen, engine::Ref<engine::AudioClip> voice) {
        template_.m_pretutorialVO = voice;
        if (chosen) handler.SetMinigame(treats);
        SceneObject& tutorial = SceneObject::Create("Tutorial");
        CheckTutorialPlayed& generic = tutorial.AddComponent<CheckTutorialPlayed>();
        generic.SetEnabled(false);
        engine::AudioSource& source = SceneObject::Create("Voice").AddComponent<engine::AudioSource>();
        SceneObject& presenter = SceneObject::Create("Presenter");
        presenter.SetActive(false);
        presenter.AddComponent<PlayMicrogameSpecificVO>([&](PlayMicrogameSpecificVO& made) {
            made.m_genericMicrogameTut = generic;
            made.m_tutorialAudioSource = source;
            made.m_minigameHandler = handler;
        });
        presenter.SetActive(true);
        return std::pair{engine::Ref(&generic), engine::Ref(&source)};
    };

    test.log.ExpectError("No minigame Found");
    auto [alone, silent] = present(false, nullptr);
    test.Step();
    EXPECT_TRUE(alone->enabled()) << "no microgame: the tutorial on the next frame";

    auto [plain, none] = present(true, nullptr);
    test.Step();
    EXPECT_TRUE(plain->enabled()) << "no line: the same";

    auto [generic, voice] = present(true, line);
    EXPECT_EQ(voice->clip(), line);
    EXPECT_TRUE(voice->IsPlaying());
    test.RunFor(1.4f);
    EXPECT_FALSE(generic->enabled());
    test.RunFor(0.2f);
    EXPECT_TRUE(generic->enabled()) << "the line's half second and one more";
}

}  // namespace
}  // namespace Selfie
