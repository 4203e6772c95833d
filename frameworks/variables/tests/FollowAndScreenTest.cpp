// The followers of the tracked object, the contact and threshold components, and the screen components.
#include <gmock/gmock.h>

#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/follow/Contacts.h"
#include "frameworks/variables/follow/Followers.h"
#include "frameworks/variables/screen/ScreenComponents.h"
#include "frameworks/variables/tests/Shelf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "testing/fixture/HeapGrowth.h"

namespace Variables {
namespace {

using engine::Json;
using engine::Vec3;

// The same component name exists under both prefixes, and the prefix in the scene data selects the
// behaviour: the first makes a follower ask the app hook for its object, the second makes it look
// the object up by name.
constexpr const char* kSelfie = "Com.Quillstep.ARSelfieApp.";
constexpr const char* kVarnel = "Com.Quillstep.Varnel.";

struct Followers : KitTest {
    // The hooks outlive a single test, so they are emptied here. Otherwise a later test would
    // still call the lambda installed by an earlier one.
    ~Followers() override { UseAppHooks({}); }
};

TEST(CopiedPose, MapsTheTrackedAxesByMode) {
    copyPositionAndOrientation copy;
    const struct {
        int mode;
        bool selfieCopy;
        std::optional<Vec3> position, angles;
    } cases[] = {
        {0, true, Vec3{1, 2, 3}, Vec3{190, 20, -30}},   {1, true, Vec3{-3, -1, 2}, Vec3{-30, 190, 20}},
        {2, true, Vec3{-3, -1, 2}, Vec3{20, 190, -30}}, {2, false, std::nullopt, std::nullopt},
        {3, true, std::nullopt, std::nullopt},
    };
    // From position (1, 2, 3), mode 0 copies straight through, while modes 1 and 2 give (-z, -x,
    // y) = (-3, -1, 2). From angles (10, 20, 30), mode 0 gives (x + 180, y, -z), mode 1 gives (-z,
    // x + 180, y) and mode 2 gives (y, x + 180, -z). Mode 2 exists only in the selfie copy, and a
    // mode without a mapping yields no value rather than zeros, so the caller can tell that
    // nothing is to be copied.
    for (const auto& [mode, selfieCopy, position, angles] : cases) {
        copy.mode = mode;
        copy.asksSharedObjects = selfieCopy;
        EXPECT_EQ(copy.PositionFrom({1, 2, 3}), position) << "mode " << mode;
        EXPECT_EQ(copy.AnglesFrom({10, 20, 30}), angles) << "mode " << mode;
    }
    // For x the offset comes first: (1 + 1) * 2 * 1 = 4, where scaling first would give 3. The
    // other axes have no offset: 2 * 2 * 10 = 40 and 3 * 2 * 1 = 6.
    copy.mode = 0;
    copy.XOffset = 1;
    copy.positionScale = 2;
    copy.offsetScale = {1, 10, 1};
    EXPECT_EQ(copy.PositionFrom({1, 2, 3}), (Vec3{4, 40, 6})) << "offset, then both scales";
}

TEST_F(Followers, TheSelfieCopyAsksTheAppForTheTrackedObjectUntilItHasOne) {
    // Being static lets the hook, a lambda without captures, reach it. It also outlives the test,
    // so it is emptied again at the end.
    static engine::Ref<engine::SceneObject> shared;
    UseAppHooks({.sharedObject = [](const std::string& name) {
        return name == kTrackedObjectName ? shared : engine::Ref<engine::SceneObject>();
    }});
    Load(Json::Array({Json{
        {"name", "Mask"},
        {"components",
         Json::Array({Json{{"type", std::string(kSelfie) + "copyPositionAndOrientation"}, {"usePosition", true}}})}}}));
    // For two frames the hook returns an empty reference. The component has to keep asking, since
    // the object it follows appears only afterwards.
    test.Step(2);
    engine::SceneObject& tracked = engine::SceneObject::Create("Face");
    tracked.transform().SetPosition({1, 2, 3});
    shared = tracked;
    test.Step();
    EXPECT_EQ(Root("Mask").transform().localPosition(), Vec3{}) << "the frame that finds it copies nothing";
    test.Step();
    EXPECT_EQ(Root("Mask").transform().localPosition(), (Vec3{1, 2, 3}));
    shared = nullptr;
}

TEST_F(Followers, TheMatchThreeCopyLooksOnceAndCopiesTheLocalPosition) {
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    // The tracked object exists, under the name that is searched for, before the scene is loaded,
    // because this copy does not repeat its search. With the parent at x = 10 its world position
    // is (11, 2, 3), so a result of (1, 2, 3) can only come from the local position.
    engine::SceneObject& tracked = parent.AddChild(kTrackedObjectName);
    tracked.transform().SetLocalPosition({1, 2, 3});
    Load(Json::Array({Json{
        {"name", "Mask"},
        {"components",
         Json::Array({Json{{"type", std::string(kVarnel) + "copyPositionAndOrientation"}, {"usePosition", true}}})}}}));
    test.Step();
    EXPECT_EQ(Root("Mask").transform().localPosition(), (Vec3{1, 2, 3}));
}

TEST_F(Followers, AWindowOfFiveFramesSumsTheTurnOfTheLastFive) {
    Vector3Variable& turned = engine::MakeAsset<Vector3Variable>();
    engine::SceneObject& head = engine::SceneObject::Create("Head");
    head.AddComponent<GetAverageRotation>([&](auto& c) {
        c.m_numFrames = IntReference(5);
        c.m_deltaRotation.m_variable = turned;
    });
    std::vector<float> seen;
    for (int frame = 0; frame < 7; ++frame) {
        head.transform().Rotate({0, 0, 2});
        test.Step();
        seen.push_back(turned.Value().z);
    }
    for (int frame = 0; frame < 5; ++frame) {
        test.Step();
        seen.push_back(turned.Value().z);
    }
    // The result is a sum and is not divided by the window's length. Each turning frame adds 2
    // until five are held, giving 10. In the next two frames a new 2 replaces an old one, and then
    // each still frame pushes one 2 out until nothing is left. The first value is 2 and not 0, so
    // the starting rotation was recorded before the first turn.
    const float expected[] = {2, 4, 6, 8, 10, 10, 10, 8, 6, 4, 2, 0};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3f) << "frame " << i;
}

TEST_F(Followers, AWindowLongerThanTenSecondsIsRefusedBeforeItTakesItsMemory) {
    test.log.ExpectError("m_numFrames is 2000000000, outside 0 to 600");
    Vector3Variable& turned = engine::MakeAsset<Vector3Variable>();
    engine::SceneObject& head = engine::SceneObject::Create("Head");
    // Only the adding of the component is measured, since that is when a buffer for the window
    // would be taken. Two billion frames would need gigabytes even at one byte each, so growth
    // below 1 MiB shows that the range check comes before the allocation.
    const std::size_t growth = rig::HeapGrowthDuring([&] {
        head.AddComponent<GetAverageRotation>([&](auto& c) {
            c.m_numFrames = IntReference(2'000'000'000);
            c.m_deltaRotation.m_variable = turned;
        });
    });
    EXPECT_LT(growth, 1u << 20);
    head.transform().Rotate({0, 0, 2});
    test.Step();
    EXPECT_EQ(turned.Value().z, 0) << "the refused window sums nothing";
}

TEST_F(Followers, AHiddenTrackedObjectHidesItsFollowerForGood) {
    engine::SceneObject& tracked = engine::SceneObject::Create("Face");
    engine::SceneObject& glasses = engine::SceneObject::Create("Glasses");
    // The component sits on the object it hides, so hiding that object also stops the component's
    // own updates. Something else has to activate the glasses again.
    glasses.AddComponent<copyVisibility>([&](auto& c) { c.TrackedObject = tracked; });
    tracked.SetActive(false);
    test.Step();
    EXPECT_FALSE(glasses.activeSelf());
    tracked.SetActive(true);
    test.Step(2);
    EXPECT_FALSE(glasses.activeSelf()) << "a hidden follower no longer runs";
}

TEST_F(Followers, ContactsPutTheOtherObjectInAndAnyExitTakesItOut) {
    engine::RegisterPhysics(engine::Use<engine::TypeRegistry>());
    GameObjectVariable& touching = engine::MakeAsset<GameObjectVariable>();
    engine::SceneObject& gate = engine::SceneObject::Create("Gate");
    // The handlers are called directly through the base type, so the order of contacts is exact
    // and no physics simulation has to run.
    engine::Component& enter =
        gate.AddComponent<SetVariableOnTriggerEnter2D>([&](auto& c) { c.m_target.m_variable = touching; });
    engine::Component& exit =
        gate.AddComponent<ClearVariableOnTriggerExit2D>([&](auto& c) { c.m_target.m_variable = touching; });
    engine::SceneObject& bee = engine::SceneObject::Create("Bee");
    engine::SceneObject& wasp = engine::SceneObject::Create("Wasp");
    auto& beeCollider = bee.AddComponent<engine::BoxCollider2D>();
    auto& waspCollider = wasp.AddComponent<engine::BoxCollider2D>();
    enter.OnTriggerEnter2D(beeCollider);
    // The variable holds one object, so the wasp replaces the bee. The exit handler clears it
    // without comparing the leaving object with the stored one, which is why the bee's exit
    // removes the wasp.
    enter.OnTriggerEnter2D(waspCollider);
    EXPECT_EQ(touching.Value(), &wasp);
    exit.OnTriggerExit2D(beeCollider);
    EXPECT_FALSE(touching.Value()) << "the bee left while the wasp is still inside";
}

TEST_F(Followers, AThresholdAlreadyCrossedDestroysAsSoonAsItIsEnabled) {
    FloatVariable& lives = engine::MakeAsset<FloatVariable>();
    engine::SceneObject& balloon = engine::SceneObject::Create("Balloon");
    engine::SceneObject& watcher = engine::SceneObject::Create("Watcher");
    // The watcher is inactive while it is set up, so its first check happens at the activation
    // below and not inside AddComponent. The value is never written in this test: its starting
    // value already satisfies the comparison with 0.
    watcher.SetActive(false);
    watcher.AddComponent<DestroyBasedOnFloatValue>([&](auto& c) {
        c.m_value.m_variable = lives;
        c.m_ordering = Ordering::LESS_THAN_OR_EQUAL_TO;
        c.m_threshold = FloatReference(0);
        c.m_target = GameObjectReference(engine::Ref<engine::SceneObject>(balloon));
    });
    // A Ref reads as false once its object is destroyed, whereas the plain reference must not be
    // used after that point.
    const engine::Ref<engine::SceneObject> kept = balloon;
    watcher.SetActive(true);
    test.Step();
    EXPECT_FALSE(kept);
}

struct ScreenComponents : KitTest {
    ~ScreenComponents() override { UseAppHooks({}); }
};

TEST_F(ScreenComponents, SizeAFitterACameraAndAnObjectToTheScreen) {
    // The size is half the height in whole pixels, rounded down: 1081 / 2 = 540.5 becomes 540, the
    // same as for 1080.
    EXPECT_EQ(SetOrthographicSize::SizeFor(1081), 540);
    EXPECT_EQ(SetOrthographicSize::SizeFor(1080), 540);

    engine::Screen::Resize(1080, 1920);
    static bool makingAFace = false;
    // The hook reads the flag at each call, so flipping the flag later changes its answer without
    // installing a new hook. A width of 0 means that no face is being made, and the screen's width
    // is used instead.
    UseAppHooks({.faceModePictureWidth = [] { return makingAFace ? 3413 : 0; }});
    engine::SceneObject& feed = engine::SceneObject::Create("Feed");
    const auto& fitter = feed.AddComponent<engine::AspectRatioFitter>();
    feed.AddComponent<SetFitterAspectRatio>([](auto& c) { c.m_mode = engine::AspectMode::FitInParent; });
    test.Step();
    // The ratio is width over height: 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(fitter.aspectRatio(), 0.5625f);
    EXPECT_EQ(fitter.aspectMode(), engine::AspectMode::FitInParent);

    // Each call makes a fresh object, because the scale is set as the component is enabled. It can
    // be read back at once, with no frame in between.
    const auto scaled = [](bool selfieCopy) {
        engine::SceneObject& picture = engine::SceneObject::Create("Picture");
        picture.AddComponent<SetScaleToScreenSize>([&](auto& c) {
            c.m_target = GameObjectReference(engine::Ref<engine::SceneObject>(picture));
            c.widthOfFacePicture = selfieCopy;
        });
        return picture.transform().localScale();
    };
    EXPECT_EQ(scaled(true), (Vec3{1080, 1920, 1})) << "not making a face";
    makingAFace = true;
    // Only the width comes from the hook. The height stays that of the screen, and the copy
    // without the flag ignores the hook altogether.
    EXPECT_EQ(scaled(true), (Vec3{3413, 1920, 1})) << "the camera picture's width";
    EXPECT_EQ(scaled(false), (Vec3{1080, 1920, 1})) << "the match-3 copy's width";
}

TEST_F(ScreenComponents, AutoRotationFollowsItsBooleanAndStaysAfterDisablingUntilTheCleanUp) {
    BoolVariable& sideways = engine::MakeAsset<BoolVariable>();
    sideways.SetValue(true);
    engine::SceneObject& settings = engine::SceneObject::Create("Settings");
    // The variable is already true here, so the component must apply the current value when it is
    // enabled as well as listen for later changes.
    settings.AddComponent<SetAutoRotateToLandscapeLeft>([&](auto& c) { c.m_target.m_variable = sideways; });
    EXPECT_TRUE(engine::Screen::AutoRotatesTo(engine::Orientation::LandscapeLeft));
    sideways.SetValue(false);
    EXPECT_FALSE(engine::Screen::AutoRotatesTo(engine::Orientation::LandscapeLeft));
    EXPECT_TRUE(engine::Screen::AutoRotatesTo(engine::Orientation::Portrait)) << "only its own orientation";
    // Disabling stops the listening but does not undo the last setting. The screen still refuses
    // landscape left although the variable is true again.
    settings.SetActive(false);
    sideways.SetValue(true);
    EXPECT_FALSE(engine::Screen::AutoRotatesTo(engine::Orientation::LandscapeLeft)) << "no longer listening";
    // The rotation settings belong to the engine's static screen state, not to the scene, so the
    // clean-up has to restore them. Otherwise one run's choice would carry over into the next.
    test.CleanUp();
    EXPECT_TRUE(engine::Screen::AutoRotatesTo(engine::Orientation::LandscapeLeft)) << "the next launch may turn";
}

TEST_F(ScreenComponents, TheOrientationIsSetOnlyAsItIsEnabled) {
    ScreenOrientationVariable& wanted = engine::MakeAsset<ScreenOrientationVariable>();
    wanted.SetValue(engine::Orientation::Portrait);
    engine::SceneObject& setter = engine::SceneObject::Create("Upright");
    setter.AddComponent<SetScreenOrientationFromVariable>(
        [&](auto& c) { c.m_target = ScreenOrientationReference(wanted); });
    EXPECT_EQ(engine::Screen::CurrentOrientation(), engine::Orientation::Portrait);
    // Writing the variable while the component is enabled has no effect, as it does not listen.
    // The new value is read only when the object is switched off and on again.
    wanted.SetValue(engine::Orientation::LandscapeLeft);
    EXPECT_EQ(engine::Screen::CurrentOrientation(), engine::Orientation::Portrait);
    setter.SetActive(false);
    setter.SetActive(true);
    EXPECT_EQ(engine::Screen::CurrentOrientation(), engine::Orientation::LandscapeLeft);
}

TEST_F(ScreenComponents, TheSelfieCopysSceneButtonAlwaysGoesThroughTheLoadingScreen) {
    static std::vector<std::string> asked;
    UseAppHooks({.loadScene = [](const std::string& scene) { asked.push_back(scene); }});
    engine::SceneObject& toHub = engine::SceneObject::Create("ToHub");
    // The button has to be on the object before LoadSceneOnClick is added, because the component
    // looks for it there. The object without a button at the end of this test gets an error in the
    // log instead.
    auto& button = toHub.AddComponent<engine::Button>();
    toHub.AddComponent<LoadSceneOnClick>([](auto& c) {
        c.m_sceneToLoad = "Hub";
        // Additive and asynchronous loading are both requested, yet the hook receives just the
        // scene's name. Going through the loading screen takes precedence over these two settings.
        c.m_loadSceneMode = LoadSceneOnClick::LoadSceneMode::Additive;
        c.m_isAsync = true;
        c.throughTheLoadingScreen = true;
    });
    button.Click();
    EXPECT_THAT(asked, testing::ElementsAre("Hub"));

    test.log.ExpectError("is absent");
    engine::SceneObject::Create("Lone").AddComponent<LoadSceneOnClick>([](auto& c) { c.m_sceneToLoad = "Hub"; });
}

}  // namespace
}  // namespace Variables
