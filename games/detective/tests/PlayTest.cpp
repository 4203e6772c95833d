/*
 * Plays mysteries as a child would, by taps, drags and turns of the phone, and compares the words,
 * scenes, pictures and counts on the way. The fixture holds the longer routes: one follows a given
 * list of stages, another a full case with its quiz. Launching is left to these routes and to the
 * tests, because a test without a gyroscope must remove it beforehand. Many waits are checks in
 * themselves, set just before or after the moment at which something has to happen.
 */
#include "container/AssetBundleManagement.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/search/ScreenClues.h"
#include "games/detective/tests/Sleuth.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/ui/Button.h"

namespace NivraOstrell {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;
using StageKit::ScreenManager;

struct Play : Sleuth {
    struct Stage {
        std::string_view scene;
        int things;
    };

    /// Plays the authored case on home's `page` through its stages, picking each stage's things, to the reward.
    void SolveFromPage(int page, std::string_view title, std::initializer_list<Stage> stages) {
        Launch("detective");
        GoHome();
        for (int next = 0; next < page; ++next) Tap("Next");
        RunFor(0.4f);
        ASSERT_EQ(TextOf("ScreenHome/Case"), title);
        StartMystery(0);
        for (const auto& [scene, things] : stages) {
            // `StartMystery` has already reached the first stage, so the wait is for the later
            // ones. They are told apart by scene name: a later stage must not reuse the first
            // one's scene, or it would not be waited for.
            if (scene != stages.begin()->scene) WaitForSearch();
            ASSERT_EQ(engine::Scenes::Active().name(), scene);
            Screenshot(std::string(scene));
            PickAll("special-item", things);
        }
        ReturnHome();
    }

    void SolveTheMissingCrown() {
        Launch("detective");
        GoHome();
        Swipe(ScreenPoint(0.7f, 0.6f), {-400, 0});
        RunFor(0.5f);
        EXPECT_EQ(TextOf("ScreenHome/Case"), "The Missing Crown");
        Screenshot("home");
        Tap("Start");
        RunUntil([this] { return TextOf("ScreenOuttro/Words") == "Let's help him find it."; });
        WaitForScreen(SCREEN::LOADING);
        RunFor(1.7f);
        Screenshot("loading");

        WaitForSearch();
        EXPECT_EQ(engine::Scenes::Active().name(), "world_market");
        // The home screen's bundle has to be released once the first stage is open, just as the
        // market's is after the move to the park.
        EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("nivra_menu"));
        Pick("distractor-item1");
        // A distractor can be picked like any other thing but fills no slot. The picture in the
        // first slot therefore stays a half-transparent black, and it turns white once the real
        // things are found.
        EXPECT_EQ(Find<ScreenClues>().itemsCollected(), 0);
        EXPECT_EQ(Find<engine::Image>("ScreenClues/slot1/picture").color, (engine::Color{0, 0, 0, 0.5f}));
        PickAll("special-item", 3);
        // The third thing is a container: it stays in the scene with its open picture, where an
        // ordinary thing would have vanished.
        EXPECT_EQ(Thing("special-item3").RequireComponent<engine::SpriteRenderer>().sprite->name(), "open");
        RunFor(0.4f);
        Screenshot("found");
        RunUntil([this] { return TextOf("ScreenClues/Words") == "These clues lead to the park!"; });
        EXPECT_EQ(Find<engine::Image>("ScreenClues/slot1/picture").color, engine::Color::White);

        WaitForSearch();
        EXPECT_EQ(engine::Scenes::Active().name(), "world_park");
        EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("nivra_market"));
        PickAll("special-item", 2);
        AnswerTheQuiz();
        ReturnHome();
        EXPECT_EQ(TextOf("ScreenHome/Case"), "A Surprise Mystery");
    }

    void AnswerTheQuiz() {
        WaitForScreen(SCREEN::QUIZ);
        RunFor(1.4f);
        Screenshot("quiz");
        // The first answer is a wrong one. After its line it must fade out and refuse further
        // taps, which leaves the quiz open for the second answer.
        Tap("Answer1");
        EXPECT_EQ(TextOf("ScreenQuiz/Words"), "Not that one. Try again!");
        RunFor(6);
        EXPECT_EQ(Find<engine::Image>("Answer1/icon").alpha(), 0);
        EXPECT_FALSE(Find<engine::Button>("Answer1").interactable());
        Tap("Answer2");
        // The line of 1.8 s and the second after it end at 2.8 s. The quiz must still be open at
        // 2.5 s, and the reward must be there at 3 s.
        RunFor(2.5f);
        EXPECT_TRUE(ScreenManager::IsScreenOpen(SCREEN::QUIZ));
        RunFor(0.5f);
        EXPECT_TRUE(ScreenManager::IsScreenOpen(SCREEN::REWARD)) << "a second after the line of 1.8 s";
    }
};

