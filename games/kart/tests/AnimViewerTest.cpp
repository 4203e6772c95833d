#include <gtest/gtest.h>

#include "games/kart/Register.h"
#include "games/kart/world/utils/AnimViewerElement.h"
#include "games/kart/world/utils/AnimViewerManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "tools/content/Palette.h"

namespace Zipwick {
namespace {

constexpr float kClipSeconds = 0.5f;

/// A driver whose one state "Default" the element fills with a looping or a one-pass clip.
class ViewerElement : public ::testing::Test {
protected:
    AnimViewerElement& Element(bool loops) {
        engine::AnimationClip& still = engine::MakeAsset<engine::AnimationClip>();
        still.SetName("Still");
        engine::AnimationClip& move = engine::MakeAsset<engine::AnimationClip>();
        move.SetName(loops ? "Pip_Idle" : "Pip_Wave");
        move.length = kClipSeconds;
        move.loop = loops;
        engine::AnimatorGraph& graph = engine::MakeAsset<engine::AnimatorGraph>();
        graph.layers.resize(1);
        graph.layers[0].states.push_back({.name = "Default", .clip = still});
        engine::SceneObject& model = engine::SceneObject::Create("Pip");
        engine::SceneObject& driver = model.AddChild("charModel");
        driver.AddComponent<engine::Animator>().SetGraph(graph);
        return model.AddComponent<AnimViewerElement>([&](AnimViewerElement& element) {
            element.target = driver;
            element.clips = {move};
        });
    }

    /// Seconds until the element is done, or until `limit`.
    float PlayingTime(AnimViewerElement& element, float limit) {
        float seconds = 0;
        while (!element.IsDone() && seconds < limit) {
            test.Step();
            seconds += 1.f / 60;
        }
        return seconds;
    }

    rig::TestEngine test{Register};
};

// A clip plays once and then as many more times as asked, whether it loops by itself or is started again; the
// animator is switched off at the end.
TEST_F(ViewerElement, PlaysAClipOnceAndThenItsRepeats) {
    const struct {
        bool loops;
        int repeats;
    } cases[] = {{true, 0}, {true, 2}, {false, 0}, {false, 2}};
    for (const auto [loops, repeats] : cases) {
        AnimViewerElement& element = Element(loops);
        const engine::Ref<engine::Animator> animator = element.target->GetComponent<engine::Animator>();
        EXPECT_TRUE(element.IsDone());
        element.GoToAnimation(0, repeats);
        EXPECT_FALSE(element.IsDone());
        EXPECT_EQ(animator->CurrentState().clip->name(), element.GetAnimName(0));
        // A pass that starts again notices its end a frame or two late.
        const int plays = repeats + 1;
        EXPECT_NEAR(PlayingTime(element, 10), plays * kClipSeconds, (2.f * plays + 1) / 60)
            << "loops " << loops << ", repeats " << repeats;
        EXPECT_FALSE(animator->enabled());
        engine::Destroy(element.object());
        test.Step();
    }
}

// A negative count repeats the clip until it is stopped, which puts it back at its start.
TEST_F(ViewerElement, RepeatsForEverUntilStopped) {
    for (const bool loops : {true, false}) {
        AnimViewerElement& element = Element(loops);
        element.GoToAnimation(0, -1);
        PlayingTime(element, 8 * kClipSeconds + 0.1f);
        EXPECT_FALSE(element.IsDone()) << "loops " << loops;
        element.StopAnimation();
        const engine::Ref<engine::Animator> animator = element.target->GetComponent<engine::Animator>();
        EXPECT_TRUE(element.IsDone());
        EXPECT_FALSE(animator->enabled());
        EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
        element.GoToAnimation(5, 0);  // no such clip
        EXPECT_TRUE(element.IsDone());
        engine::Destroy(element.object());
        test.Step();
    }
    EXPECT_TRUE(test.log.Has("cannot play clip 5"));
}

// A clip is seen through the camera of the first rule that matches anywhere in its name, else camera 0; its racer's
// optional parts hide when any rule matches, and a rule that is no expression matches nothing.
TEST_F(ViewerElement, PicksTheCameraAndTheOptionalPartsByTheClipsName) {
    AnimViewerManager& manager = engine::SceneObject::Create("Viewer").AddComponent<AnimViewerManager>();
    manager.cameraRules = {{"_Jump", 2}, {"_(Wave|Cheer)", 1}, {"Wave", 3}};
    manager.optionalPartRules = {"_Cheer$", "("};
    const struct {
        const char* clip;
        int camera;
        bool partsShown;
    } cases[] = {{"Pip_Idle", 0, true},   {"Pip_Jump_02", 2, true},  {"Pip_Wave", 1, true},
                 {"Pip_Cheer", 1, false}, {"Pip_Cheer_02", 1, true}, {"", 0, true}};
    for (const auto& [clip, camera, partsShown] : cases) {
        EXPECT_EQ(manager.GetCameraIndexForAnim(clip), camera) << clip;
        EXPECT_EQ(manager.GetOptionalPartVisibleForAnim(clip), partsShown) << clip;
    }
}

// The viewer of the developers' sample, used by touch: it starts on the first racer's first clip, plays a chosen
// clip through its camera, a racer's clips in turn with its optional parts hidden where the rules say, every clip of
// every racer, and a clip for ever until Stop.
TEST(KartAnimationViewer, StepsThroughTheRacersClipsByTouch) {
    rig::Rig rig(Register);
    rig.Launch("kart-animations");
    AnimViewerManager& viewer = rig.Find<AnimViewerManager>();
    const auto cameraOn = [&] {
        std::string on;
        for (const engine::Ref<engine::Camera>& camera : viewer.cameras)
            if (camera->enabled()) on += camera->object().name();
        return on;
    };
    const auto shownRacers = [&] {
        std::string shown;
        for (const engine::Ref<AnimViewerElement>& element : viewer.Elements())
            if (element->object().activeSelf()) shown += element->object().name();
        return shown;
    };
    const auto playing = [&] { return rig.TextOf("btnPlay") == "Stop"; };

    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf("txtCharName"), "Bofflin");  // the racers by name
    EXPECT_EQ(rig.TextOf("txtClipName"), "Idle");
    EXPECT_EQ(shownRacers(), "Bofflin");
    EXPECT_EQ(cameraOn(), "CameraKart");
    EXPECT_TRUE(playing());
    rig.Screenshot("kart-animations");
    // Three passes of the 0.8 s idle: the first and the two repeats of the field.
    rig.RunFor(2.1f);
    EXPECT_TRUE(playing());
    rig.RunUntil([&] { return !playing(); }, 0.5f);

