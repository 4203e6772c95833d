/*
 * Checks the rules for making a meme at two levels. The step, arrow and geometry rules are plain
 * functions, fed from tables or literal values with no engine. The components are built in a small
 * scene, with their references filled in by the callback passed to AddComponent, and are then
 * driven through their own methods, posted finger events and single frames. A test that needs the
 * engine makes its own TestEngine before it creates a scene object.
 */
#include <gtest/gtest.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "games/selfie/meme/MemePictures.h"
#include "games/selfie/meme/MemeStateManager.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

TEST(MemeSteps, GoBackOneStepAtATimeAndNeverBeforeTheBackground) {
    using enum MemeDecorationState;
    const struct {
        MemeDecorationState from, to;
        std::string_view name;
    } cases[] = {{REVIEW, DECORATION, "REVIEW"},
                 {DECORATION, FACE_CHOICE, "DECORATION"},
                 {FACE_CHOICE, BACKGROUND, "FACE_CHOICE"},
                 {BACKGROUND, BACKGROUND, "BACKGROUND"}};
    // The last row is the floor: BACKGROUND steps back to itself, so going back repeatedly from
    // REVIEW settles there after three steps.
    for (const auto& [from, to, name] : cases) {
        EXPECT_EQ(StepBack(from), to) << name;
        EXPECT_EQ(NameOf(from), name);
    }
}

TEST(MemeSteps, ABrandWithoutOptionsGivesAnEmptyChoiceAfterTheErrors) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Quillstep::Register}};
    // The mode and the bundle setting are in place before the manager is made, because it sets
    // itself up within AddComponent: the checks below read its state with no frame in between. The
    // log expectations must precede it for the same reason.
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAMeme;
    Quillstep::App::Of("ARSelfieApp").bundleMode = Quillstep::BundleLoadingMode::BUNDLES_NONE;
    test.log.ExpectError("Steps > SetupMemeSceneOptions > Undefined asset 'PIXIE_PARADE', programmer please fix.");
    test.log.ExpectError("m_pointerFinger missing reference in Steps!");
    test.log.AllowError(" missing reference in Steps!");
    engine::SceneObject& steps = engine::SceneObject::Create("Steps");
    engine::SceneObject& arrow = steps.AddChild("Arrow");
    engine::SceneObject& choice = steps.AddChild("Choice");
    // The group starts hidden and the arrow starts shown, the opposite of what is checked later,
    // so both checks prove that the manager changed them.
    choice.SetActive(false);
    auto& manager = steps.AddComponent<MemeStateManager>([&](MemeStateManager& made) {
        made.m_btnLeftArrow = arrow;
        made.m_decorBackground = choice;
        made.m_sceneOptionsContainer = steps.transform();
    });
    EXPECT_EQ(manager.state(), MemeDecorationState::BACKGROUND);
    EXPECT_TRUE(manager.options().empty());
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_TRUE(choice.activeSelf()) << "the background group shows in the first step";
    manager.ChooseBackgroundOption();
    EXPECT_EQ(manager.state(), MemeDecorationState::BACKGROUND) << "nothing to choose";
}

TEST(MemeOptions, ArrowsShowOnlyWhereThereIsAnOptionOnTheirSide) {
    const struct {
        int index, count;
        bool left, right;
    } cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}, {0, 2, false, true}};
    // An arrow needs a neighbour on its side: index 0 of 2 has one on the right alone, and index 2
    // of 3 has one on the left alone.
    for (const auto& [index, count, left, right] : cases) {
        const OptionArrows arrows = OptionArrows::For(index, count);
        EXPECT_EQ(arrows.left, left) << index << " of " << count;
        EXPECT_EQ(arrows.right, right) << index << " of " << count;
    }
}

TEST(FaceSpots, TapsShowEachPhotoThenThePlaceholderAndRoundAgain) {
    // -1 stands for the placeholder and 0 upwards for the photos. Each result is fed back as the
    // next input, so two photos give a cycle of three: -1 to 0, 0 to 1, 1 to -1, then 0 again.
    int index = -1;
    std::vector<int> shown;
    for (int tap = 0; tap < 4; ++tap) shown.push_back(index = MemeRules::NextFacePhoto(index, 2));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, -1, 0}));
    EXPECT_EQ(MemeRules::NextFacePhoto(-1, 0), -1) << "with no photo the placeholder stays";
}

TEST(FaceSpots, APhotoFillsItsSpotAndIsDraggedOnlyAsFarAsTheLimitOverItsScale) {
    // The scale is relative to the photo fitted whole into its spot. A 400 by 200 photo fits a
    // square of 100 as 100 by 50, and so needs 2 to cover it. In the last case 360 by 640 fits 200
    // by 100 as 56.25 by 100, and 200 / 56.25 is about 3.56.
    EXPECT_FLOAT_EQ(MemeRules::FillScale({400, 200}, {100, 100}), 2) << "wide: fills the height";
    EXPECT_FLOAT_EQ(MemeRules::FillScale({200, 400}, {100, 100}), 2) << "tall: fills the width";
    EXPECT_FLOAT_EQ(MemeRules::FillScale({360, 640}, {200, 100}), 200.f * 640 / (360 * 100));

    // A drag of 50 with a limit of 20 on a photo scaled twice moves it 10, in the drag's direction.
    const engine::Vec2 moved = MemeRules::LimitedOffset({30, 40}, 20.f / 2);
    EXPECT_FLOAT_EQ(moved.x, 6);
    EXPECT_FLOAT_EQ(moved.y, 8);
    const engine::Vec2 small = MemeRules::LimitedOffset({3, 4}, 10);
    EXPECT_FLOAT_EQ(small.x, 3);
    // A drag of no length has no direction, so scaling it by limit over length would divide zero
    // by zero. It has to come back as zero, not as NaN.
    const engine::Vec2 none = MemeRules::LimitedOffset({0, 0}, 10);
    EXPECT_FLOAT_EQ(none.x, 0);
}