TEST_F(Play, AMysteryIsSolvedByDragging) {
    // `SolveTheMissingCrown` launches the game, so the sensor has to be gone before that call.
    engine::Use<engine::SimulatedDevices>().hasGyroscope = false;
    SolveTheMissingCrown();
    EXPECT_EQ(Mystery().inputType(), INPUT_TYPE::DRAG);
}

TEST_F(Play, AMysteryIsSolvedByTurningThePhone) {
    SolveTheMissingCrown();
    EXPECT_EQ(Mystery().inputType(), INPUT_TYPE::GYRO);
}

TEST_F(Play, TheSilentClockLeadsThroughTheCellarToTheSecretRoom) {
    SolveFromPage(3, "The Silent Clock",
                  {{"world_clocktower", 3}, {"world_palace_basement", 2}, {"world_palace_secretroom", 2}});
}

TEST_F(Play, TheRunawayBicycleLeadsThroughTheAlleyToThePoloField) {
    SolveFromPage(4, "The Runaway Bicycle", {{"world_bikeshop", 2}, {"world_market_alley", 3}, {"world_polofield", 2}});
}

TEST_F(Play, ARandomMysteryHasThreeStagesWithSnacks) {
    Launch("detective");
    GoHome();
    StartMystery(0);
    int picnics = 0;
    for (int stage = 0; stage < 3; ++stage) {
        if (stage > 0) WaitForSearch();
        const Sprites things = Mystery().currentHiddenObjects;
        EXPECT_GE(things.size(), 4u);
        // A count of 1 for each thing means that the stage hides no picture twice.
        for (const auto& thing : things) EXPECT_EQ(std::ranges::count(things, thing), 1);

        if (const auto picnic = engine::FindComponent<ViewSnacks>()) {
            ++picnics;
            LookAt(picnic->transform().position());
            const auto isOut = [&] {
                return picnic->zibboAnimator->activeSelf() || picnic->quarroAnimator->activeSelf();
            };
            // The waits add up, so the taps come at about 0, 7 and 13 s. At 7 s the animal has
            // gone in again and the rest of ten seconds still refuses the tap. At 13 s the rest is
            // over, provided that the animation ended within the first 3 s.
            for (const auto& [wait, comes] : {std::pair{0.f, true}, {7.f, false}, {6.f, true}}) {
                RunFor(wait);
                TapScene();
                EXPECT_EQ(isOut(), comes) << "after " << wait << " s";
            }
        }

        Pick("snack");
        RunFor(1.3f);
        Screenshot(fmt::format("snack{}", stage));
        EXPECT_TRUE(IsShown("SnackOverlay/Animal"));
        // This pick is tried while the animal is still eating, and it must not count. The same
        // thing is picked again below, after the overlay has gone.
        Pick("item1");
        EXPECT_EQ(Find<ScreenClues>().itemsCollected(), 0) << "nothing is picked during the meal";
        RunUntilHidden("SnackOverlay/Animal");
        // Things hidden by a random mystery are named "item1", "item2" and so on, while those of
        // an authored stage begin with "special-item".
        PickAll("item", static_cast<int>(things.size()));
    }
    // Three stages are played, but the spot with the animals may turn up on one of them only.
    EXPECT_EQ(picnics, 1);
    ReturnHome();
}

