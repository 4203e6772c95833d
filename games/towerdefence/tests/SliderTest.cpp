#include <gmock/gmock.h>

#include <cmath>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/gui/GuiContentSlider.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "testing/rig/Rig.h"

namespace Kz9Tower {
namespace {

constexpr float kPatience = 60;

/// The game, launched for its layouts.
void LaunchForLayouts(rig::Rig& rig) {
    rig.host.landscape = false;
    rig.Launch("towerdefence");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
}

/// A slider of three empty screens, 150 units apart. It tells `heard` of every index it moves to.
struct Carousel {
    Carousel() {
        std::vector<engine::Owned<Pavo::SScreen>> items;
        for (int i = 0; i < 3; ++i) items.push_back(Pavo::MakeScreen<Pavo::SScreen>("gui_empty"));
        slider = Pavo::MakeScreen<GuiContentSlider<Pavo::SScreen>>(engine::Vec2{720, 580}, std::move(items));
        // The carousel lives no longer than this.
        slider->OnChangeIndex.Add(engine::Callback<int>::Unowned([this](int index) { heard.push_back(index); }));
    }
    ~Carousel() {
        if (slider) slider->Free();
    }

    /// Steps it as its screen would, a second at 60 frames.
    void RunASecond() const {
        for (int frame = 0; frame < 60; ++frame) slider->Update(1000.f / 60);
    }

    engine::Owned<GuiContentSlider<Pavo::SScreen>> slider;
    std::vector<int> heard;
};

TEST(Slider, ASwipeOfMoreThanTwoHundredUnitsMovesToTheNearestItem) {
    const struct {
        float drag;  ///< Units to the right; a drag to the left brings the next item.
        int index;
    } cases[] = {{-180, 0}, {-220, 1}, {-300, 2}, {-900, 2}, {200, 0}, {500, 0}};
    rig::Rig rig(Register, {.width = 720, .height = 1280});
    LaunchForLayouts(rig);
    for (const auto& c : cases) {
        Carousel carousel;
        carousel.slider->OnPress({}, 0);
        carousel.slider->OnSwipe({c.drag, 0}, {});
        carousel.slider->OnSwipeFinish({});
        EXPECT_EQ(carousel.slider->GetIndex(), c.index) << "drag " << c.drag;
        // Whatever the release, the row eases until an item stands at the centre.
        carousel.RunASecond();
        EXPECT_EQ(carousel.slider->XOffset(), 0) << "drag " << c.drag;
        EXPECT_EQ(carousel.slider->State(), ContentSlider::SliderState::NEUTRAL) << "drag " << c.drag;
    }
}

TEST(Slider, StepsOnlyToItemsThatExistAndShrinksAndFadesTheFarOnes) {
    rig::Rig rig(Register, {.width = 720, .height = 1280});
    LaunchForLayouts(rig);
    Carousel carousel;
    ContentSlider& slider = *carousel.slider;
    slider.NextItem(-1);  // Nothing before the first.
    EXPECT_THAT(carousel.heard, testing::IsEmpty());
    slider.NextItem(1);
    slider.NextItem(1);
    slider.NextItem(1);  // Nothing after the last.
    EXPECT_THAT(carousel.heard, testing::ElementsAre(1, 2));
    carousel.RunASecond();
    slider.SetIndex(2);  // Told even when the index stays.
    EXPECT_THAT(carousel.heard, testing::ElementsAre(1, 2, 2));
    slider.SetIndex(0);
    slider.Update(0);
    const engine::Ref<Pavo::SScreen> far = carousel.slider->GetElementAt(2);
    EXPECT_FLOAT_EQ(far->gameObject()->transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(far->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.2f);
    EXPECT_FLOAT_EQ(far->x(), 300);
}

// A step keeps the row where it stands on screen: the new item is drawn at its old place on the first frame, and the
// row eases from there on the frames after.
TEST(Slider, AStepShowsTheRowWhereItStoodOnItsFirstFrame) {
    rig::Rig rig(Register, {.width = 720, .height = 1280});
    LaunchForLayouts(rig);
    Carousel carousel;
    ContentSlider& slider = *carousel.slider;
    slider.Update(0);
    slider.NextItem(1);
    constexpr float kFrameMs = 1000.f / 60;
    const engine::Ref<Pavo::SScreen> next = carousel.slider->GetElementAt(1);
    slider.Update(kFrameMs);
    EXPECT_FLOAT_EQ(next->x(), 150);
    slider.Update(kFrameMs);
    // A cubic ease out of the first frame's share of the snap.
    EXPECT_NEAR(next->x(), 150 * std::pow(1 - kFrameMs / ContentSlider::SNAP_MS, 3.f), 0.01f);
    EXPECT_LT(next->x(), 145);
}

}  // namespace
}  // namespace Kz9Tower