TEST(SceneBackgrounds, StayWithinTheirLimitsEitherWay) {
    // Each axis is held on its own, unlike a face's drag, which keeps its direction: {-1000, 250}
    // becomes {-300, 100}, although the two vectors point different ways.
    const struct {
        engine::Vec2 wanted, kept;
    } cases[] = {{{1000, 0}, {300, 0}}, {{-1000, 250}, {-300, 100}}, {{120, -40}, {120, -40}}};
    for (const auto& [wanted, kept] : cases) {
        const engine::Vec2 at = MemeRules::ClampedToLimits(wanted, {300, 100});
        EXPECT_EQ(at.x, kept.x) << wanted.x;
        EXPECT_EQ(at.y, kept.y) << wanted.y;
    }
}

TEST(FaceSpots, SparkleAsTheirPictureIsChosenAndStopWhenTheStepMovesOn) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterParticles}};
    engine::SceneObject& picture = engine::SceneObject::Create("Meme");
    auto& hint = picture.AddChild("FaceHint").AddComponent<engine::ParticleSystem>();
    // Stopped by hand, so that the check after the first frame shows that neither component starts
    // the sparkle before the picture is chosen.
    hint.Stop();
    auto& spot = picture.AddComponent<FaceSpot>([&](FaceSpot& made) { made.m_sparkleHintVFX = hint; });
    auto& meme = picture.AddComponent<MemeScene>([&](MemeScene& made) { made.m_faceSpots = {spot}; });
    test.Step();
    EXPECT_FALSE(hint.IsPlaying());
    meme.TriggerVFXAndAssignReference();
    EXPECT_EQ(spot.memeSceneRef().Get(), &meme);
    EXPECT_TRUE(hint.IsPlaying()) << "the chosen picture's spots sparkle at once";
    meme.ForceStopAllVFX();
    test.Step();
    EXPECT_FALSE(hint.IsPlaying());
}

TEST(MemeScene, TwoFingersScaleAndTurnTheSelectedFaceWithinItsLimits) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::SceneObject& picture = engine::SceneObject::Create("Meme");
    engine::SceneObject& photo = picture.AddChild("PlayerFace");
    auto& spot = picture.AddComponent<FaceSpot>(
        [&](FaceSpot& made) { made.m_playerFaceImage = photo.AddComponent<engine::Image>(); });
    auto& meme = picture.AddComponent<MemeScene>();
    meme.SetSelectedFace(spot);
    using Kind = engine::InputEvent::Kind;
    // One event is posted per frame, so the scene handles each finger change before the next one
    // arrives.
    const auto finger = [&](Kind kind, int id, engine::Vec2 at) {
        engine::Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y});
        test.Step();
    };
    const auto scale = [&] { return photo.transform().localScale().x; };

    finger(Kind::FingerDown, 0, {100, 100});
    finger(Kind::FingerDown, 1, {200, 100});
    finger(Kind::FingerMove, 1, {400, 100});
    EXPECT_FLOAT_EQ(scale(), 3) << "100 pixels apart, then 300";
    EXPECT_TRUE(MemeScene::ScaleGestureInProgress());
    // The fingers are now 600 pixels apart, six times the starting 100, and the scale is held at
    // 4.
    finger(Kind::FingerMove, 1, {700, 100});
    EXPECT_FLOAT_EQ(scale(), 4) << "no larger than the largest";

    // Lifting a finger ends the gesture; the next starts from the face as it is, and a quarter turn turns it.
    finger(Kind::FingerUp, 1, {700, 100});
    EXPECT_TRUE(MemeScene::ScaleGestureInProgress()) << "until the last finger lifts";
    // Finger 0 is still down at {100, 100}, so this starts a new gesture with 100 pixels as its
    // base. The scale stays at 4 because the base is taken from the face as it stands.
    finger(Kind::FingerDown, 1, {200, 100});
    EXPECT_FLOAT_EQ(scale(), 4);
    // The line between the fingers turns from pointing along x to pointing along y, at the same
    // 100 pixels: 90 degrees of turn and no change of scale.
    finger(Kind::FingerMove, 1, {100, 200});
    EXPECT_NEAR(photo.transform().localEulerAngles().z, 90, 1e-3f);
    EXPECT_FLOAT_EQ(scale(), 4);
    // The progress flag is asked of the class and not of this picture, so both fingers are lifted
    // to bring it back to false.
    finger(Kind::FingerUp, 1, {100, 200});
    finger(Kind::FingerUp, 0, {100, 100});
    EXPECT_FALSE(MemeScene::ScaleGestureInProgress());
}

}  // namespace
}  // namespace Selfie
