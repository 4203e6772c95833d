// What the screens show and play: the clock's text, the rows of the unlock panel, the DJ name, the scratch pad's
// sounds, and the crowd's bobbing.
#include <gmock/gmock.h>

#include "games/dj/Register.h"
#include "games/dj/effects/Scratcher.h"
#include "games/dj/effects/TrailLine.h"
#include "games/dj/flow/GameManager.h"
#include "games/dj/hud/GameplayHUD.h"
#include "games/dj/hud/HypeFeedback.h"
#include "games/dj/intro/IntroSequence.h"
#include "games/dj/menus/LevelCarousel.h"
#include "games/dj/panels/Panels.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenAnimation.h"
#include "testing/fixture/TestEngine.h"

namespace Dj {
namespace {

// Builds small scenes from engine objects and checks what the game's components make of them:
// shown texts, placed pictures, started sounds and moving crowd rows. The fixture starts the test
// engine with the game's Register function and offers helpers for labels and silent-until-played
// sounds. Scene tests first wire the references a component needs and then let it start or
// initialize it. Plain functions, such as the clock text and the trail's spline, are tested
// without the fixture.
struct Screens : testing::Test, rig::TestEngine {
    Screens() : rig::TestEngine({Register}) {}

    engine::Text& Label(const std::string& name) {
        return engine::SceneObject::Create(name).AddComponent<engine::Text>();
    }
    engine::AudioSource& Sound(const std::string& name) {
        engine::AudioSource& source = engine::SceneObject::Create(name).AddComponent<engine::AudioSource>();
        // Keeps the source silent until something plays it, so IsPlaying() tells whether the code
        // under test started the sound. The object carries the sound's name, by which the scratch
        // test finds it again.
        source.playOnAwake = false;
        source.SetClip(engine::AudioClip::Create(name, 4'800, 1, 48'000));
        return source;
    }
};

TEST(Hud, ShowsTheClockInMinutesAndTwoDigitSeconds) {
    const struct {
        int minutes, seconds;
        const char* text;
    } cases[] = {{1, 5, "1m 05s"}, {0, 0, "0m 00s"}, {0, 10, "0m 10s"}, {12, 59, "12m 59s"}};
    // Only the seconds are padded: 1 and 5 give "1m 05s", while 0 minutes stay a single digit.
    for (auto [minutes, seconds, text] : cases) EXPECT_EQ(GameplayHUD::TimeText(minutes, seconds), text);
}

TEST(Trail, ASplineThroughTwoPointsTakesItsTangentsFromThemAndLeavesOutTheEnd) {
    // The segment is 10 long and the increment 5, which makes two increments and so three steps,
    // at 0, 1/3 and 2/3 of the way. The end point at 10 is not among them.
    const std::vector<engine::Vec2> line = TrailSpline({{0, 0}, {10, 0}}, 0.5f, 5);
    ASSERT_EQ(line.size(), 3u) << "a length of two increments gives three steps of a third";
    EXPECT_FLOAT_EQ(line[0].x, 0);
    // A cubic Hermite curve from 0 to 10 with both tangents at 5: at 1/3 the weights are 4/27 and
    // -2/27 for the tangents and 7/27 for the end, so (20 - 10 + 70) / 27 = 80/27. At 2/3 it is
    // (10 - 20 + 200) / 27 = 190/27.
    EXPECT_FLOAT_EQ(line[1].x, 80.0f / 27);  // both tangents are half the segment
    EXPECT_FLOAT_EQ(line[2].x, 190.0f / 27);
    EXPECT_TRUE(TrailSpline({{0, 0}}, 0.5f, 5).empty()) << "one point draws no line";
}

TEST(Names, TheDjPrefixComesFromTheToggle) {
    EXPECT_EQ(DJNameSpinner::Compose(true, "Night", "Owl"), "DJ Night Owl");
    EXPECT_EQ(DJNameSpinner::Compose(false, "Night", "Owl"), "Night Owl");
}

TEST_F(Screens, TheCarouselStandsEachLevelsSpriteOnItsPivotAtItsPicturesAnchor) {
    const engine::Ref<engine::Texture> sheet = engine::Texture::Create(200, 100);
    // The expected image pivot is the sprite's pivot times the size of its cut, divided by the
    // size of the texture. In the second row 0.25 * 100 / 200 = 0.125; in the third 1 * 100 / 200
    // = 0.5, where the cut's own position does not enter.
    const struct {
        engine::Rect cut;
        engine::Vec2 pivot, imagePivot;  ///< The sprite's, as fractions of its cut; the image's, of the texture.
    } cases[] = {
        {{0, 0, 200, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {{0, 0, 100, 100}, {0.25f, 0.5f}, {0.125f, 0.5f}},
        {{100, 50, 100, 50}, {1, 0}, {0.5f, 0}},
    };
    StoryProgression& story = engine::MakeAsset<StoryProgression>();
    for (const auto& level : cases)
        story.m_levels.push_back(
            LevelData{.m_name = "Level", .m_sprite = engine::Sprite::Create(*sheet, level.cut, level.pivot)});
    engine::SceneObject& picture = engine::SceneObject::Create("Picture");
    picture.rect().SetSize({320, 320});
    engine::SceneObject& image = engine::SceneObject::Create("Image");
    image.transform().SetParent(picture.transform());
    // An offset other than zero, so that the later check for (0, 0) shows that the carousel resets
    // it.
    image.rect().SetAnchoredPosition({30, 40});
    picture.AddComponent<SelectableImageComponents>().m_image = image.AddComponent<engine::Image>();
    picture.SetActive(false);
    LevelImageHandler& handler = engine::SceneObject::Create("Handler").AddComponent<LevelImageHandler>();
    engine::SceneObject& strip = engine::SceneObject::Create("Strip");
    // The references are filled in by the callback because the component needs them as it starts:
    // the pictures are read right after this call, with no engine step in between.
    strip.AddComponent<ImageSelectionUI>([&](ImageSelectionUI& made) {
        made.m_levelProgression = story;
        made.m_imageSetup = handler;
        made.m_imageObjectPrefab = picture;
    });

    const std::vector<engine::Ref<engine::Transform>> pictures = strip.transform().Children();
    // The loop below indexes the cases by picture, so a wrong count has to end the test here.
    ASSERT_EQ(pictures.size(), std::size(cases));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const engine::Ref<engine::Image> shown =
            pictures[i]->object().GetComponent<SelectableImageComponents>()->m_image;
        // The image must sit on a child of the copied picture, not on the root of the template or
        // of the copy. Pivot and offset are then set on that child, while the picture itself keeps
        // its place in the strip.
        ASSERT_TRUE(shown && &shown->object() != &picture && &shown->object() != &pictures[i]->object());
        EXPECT_EQ(shown->sprite, story.m_levels[i].m_sprite);
        EXPECT_EQ(shown->object().rect().pivot(), cases[i].imagePivot) << "picture " << i;
        EXPECT_EQ(shown->object().rect().anchoredPosition(), engine::Vec2(0, 0)) << "picture " << i;
        // Pictures stand side by side at the template's width of 320: 0, 320 and 640.
        EXPECT_EQ(pictures[i]->object().rect().anchoredPosition(), engine::Vec2(320 * static_cast<float>(i), 0))
            << "picture " << i;
    }
}

TEST_F(Screens, TheUnlockPanelCountsEachTypeAndHidesTheRowsWithNone) {
    UnlockPanel& panel = engine::SceneObject::Create("Unlocks").AddComponent<UnlockPanel>();
    const char* rows[] = {"Songs", "Samples", "FX", "Venues", "Loops"};
    std::vector<engine::Ref<UnlockPanelItem>> items;
    for (const char* row : rows) {
        engine::Text& label = Label(row);
        // The item sits on the same object as its label, so switching that object off hides the
        // whole row.
        UnlockPanelItem& item = label.object().AddComponent<UnlockPanelItem>();
        item.m_text = label;
        items.push_back(item);
    }
    // The indices follow the order of the row names above, and the expectations below rely on the
    // same order.
    panel.m_songUnlocks = items[0];
    panel.m_sampleUnlocks = items[1];
    panel.m_fxUnlocks = items[2];
    panel.m_venueUnlocks = items[3];
    panel.m_loopUnlocks = items[4];
    bool dismissed = false;
    panel.Initialize({{UnlockType::Song, "Moonlight"},
                      {UnlockType::Sample, "Horn"},
                      {UnlockType::Sample, "Bell"},
                      {UnlockType::FX, "Echo Effect"},
                      {UnlockType::FX, "Filter Effect"}},
                     [&] { dismissed = true; });
    EXPECT_EQ(items[0]->m_text->text, "1 Song");
    EXPECT_EQ(items[1]->m_text->text, "2 Samples");
    EXPECT_EQ(items[2]->m_text->text, "2 FX") << "effects take no plural ending";
    EXPECT_FALSE(items[3]->object().activeSelf());
    EXPECT_FALSE(items[4]->object().activeSelf());
    // The panel runs the callback it got from Initialize() within the click itself, as no engine
    // step follows before the check.
    panel.ClickCloseButton();
    EXPECT_TRUE(dismissed);
}

TEST_F(Screens, AScratchSoundsEachTimeTheStrokeTurnsAndOnceForOneDirection) {
    Scratcher settings;
    settings.m_scratchFastFwd = Sound("FastFwd");
    settings.m_scratchSlowFwd = Sound("SlowFwd");
    settings.m_scratchFastBack = Sound("FastBack");
    settings.m_scratchSlowBack = Sound("SlowBack");
    settings.m_speedSlowScratch = 0.3f;
    settings.m_speedFastScratch = 0.1f;
    settings.m_scratchDistance = 0.1f;  // 100 pixels of a 1000-pixel screen
    using Dir = ScratchStroke::ScratchDir;
    ScratchStroke stroke;
    stroke.Start({0, 0});
    // The steps form one stroke, and each builds on the direction and positions before it, so they
    // cannot be reordered. The first 60 pixels are short of the 100 needed. At 0.2 s the distance
    // is reached, too late for the fast window of 0.1 s but within the slow one of 0.3 s.
    const struct {
        float time, x;
        Dir direction;
        const char* sounding;  ///< The sound that this step starts, if any.
    } steps[] = {
        {0.0f, 60, Dir::None, nullptr},           // not far enough yet
        {0.2f, 120, Dir::Positive_X, "SlowFwd"},  // 120 pixels within the slow window
        {0.4f, 180, Dir::Positive_X, nullptr},
        {0.55f, 300, Dir::Positive_X, nullptr},  // fast now, but in the same direction: no second sound
        {0.6f, 150, Dir::Positive_X, nullptr},
        {0.68f, 40, Dir::Negative_X, "FastBack"},  // 260 pixels back within the fast window
    };
    for (const auto& step : steps) {
        // Read before the update, so that together with the check after it this step is shown to
        // have started the sound.
        const bool wasPlaying =
            step.sounding && engine::SceneObject::Find(step.sounding)->GetComponent<engine::AudioSource>()->IsPlaying();
        stroke.Update({step.x, 0}, settings, step.time, 1000);
        EXPECT_EQ(stroke.Direction(), step.direction) << "at " << step.time;
        if (step.sounding) {
            EXPECT_FALSE(wasPlaying);
            EXPECT_TRUE(engine::SceneObject::Find(step.sounding)->GetComponent<engine::AudioSource>()->IsPlaying())
                << step.sounding;
        }
    }
    // The stroke went slowly forward and fast back, so the other two sounds must have stayed
    // silent.
    EXPECT_FALSE(settings.m_scratchFastFwd->IsPlaying());
    EXPECT_FALSE(settings.m_scratchSlowBack->IsPlaying());
    EXPECT_EQ(ScratchStroke::DirectionOf({3, -4}), Dir::Negative_Y) << "the longer axis decides";
}

TEST_F(Screens, TheCrowdBobsFurtherEachCycleAsTheHypeGrows) {
    // Two rows at rest at the origin, bobbing in endless half-second yoyos as the stage authors them: the front row
    // not at all, the back row 34 units up.
    const auto row = [](const char* name, float bob) {
        // The tween is made when its object is first active, from the fields as they are then.
        engine::SceneObject& crowd = engine::SceneObject::Create(name);
        crowd.SetActive(false);
        engine::TweenAnimation& bobbing = crowd.AddComponent<engine::TweenAnimation>();
        bobbing.kind = engine::TweenAnimation::Kind::LocalMove;
        bobbing.value = engine::Vec3{0, bob, 0};
        bobbing.relative = true;
        bobbing.duration = 0.5f;
        bobbing.loops = -1;
        bobbing.loopType = engine::LoopType::Yoyo;
        crowd.SetActive(true);
        return engine::Ref<engine::TweenAnimation>(bobbing);
    };
    StageReferences& stage = engine::SceneObject::Create("Stage").AddComponent<StageReferences>();
    stage.m_audienceAnimFront = row("Front", 0);
    stage.m_audienceAnimBack = row("Back", 34);
    HypeFeedback& hype = engine::SceneObject::Create("Hype").AddComponent<HypeFeedback>();
    // Gives the tweens a moment to get going, so that the hype is initialized on rows that already
    // bob.
    RunFor(0.02f);
    hype.Initialize(&stage);

    // The extremes of each row over a stretch of play, with the shown score held at the target all along.
    const auto extremes = [&](float seconds) {
        // Both extremes start from the rest position, so a row that never leaves it gives 0.
        float lowestFront = 0, highestBack = 0;
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            // Has to be fed on each frame before the engine runs, since the hype grows over time
            // towards the score it is given.
            hype.UpdateScoreHype(300, 300);
            RunFor(1 / 60.f);
            lowestFront = std::min(lowestFront, stage.m_audienceAnimFront->transform().localPosition().y);
            highestBack = std::max(highestBack, stage.m_audienceAnimBack->transform().localPosition().y);
        }
        return std::pair{lowestFront, highestBack};
    };
    // Together with the short run above this ends about when the first half-second rise does, so
    // the back row is near its top and no later cycle has begun to add hype.
    const auto [firstFront, firstBack] = extremes(0.45f);
    EXPECT_NEAR(firstFront, 0, 0.01) << "the first cycle runs as authored, before any hype";
    EXPECT_NEAR(firstBack, 34, 0.5);
    extremes(3);
    // The amplitudes below are scaled by the measured fill and not by the nominal maximum, so a
    // small remainder in catching up does not upset them.
    const float felt = hype.HypeFillAmount();
    ASSERT_NEAR(felt, HypeFeedback::kHypeMax, 0.01) << "the hype has caught up with a score at its target";
    // Up and down take a second together, so two seconds hold whole cycles and include the turning
    // points with the grown movement.
    const auto [lateFront, lateBack] = extremes(2);
    // The hype adds up to 15 units downwards in front and 20 upwards at the back, in proportion to
    // the fill. A fill of 0.5, for example, would give -7.5 and 44.
    EXPECT_NEAR(lateFront, -15 * felt, 0.3) << "the front row dips further";
    EXPECT_NEAR(lateBack, 34 + 20 * felt, 0.5) << "and the back row rises higher";
}

}  // namespace
}  // namespace Dj
