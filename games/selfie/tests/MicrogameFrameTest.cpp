// The lobby's way from the start button to the game, and the widgets of a microgame's interface.
#include <gtest/gtest.h>

#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/microgames/Microgames.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Register.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

constexpr int kRate = 48'000;

struct MicrogameFrame : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}};

    /// A mouth game whose interface template carries a handler and a voice, and the lobby that runs it.
    MouthMiniGame& game = engine::SceneObject::Create("Game").AddComponent<MouthMiniGame>([](auto& c) {
        c.m_titleText = "Munch";
        c.m_hasTutorial = true;
    });
    engine::SceneObject& ui = engine::SceneObject::Create("GameUI");
    MiniGameHandler& lobby = engine::SceneObject::Create("Lobby").AddComponent<MiniGameHandler>();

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
TEST_F(MicrogameFrame, TheTutorialLastsItsVoiceOrUntilItsScreenIsDismissed) {
    test.log.AllowError("No Timer found on");  // The game asks its bare interface for its panels.
    test.log.AllowError("No Score Panel found on");
    Hud().m_tutorialVO = engine::AudioClip::Create("voice", 4 * kRate, 1, kRate);
    lobby.PlayButtonClicked();
    test.RunFor(3.9f);
    EXPECT_FALSE(game.active());
    test.RunFor(0.2f);
    EXPECT_TRUE(game.active()) << "after the four seconds of the voice";
    lobby.ExitMiniGame();

    engine::SceneObject& screen = engine::SceneObject::Create("TutorialScreen");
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

// The digits change after more than a third of the time each, and the end is told once; a step without a clip of its
// own replays the last one.
TEST_F(MicrogameFrame, TheCountdownStepsThroughItsDigitsAndTellsItsEndOnce) {
    engine::SceneObject& object = engine::SceneObject::Create("Countdown");
    auto& text = object.AddComponent<engine::Text>();
    auto& source = object.AddComponent<engine::AudioSource>();
    const auto first = engine::AudioClip::Create("three", kRate, 1, kRate);
    const auto second = engine::AudioClip::Create("two", kRate, 1, kRate);
    auto& panel = object.AddComponent<UICountDownPanel>([&](auto& c) {
        c.m_ScoreText = text;
        c.m_audioSource = source;
        c.m_audioClips = {first, second};
    });
    int ended = 0;
    panel.OnCountDownFinished.Add(&panel, [&] { ++ended; });
    panel.Init();
    test.RunFor(0.95f);
    EXPECT_EQ(text.text, "3");
    test.RunFor(0.1f);
    EXPECT_EQ(text.text, "2");
    EXPECT_EQ(source.clip(), first);
    test.RunFor(1);
    EXPECT_EQ(text.text, "1");
    EXPECT_EQ(source.clip(), second);
    EXPECT_EQ(ended, 0);
    test.RunFor(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(source.clip(), second) << "the last clip again";
    EXPECT_FALSE(text.enabled());
    test.RunFor(5);
    panel.Init();
    test.RunFor(5);
    EXPECT_EQ(ended, 1) << "a panel counts down once";
}

// The bar's width follows the share of time left within its bounds; the warning starts at its share, and at zero
// the timer goes.
TEST_F(MicrogameFrame, TheTimeBarWarnsAtItsShareAndGoesAtZero) {
    engine::SceneObject& object = engine::SceneObject::Create("Timer");
    auto& source = object.AddComponent<engine::AudioSource>();
    auto& timer = object.AddComponent<UITimer>([&](auto& c) {
        c.m_bar = object.rect();
        c.m_barMin = 10;
        c.m_barMax = 110;
        c.m_warnTime = 0.25f;
        c.m_sFX_Source = source;
    });
    timer.Init();
    EXPECT_TRUE(source.loop);
    EXPECT_FLOAT_EQ(source.volume, 0.3f);
    const struct {
        float value, width, volume;
    } cases[] = {{2, 110, 0.3f}, {0.5f, 60, 0.3f}, {0.25f, 35, 1}, {-1, 10, 1}};
    for (const auto [value, width, volume] : cases) {
        object.SetActive(true);
        timer.value = value;
        test.Step();
        EXPECT_FLOAT_EQ(object.rect().size().x, width) << value;
        EXPECT_FLOAT_EQ(source.volume, volume) << value;
    }
    EXPECT_FALSE(object.activeSelf()) << "at zero or below the timer goes";
    object.SetActive(true);
    timer.value = 0;
    test.Step();
    EXPECT_FALSE(object.activeSelf());
}

// The final score is a new best only above the stored one; the lives show the first that many pictures.
TEST_F(MicrogameFrame, AFinalScoreIsANewBestOnlyAboveTheStoredOne) {
    Quillstep::ARSaveUtility::Save().SetHighScore("Munch", 40);
    Hud().MGH = lobby;
    engine::SceneObject& panelObject = engine::SceneObject::Create("Final");
    panelObject.transform().SetParent(ui.transform());
    engine::SceneObject& badge = engine::SceneObject::Create("Badge");
    auto& panel = panelObject.AddComponent<UIFinalScorePanel>([&](auto& c) { c.m_highScoreBadge = badge; });
    for (const auto [score, best] : {std::pair{40, false}, std::pair{41, true}, std::pair{39, false}}) {
        panel.ShowScore(score);
        EXPECT_EQ(badge.activeSelf(), best) << score;
    }

    auto& lives = ui.AddComponent<UILivesCounter>();
    for (int i = 0; i < 3; ++i)
        lives.liveimgs.emplace_back(engine::SceneObject::Create("Life").AddComponent<engine::Image>());
    for (const auto [count, shown] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{5, 3}}) {
        lives.setLives(count);
        EXPECT_EQ(std::ranges::count_if(lives.liveimgs, [](const auto& image) { return image->enabled(); }), shown);
    }
}

// A graph chooses the lobby's microgame and fills its start screen; an object without one leaves the lobby's as it
// was.
TEST_F(MicrogameFrame, AGraphChoosesTheLobbysMicrogame) {
    auto& title = engine::SceneObject::Create("Title").AddComponent<engine::Text>();
    lobby.m_titleText = title;
    engine::SceneObject& other = engine::SceneObject::Create("Other");
    other.AddComponent<MouthMiniGame>([](auto& c) { c.m_titleText = "Chomp"; });
    const engine::Json file = engine::Json{{"type", "FlowGraph"}}.Merge(
        content::Flow("Choose")
            .Slot("prefab", "object")
            .Slot("handler", "object")
            .Action("choose", "Selfie.SetActiveMinigame",
                    {{"Prefab", content::Flow::Bound("prefab")}, {"Handler", content::Flow::Bound("handler")}})
            .ToJson());
    const auto choose = [&](engine::SceneObject& prefab) {
        engine::Owned<engine::Asset> graph = engine::CreateAssetFor(file);
        engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
        auto& owner = engine::SceneObject::Create("Agent").AddComponent<engine::FlowGraphOwner>(
            [&](engine::FlowGraphOwner& o) { o.graph = dynamic_cast<engine::FlowGraph&>(*graph); });
        owner.blackboard().Set("prefab", engine::Ref<engine::Object>(prefab));
        owner.blackboard().Set("handler", engine::Ref<engine::Object>(lobby.object()));
        test.Step(2);
    };
    choose(other);
    EXPECT_EQ(title.text, "Chomp");
    test.log.ExpectError("Expected a Minigame");
    choose(engine::SceneObject::Create("Plain"));
    EXPECT_EQ(lobby.minigame()->titleText(), "Chomp");
}

// The chosen microgame's own line comes before the lobby's tutorial, which follows a second after it; without a line,
// or without a microgame, the tutorial comes on the next frame.
TEST_F(MicrogameFrame, TheMicrogamesOwnLinePlaysBeforeTheLobbysTutorial) {
    engine::SceneObject& tutorialObject = engine::SceneObject::Create("Tutorial");
    auto& tutorial = tutorialObject.AddComponent<CheckTutorialPlayed>();
    auto& source = engine::SceneObject::Create("Voice").AddComponent<engine::AudioSource>();
    const auto line = engine::AudioClip::Create("line", 2 * kRate, 1, kRate);
    Hud().m_pretutorialVO = line;
    engine::SceneObject& voiceObject = engine::SceneObject::Create("MicrogameVoice");
    voiceObject.SetActive(false);
    voiceObject.AddComponent<PlayMicrogameSpecificVO>([&](auto& c) {
        c.m_genericMicrogameTut = tutorial;
        c.m_tutorialAudioSource = source;
        c.m_minigameHandler = lobby;
    });
    const auto show = [&] {
        tutorial.SetEnabled(false);
        voiceObject.SetActive(false);
        voiceObject.SetActive(true);
    };
    show();
    EXPECT_EQ(source.clip(), line);
    test.RunFor(2.9f);
    EXPECT_FALSE(tutorial.enabled());
    test.RunFor(0.2f);
    EXPECT_TRUE(tutorial.enabled()) << "a second after the line";

    Hud().m_pretutorialVO = nullptr;
    show();
    test.Step(2);
    EXPECT_TRUE(tutorial.enabled());

    test.log.ExpectError("No minigame Found");
    lobby.m_minigame = nullptr;
    show();
    test.Step(2);
    EXPECT_TRUE(tutorial.enabled());
}

}  // namespace
}  // namespace Selfie
