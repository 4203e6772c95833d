/*
 * Runs a paged scroll view through jumps, glides and its row of dots. The fixture builds the view,
 * content, pages and a single dot, adds the helper last and steps once so that it can set itself
 * up. The tests then choose pages with SetPanel and read the result from the content's position
 * and the dots' sprites.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/Register.h"
#include "frameworks/vyk/ui/ScrollRectHelper.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"
#include "testing/fixture/TestEngine.h"

namespace VYK {
namespace {

constexpr float kPage = 100;

/// A horizontal carousel of five pages, 100 units apart, in a view of one page centred on the origin. Page i centred
/// puts the content at (2 - i) pages.
struct Carousel : testing::Test, rig::TestEngine {
    Carousel() : rig::TestEngine({Register}) {
        engine::SceneObject& view = engine::SceneObject::Create("View");
        view.rect().SetSizeDelta({kPage, kPage});
        engine::SceneObject& content = view.AddChild("Content");
        content.rect().SetSizeDelta({5 * kPage, kPage});
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject& page = content.AddChild("Page");
            page.AddComponent<engine::LayoutElement>();
            // Pages 0 to 4 sit at -200, -100, 0, 100 and 200, so page 2 starts in the centre.
            page.rect().SetAnchoredPosition({(i - 2) * kPage, 0});
        }
        engine::SceneObject& dot = view.AddChild("Dots").AddChild("Dot");
        // The scroll view and its content are in place before the helper, which works through
        // them.
        view.AddComponent<engine::ScrollView>().content = content.rect();
        helper = view.AddComponent<ScrollRectHelper>([&](ScrollRectHelper& made) {
            made.m_Dot = dot;
            made.m_SelectedDot = selected;
            made.m_ScrollType = ScrollRectHelper::Focus::FastFocus;
        });
        Step();
    }
    float ContentX() { return helper->ScrollRect()->content->transform().position().x; }

    engine::Ref<engine::Sprite> selected = engine::Sprite::Create(*engine::Texture::Create(2, 2));
    engine::Ref<ScrollRectHelper> helper;
};

TEST_F(Carousel, PagesAreClampedAndAJumpCentresThePage) {
    EXPECT_EQ(helper->PanelCount(), 5);
    // Page 7 is past the end and becomes 4, which puts the content at (2 - 4) * 100 = -200.
    helper->SetPanel(7, true);
    EXPECT_EQ(helper->CurrentPanel(), 4);
    EXPECT_FLOAT_EQ(ContentX(), -2 * kPage);

    helper->SetPanel(1, false);  // Glides.
    // The glide has already left -200 when SetPanel returns but has not yet reached its goal, (2 -
    // 1) * 100 = 100.
    EXPECT_GT(ContentX(), -2 * kPage);
    EXPECT_LT(ContentX(), kPage);
    RunFor(2);
    EXPECT_NEAR(ContentX(), kPage, 0.5f);
}

TEST_F(Carousel, ThereIsADotAPageAndTheCurrentOneIsSelected) {
    helper->SetPanel(3, true);
    const engine::Ref<engine::SceneObject> dots = engine::SceneObject::Find("View/Dots");
    ASSERT_TRUE(dots);
    const auto images = dots->GetComponentsInChildren<engine::Image>();
    // The fixture made one dot; the helper brings the row to one for each page.
    ASSERT_EQ(images.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(images[i]->sprite == selected, i == 3) << i;
    // A rebuild is refused for the number of dots already there, 5, and allowed for a different
    // one.
    EXPECT_FALSE(helper->CanRebuildDots(5));
    EXPECT_TRUE(helper->CanRebuildDots(3));
}

}  // namespace
}  // namespace VYK