TEST_F(Play, ATrailShowsMarkByMarkAndMissingThingsAreShadows) {
    Launch("detective");
    GoHome();
    StartMystery(2);
    // A mark of the trail that is not yet due has scale 0. Finding the first brings the second to
    // 0.2 within 0.4 s and leaves the third at 0.
    EXPECT_EQ(Thing("special-item2").tween().scale(), 0);
    Pick("special-item1");
    RunFor(0.4f);
    EXPECT_EQ(Thing("special-item2").tween().scale(), 0.2f);
    EXPECT_EQ(Thing("special-item3").tween().scale(), 0);
    Pick("special-item2");
    RunFor(0.4f);
    Pick("special-item3");

    WaitForSearch();
    // In the next stage the thing is still missing, so its renderer must carry the tint that
    // `SetMissingObject` gives.
    EXPECT_EQ(Thing("special-item1").RequireComponent<engine::SpriteRenderer>().color,
              (engine::Color{0.1f, 0.1f, 0.5f, 0.8f}));
    PickAll("special-item", 2);
    RunUntil([this] {
        return ScreenManager::IsScreenOpen(SCREEN::REWARD) && TextOf("ScreenReward/Words") == "It was Dessa's puppy!";
    });
}

TEST_F(Play, AChildWhoIsStuckGetsAHandAndAnOutline) {
    Launch("detective");
    GoHome();
    StartMystery(1);
    const auto outlinePixels = [this] {
        const engine::Bitmap screen = Pixels();
        // The colour comes from a newly made highlighter, so the count follows that type's default
        // and no value is repeated here.
        return std::ranges::count(screen.pixels(), engine::Color32::From(engine::Highlighter().color));
    };
    LookAt(Thing("special-item3").transform().position());
    // Other parts of the picture may have the outline's colour too. They are counted first, so
    // that the last check measures the increase alone.
    const auto before = outlinePixels();

    const auto& hand = Find<engine::Image>("hintHand");
    // The view turns away from the thing and is later turned back by the same angles. In between,
    // the hand must still be hidden after 9.5 s and be visible after 15.5 s.
    Turn(-15, -80);
    RunFor(9.5f);
    EXPECT_EQ(hand.alpha(), 0);
    RunFor(6);
    EXPECT_EQ(hand.alpha(), 1);
    EXPECT_LT(PositionOf("hintHand").y, 200) << "the things are below";
    Screenshot("hand");

    Turn(15, 80);
    Screenshot("outline");
    EXPECT_EQ(hand.alpha(), 0);
    EXPECT_GT(outlinePixels(), before + 500);
}

TEST_F(Play, AnOpenedContainerNoLongerCallsForAttention) {
    Launch("detective");
    GoHome();
    StartMystery(1);
    // The second thing is left unfound so that the search goes on. The box is then watched for 90
    // steps of 0.1 s, nine seconds in all, and its scale may not change at any of them.
    Pick("special-item1");
    Pick("special-item3");
    RunFor(1);
    const Tween& box = Thing("special-item3").tween();
    const float rest = box.scale();
    for (int tenth = 0; tenth < 90; ++tenth) {
        RunFor(0.1f);
        ASSERT_EQ(box.scale(), rest) << "it wiggles";
    }
}

TEST_F(Play, TheCarouselTurnsWrapsAndRefusesWhatIsComingSoon) {
    Launch("detective");
    GoHome();
    const struct {
        float pixels;
        std::string_view title;
    } drags[] = {
        {-80, "A Surprise Mystery"}, {-160, "The Missing Crown"}, {160, "A Surprise Mystery"}, {160, "Coming soon!"}};
    for (const auto& [pixels, title] : drags) {
        Drag(ScreenPoint(0.5f, 0.6f), ScreenPoint(0.5f, 0.6f) + engine::Vec2{pixels, 0});
        RunFor(0.4f);
        EXPECT_EQ(TextOf("ScreenHome/Case"), title);
    }
    // `Start` on the page that is coming soon must do nothing, so `Next` still finds the carousel
    // there and wraps to the first page.
    Tap("Start");
    RunFor(3);
    Tap("Next");
    EXPECT_EQ(TextOf("ScreenHome/Case"), "A Surprise Mystery");
}

