#include <gtest/gtest.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/app/Constants.h"
#include "games/selfie/meme/FrameSelection.h"
#include "games/selfie/meme/StickerDrag.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

/// A frame whose template carries a child named after it, so that its slots can be told apart.
engine::Ref<FrameInfo> Frame(const std::string& name) {
    FrameInfo& frame = engine::MakeAsset<FrameInfo>();
    if (name.empty()) return frame;
    engine::SceneObject& art = engine::SceneObject::Create("Frame" + name);
    art.AddChild(name);
    art.SetActive(false);
    frame.m_frameUIPrefab = art;
    return frame;
}

std::string ShownIn(const engine::SceneObject& slot) {
    return slot.transform().ChildCount() > 0 ? slot.transform().Child(0).object().name() : "";
}

/// The selfie's strip of frames on a phone's canvas: no frame, then "A" and "B".
struct Frames : testing::Test {
    Frames() {
        Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeASelfie;
        engine::SceneObject& canvas = engine::SceneObject::Create("Hud");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({720, 1280});
        strip = canvas.AddChild("Strip");
        strip->rect();
        frames = canvas.AddComponent<FrameSelectionUI>([&](FrameSelectionUI& made) { made.m_hudFrameParent = strip; });
        frames->loadFramesFromBundle({Frame(""), Frame("A"), Frame("B")});
    }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterPhysics, Quillstep::Register}};
    engine::Ref<engine::SceneObject> strip;
    engine::Ref<FrameSelectionUI> frames;
};

TEST_F(Frames, CopyTheLastBeforeTheFirstAndTheFirstAfterTheLastAndCycleRound) {
    const float s = 720 + FrameSelectionUI::SPACE_BETWEEN_UI_IMAGES;
    const struct {
        const char* shown;
        float x;
    } slots[] = {{"B", -s}, {"", 0}, {"A", s}, {"B", 2 * s}, {"", 3 * s}};
    ASSERT_EQ(frames->slots().size(), std::size(slots));
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        engine::SceneObject& slot = *frames->slots()[i];
        EXPECT_EQ(ShownIn(slot), slots[i].shown) << i;
        EXPECT_EQ(slot.rect().anchoredPosition().x, slots[i].x) << i;
        EXPECT_EQ(slot.name(), "Camera Frame: " + std::to_string(i));
        EXPECT_FALSE(slot.activeSelf());
    }

    for (const int expected : {2, 3, 1}) {
        frames->CycleIP(true);
        EXPECT_EQ(frames->index(), expected);
        EXPECT_TRUE(frames->slots()[static_cast<std::size_t>(expected)]->activeSelf());
        test.RunFor(1.5f);
        EXPECT_NEAR(strip->rect().anchoredPosition().x, -s * static_cast<float>(expected - 1), 0.01f);
    }
    frames->CycleIP(false);
    EXPECT_EQ(frames->index(), 3) << "back from the first goes to the last";
}

// A swipe moves on to the next frame once it has crossed more than its share of what the screen shows, whatever the
// strip's own spacing; a shorter one glides back.
TEST_F(Frames, ASwipeCountsByTheShareOfTheScreenThatItCrosses) {
    test.Step();

    using Kind = engine::InputEvent::Kind;
    const float width = static_cast<float>(engine::Screen::Width());
    const auto swipe = [&](float share) {
        const float from = 0.8f * width, to = from - share * width,
                    y = 0.5f * static_cast<float>(engine::Screen::Height());
        for (const auto& [kind, x] :
             {std::pair{Kind::FingerDown, from}, {Kind::FingerMove, to}, {Kind::FingerUp, to}}) {
            engine::Input::Post({.kind = kind, .x = x, .y = y});
            test.Step();
        }
        test.RunFor(1.5f);
    };
    swipe(0.33f);
    EXPECT_EQ(frames->index(), 1) << "a third of the screen is too short";
    EXPECT_NEAR(strip->rect().anchoredPosition().x, 0, 0.01f) << "and the strip glides back";
    swipe(0.37f);
    EXPECT_EQ(frames->index(), 2);
}