    // A chosen clip, through the wide camera.
    rig.Tap("cboxAnim");
    rig.Screenshot("kart-animations-clips");
    rig.Tap("Bofflin_Jump");
    rig.Tap("btnPlay");
    rig.Step();
    EXPECT_EQ(rig.TextOf("txtClipName"), "Jump");
    EXPECT_EQ(cameraOn(), "CameraWide");
    EXPECT_TRUE(playing());
    rig.Screenshot("kart-animations-jump");
    rig.Tap("btnPlay");  // stops it
    EXPECT_FALSE(playing());
    EXPECT_TRUE(viewer.Queue().empty());

    // Another racer's clips in turn, each once; its kart hides for the cheer, seen close up.
    rig.Tap("ifLoopTimes");
    rig.Type("\b0\n");
    EXPECT_EQ(viewer.LoopTimes(), 0);
    rig.Tap("cboxChar");
    rig.Tap("Mossa");
    EXPECT_EQ(shownRacers(), "Mossa");  // shown at once, with its clips offered
    rig.Tap("cboxAnim");
    EXPECT_TRUE(rig.IsShown("Mossa_Cheer"));
    rig.Tap("Mossa_Idle");
    rig.Tap("btnPlayChar");
    rig.Step();
    EXPECT_EQ(rig.TextOf("txtCharName"), "Mossa");
    EXPECT_EQ(shownRacers(), "Mossa");
    std::vector<std::string> seen{rig.TextOf("txtClipName")};
    AnimViewerElement& mossa = *viewer.Elements().at(1);
    rig.RunUntil([&] {
        if (seen.back() != rig.TextOf("txtClipName")) seen.push_back(rig.TextOf("txtClipName"));
        return seen.back() == "Cheer";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Wave", "Jump", "Cheer"}));
    EXPECT_EQ(cameraOn(), "CameraDriver");
    for (const engine::Ref<engine::Renderer>& part : mossa.optionalParts) EXPECT_FALSE(part->enabled());
    rig.Screenshot("kart-animations-cheer");
    rig.RunUntil([&] { return !playing(); }, 1);
    EXPECT_EQ(seen.size(), 4u);

    // Every clip of every racer, each once, racer by racer.
    rig.Tap("btnPlayAll");
    rig.Step();
    std::vector<std::string> racers{rig.TextOf("txtCharName")};
    int clips = 1;
    std::string clip = rig.TextOf("txtClipName");
    rig.RunUntil(
        [&] {
            if (racers.back() != rig.TextOf("txtCharName")) racers.push_back(rig.TextOf("txtCharName"));
            if (clip != rig.TextOf("txtClipName")) ++clips, clip = rig.TextOf("txtClipName");
            return !playing();
        },
        20);
    EXPECT_EQ(racers, (std::vector<std::string>{"Bofflin", "Mossa", "Pip", "Quill", "Tarn", "Zed"}));
    EXPECT_EQ(clips, 6 * 4);
    for (const engine::Ref<engine::Renderer>& part : viewer.Elements().back()->optionalParts)
        EXPECT_FALSE(part->enabled());  // the last clip is a cheer

    // For ever, until Stop; H hides and shows the side panel.
    rig.Tap("ifLoopTimes");
    rig.Type("\b-1\n");
    rig.Tap("cboxAnim");
    rig.Tap("Zed_Idle");
    rig.Tap("btnPlay");
    rig.RunFor(6);
    EXPECT_TRUE(playing());
    for (const engine::Ref<engine::Renderer>& part : viewer.Elements().back()->optionalParts)
        EXPECT_TRUE(part->enabled());
    rig.Tap("btnPlay");
    EXPECT_FALSE(playing());
    for (const bool shown : {false, true}) {
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::H});
        rig.Step();
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = engine::Key::H});
        rig.Step();
        EXPECT_EQ(rig.IsShown("btnPlay"), shown);
    }
}

