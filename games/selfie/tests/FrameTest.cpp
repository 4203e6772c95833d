#include <gtest/gtest.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/app/Constants.h"
#include "games/selfie/meme/FrameSelection.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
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

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Quillstep::Register}};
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

}  // namespace
}  // namespace Selfie