// A swipe that starts on a 2D collider, as the HUD camera sees it, is that object's and never moves the strip; nor
// does one that starts on the bottom panel.
TEST_F(Frames, ASwipeFromA2DColliderOrTheBottomPanelMovesNothing) {
    engine::Camera& hud = engine::SceneObject::Create("HudCamera").AddComponent<engine::Camera>();
    hud.orthographic = true;
    hud.orthographicSize = 6.4f;
    hud.transform().SetPosition({0, 0, -10});
    frames->m_camera = hud;
    engine::SceneObject& jewel = engine::SceneObject::Create("Jewel");
    jewel.transform().SetPosition({2, 0, 0});
    jewel.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    engine::SceneObject& panel = strip->transform().parent()->object().AddChild("Panel");
    panel.rect().SetAnchors({0, 0}, {1, 0});
    panel.rect().SetPivot({0.5f, 0});
    panel.rect().SetSizeDelta({0, 200});
    frames->bottomPanel = panel;
    test.Step();

    using Kind = engine::InputEvent::Kind;
    const float width = static_cast<float>(engine::Screen::Width()),
                height = static_cast<float>(engine::Screen::Height());
    const auto swipe = [&](engine::Vec2 from) {
        const float to = from.x - 0.45f * width;
        for (const auto& [kind, x] :
             {std::pair{Kind::FingerDown, from.x}, {Kind::FingerMove, to}, {Kind::FingerUp, to}}) {
            engine::Input::Post({.kind = kind, .x = x, .y = from.y});
            test.Step();
        }
        test.RunFor(1.5f);
    };
    const engine::Vec3 onJewel = hud.WorldToScreenPoint({2, 0, 0});
    swipe({onJewel.x, onJewel.y});
    EXPECT_EQ(frames->index(), 1) << "the jewel keeps its touch";
    swipe({0.8f * width, 4});
    EXPECT_EQ(frames->index(), 1) << "and the panel its own";
    swipe({0.8f * width, 0.7f * height});
    EXPECT_EQ(frames->index(), 2) << "elsewhere a swipe moves on";
}

// A sticker pulled out of the tray lies on the world's plane wherever its template stood, follows the finger but never
// below the tray's top edge, and goes when the finger lifts there.
TEST(DraggedSticker, FollowsTheFingerOnTheWorldsPlaneAndGoesWhenLetGoOverTheTray) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::Camera& hud = engine::SceneObject::Create("HudCamera").AddComponent<engine::Camera>();
    hud.orthographic = true;
    hud.transform().SetPosition({0, 0, -10});
    engine::SceneObject& canvas = engine::SceneObject::Create("Hud");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& tray = canvas.AddChild("Tray");
    tray.rect().SetAnchors({0, 0}, {1, 0});
    tray.rect().SetPivot({0.5f, 0});
    tray.rect().SetSizeDelta({0, 100});
    engine::SceneObject& sticker = engine::SceneObject::Create("Sticker");
    sticker.transform().SetPosition({0, 0, 5});
    sticker.AddChild("Handle").AddChild("Drag").AddComponent<DraggedStickerFromOverlayBehavior>(
        [&](DraggedStickerFromOverlayBehavior& made) {
            made.m_stickerRootTransform = sticker.transform();
            made.SetDecorationTray(tray.rect());
            made.SetHudCamera(hud);
            made.SetStartPosition({1, -100});
        });
    const engine::Ref<engine::SceneObject> placed = sticker;
    const float trayTop = hud.ScreenToWorldPoint({0, 100, 0}).y;
    using Kind = engine::InputEvent::Kind;
    const float x = 0.5f * static_cast<float>(engine::Screen::Width());
    engine::Input::Post({.kind = Kind::FingerDown, .x = x, .y = 0.75f * static_cast<float>(engine::Screen::Height())});
    test.Step();
    const engine::Vec3 finger = hud.ScreenToWorldPoint({x, 0.75f * static_cast<float>(engine::Screen::Height()), 0});
    EXPECT_NEAR(sticker.transform().position().x, finger.x, 1e-4f);
    EXPECT_NEAR(sticker.transform().position().y, finger.y, 1e-4f);
    EXPECT_EQ(sticker.transform().position().z, 0) << "on the world's plane";

    engine::Input::Post({.kind = Kind::FingerMove, .x = x, .y = 20});
    test.Step();
    EXPECT_NEAR(sticker.transform().position().y, trayTop, 1e-4f) << "held on the tray's top edge";
    engine::Input::Post({.kind = Kind::FingerUp, .x = x, .y = 20});
    test.Step(2);
    EXPECT_FALSE(placed) << "let go over the tray";
}

}  // namespace
}  // namespace Selfie