// The racer stands whole and clear of the panel however the phone is held.
struct ViewerScreens : testing::TestWithParam<engine::Vec2> {};

TEST_P(ViewerScreens, ShowTheRacerWholeBesideThePanel) {
    rig::Rig rig(Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;  // The host app says how the phone is held.
    rig.Launch("kart-animations");
    rig.RunFor(0.2f);
    rig.Screenshot(fmt::format("kart-animations-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectModelWholeAndClear(rig, "Bofflin", {"SidePanel"});
    if (rig.host.landscape) return;
    // Held upright, the racer and its name stood small above the panel, in a corner of a wide view.
    constexpr float kRacerAcross = 0.45f;  // of the width
    constexpr float kNameTall = 0.075f;    // of the width
    const engine::Vec2 screen = engine::Screen::Size();
    const std::optional<engine::Rect> racer = rig::ModelsArea(rig.Find("Bofflin"));
    ASSERT_TRUE(racer);
    EXPECT_GT(racer->width, screen.x * kRacerAcross)
        << "the racer stands " << racer->width << " of " << screen.x << " pixels wide";
    const engine::Rect name = rig::InkedArea(rig.Find("txtCharName"));
    EXPECT_GT(name.height, screen.x * kNameTall) << "the racer's name stands " << name.height << " pixels tall";
    rig::ExpectWholeAndApart(rig, {"txtCharName", "txtClipName", "SidePanel"});

    // The wide camera of a jump, turned upright to stand the racer above the panel, still sees the floor to the foot of
    // the screen: it does not graze the floor, whose near part its near plane would cut away to the sky.
    rig.Tap("btnPlayChar");
    // The driver's close-up keeps the kart under it whole, and clear of the panel.
    rig.RunUntil([&] { return rig.TextOf("txtClipName") == "Wave"; }, 20);
    rig.Step();
    rig.Screenshot(fmt::format("kart-animations-wave-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectModelWholeAndClear(rig, "Bofflin", {"SidePanel"});
    rig.RunUntil([&] { return rig.TextOf("txtClipName") == "Jump"; }, 20);
    rig.Step();
    rig.Screenshot(fmt::format("kart-animations-jump-{}x{}", GetParam().x, GetParam().y));
    const engine::Color32 sky = engine::Color32::From(content::kSky);
    const engine::Bitmap pixels = rig.Pixels();
    int skyBelow = 0;
    for (int x = 0; x < pixels.width(); ++x) {
        const engine::Color32 pixel = pixels.GetPixel(x, 0);
        if (pixel.r == sky.r && pixel.g == sky.g && pixel.b == sky.b) ++skyBelow;
    }
    EXPECT_EQ(skyBelow, 0) << "the sky shows under the floor at the foot of the screen, " << skyBelow
                           << " pixels of its bottom row";
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, ViewerScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, ViewerScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Zipwick