TEST_F(Play, TheWayOfLookingCanBeChanged) {
    Launch("detective");
    GoHome();
    StartMystery(1);
    LookAt(Thing("special-item1").transform().position());
    Tap("GyroMode");
    EXPECT_EQ(Find<ScreenClues>().itemsCollected(), 0) << "a tap on a button picks nothing";

    // The gyroscope, chosen and dropped within its delay, must not take over later.
    Events().eventChangeInput.Raise(INPUT_TYPE::GYRO);
    Events().eventChangeInput.Raise(INPUT_TYPE::DRAG);
    const float yaw = camera().eulerAngles().y;
    // The turn asks for 30 degrees sideways and 50 down. The yaw follows in full, but the pitch
    // stops at its limit of 30.
    Turn(30, 50);
    EXPECT_NEAR(engine::Math::DeltaAngle(yaw, camera().eulerAngles().y), 30, 0.1);
    EXPECT_NEAR(camera().eulerAngles().x, 30, 0.1);

    ScreenManager::OpenScreen(SCREEN::CHOICE, false, true);
    Tap("Tilt");
    RunFor(0.2f);
    EXPECT_TRUE(IsShown("ScreenClues/reticle") && IsShown("GyroMode"));
    // Back on the gyroscope, the yaw is what it was before the drag: the 30 degrees added by the
    // finger are dropped.
    EXPECT_NEAR(engine::Math::DeltaAngle(yaw, camera().eulerAngles().y), 0, 0.1);

    // The event is raised by hand, which opens the gameplay screen without playing up to it. Its
    // tray must still be in place after 3.7 s and be down at -450 one second later.
    Hub().eventFlow.Raise(FLOW_EVENT::GAMEPLAY_LOADING_COMPLETE);
    WaitForScreen(SCREEN::GAMEPLAY);
    RunFor(3.7f);
    EXPECT_EQ(Find<Tween>("ScreenGameplay/Tray").anchoredY(), 0);
    RunFor(1);
    EXPECT_EQ(Find<Tween>("ScreenGameplay/Tray").anchoredY(), -450);
}

TEST_F(Play, EachPixelOfADragTurnsTheViewATenthOfADegreeHoweverSlowItIs) {
    engine::Use<engine::SimulatedDevices>().hasGyroscope = false;
    Launch("detective");
    GoHome();
    StartMystery(1);
    for (const float pixels : {10.f, 50.f, 150.f, -80.f}) {
        for (const float seconds : {0.1f, 1.f, 3.f}) {
            const float yaw = camera().eulerAngles().y;
            const engine::Vec2 from = ScreenPoint(0.5f, 0.5f);
            Press(from);
            MoveTo(from + engine::Vec2{pixels, 0}, seconds);
            Release();
            Step();
            // The view turns against the finger: 150 pixels to the right give a yaw of -15
            // degrees, whether they take 0.1 s or 3 s.
            EXPECT_NEAR(engine::Math::DeltaAngle(yaw, camera().eulerAngles().y), -pixels / 10, 0.01)
                << pixels << " pixels over " << seconds << " s";
        }
        // A quick finger, or a mouse, can make its last move and lift within one frame.
        const float yaw = camera().eulerAngles().y;
        const engine::Vec2 from = ScreenPoint(0.5f, 0.5f), to = from + engine::Vec2{pixels, 0};
        Press(from);
        module().Touch(0, orvant::TouchAction::Move, to.x, to.y);
        module().Touch(0, orvant::TouchAction::Up, to.x, to.y);
        Step(3);
        EXPECT_NEAR(engine::Math::DeltaAngle(yaw, camera().eulerAngles().y), -pixels / 10, 0.01)
            << pixels << " pixels moved and lifted in one frame";
    }
}

TEST_F(Play, TapsWhileAStageIsIntroducedPickNothing) {
    engine::Use<engine::SimulatedDevices>().hasGyroscope = false;
    Launch("detective");
    GoHome();
    StartMystery(1);
    PickAll("special-item", 3);
    RunUntil([] { return engine::Scenes::Active().name() == "world_park"; });
    RunUntil([this] { return IsShown("ScreenNarration/Words"); });
    const ViewObject& twig = Thing("special-item2");
    LookAt(twig.transform().position());
    int taps = 0;
    // Taps go on for as long as the entry line is showing, with the twig straight ahead, so a
    // single early pick would fail the test.
    while (IsShown("ScreenNarration/Words")) {
        TapScene();
        ++taps;
        ASSERT_FALSE(twig.isPicked()) << "after " << taps << " taps on the entry line";
    }
    // More than two taps must have been made, or the loop would have proved next to nothing.
    EXPECT_GT(taps, 2);
    WaitForScreen(SCREEN::CLUES);
    RunFor(1);
    TapScene();
    // The last tap is the control: it picks the twig from the same view, so the earlier taps were
    // aimed well and were refused because of the introduction.
    EXPECT_EQ(Find<ScreenClues>().itemsCollected(), 1) << "once the search is open, the twig ahead is picked";
}

}  // namespace

}  // namespace NivraOstrell
