#include <gmock/gmock.h>

#include "frameworks/pavo/gui/ContentStrip.h"

namespace Pavo {
namespace {

using ::testing::ElementsAre;

struct Reports {
    std::vector<int> indexes;
    int starts = 0, ends = 0;

    void Listen(ContentStrip& strip) {
        strip.OnChangeIndex = engine::Callback<int>::Unowned([this](int index) { indexes.push_back(index); });
        strip.OnStartSlide = engine::Callback<>::Unowned([this] { ++starts; });
        strip.OnEndSlide = engine::Callback<>::Unowned([this] { ++ends; });
    }
};

TEST(ContentStrip, FollowsADragAndGlidesBackWhenLetGo) {
    ContentStrip strip(5, ContentStrip::Mode::Lateral);
    Reports reports;
    reports.Listen(strip);
    strip.OnPress();
    strip.OnSwipe(-80);
    EXPECT_TRUE(strip.IsBusy());
    strip.Update(16);
    EXPECT_THAT(reports.indexes, ElementsAre(1));
    EXPECT_FLOAT_EQ(strip.GetPercOffset() * 150, 70);
    EXPECT_EQ(reports.starts, 1);

    strip.OnRelease();
    EXPECT_EQ(strip.state, ContentStrip::SliderState::SNAP);
    strip.Update(250);
    EXPECT_NEAR(strip.GetPercOffset() * 150, 70 * (1 - 0.875f), 1e-3f);  // half the time, seven eighths of the way
    strip.Update(250);
    EXPECT_EQ(strip.GetPercOffset(), 0);
    EXPECT_EQ(strip.state, ContentStrip::SliderState::NEUTRAL);
    EXPECT_EQ(reports.ends, 1);
    EXPECT_FALSE(strip.IsBusy());
}

TEST(ContentStrip, ChoosesTheItemNearestTheCentre) {
    const struct {
        float drag;
        int index;
        float offset;
    } cases[] = {
        {-80, 1, 70},   // past half a step: the next item
        {-75, 0, -75},  // exactly half: it stays
        {100, 4, -50},  // right, round to the last item
        {-10, 0, -10},
    };
    for (auto [drag, index, offset] : cases) {
        ContentStrip strip(5, ContentStrip::Mode::Lateral);
        strip.AddXOffset(drag);
        float rest = 0;
        EXPECT_EQ(strip.GetClosestIndex(rest), index) << drag;
        EXPECT_FLOAT_EQ(rest, offset) << drag;
    }

    ContentStrip strip(5, ContentStrip::Mode::Lateral);
    Reports reports;
    reports.Listen(strip);
    strip.OnPress();
    strip.OnSwipe(-75);
    strip.Update(16);
    strip.OnRelease();
    strip.Update(500);
    EXPECT_TRUE(reports.indexes.empty());
    EXPECT_EQ(strip.GetIndex(), 0);
}

TEST(ContentStrip, StepsRoundTheEnd) {
    ContentStrip strip(5, ContentStrip::Mode::Lateral);
    Reports reports;
    reports.Listen(strip);
    strip.SetIndex(4);
    strip.NextItem(+1);
    EXPECT_THAT(reports.indexes, ElementsAre(4, 0));
    EXPECT_EQ(strip.GetIndex(), 0);
    EXPECT_FLOAT_EQ(strip.GetPercOffset(), 1);  // it glides from where the last item stood
    strip.NextItem(0);
    EXPECT_EQ(reports.indexes.size(), 2u);

    // A press during a snap freezes the strip where it stands: 76.8 short of item 0, which is nearer item 4 now.
    strip.Update(100);
    EXPECT_NEAR(strip.GetPercOffset() * 150, 150 * 0.512f, 1e-3f);
    strip.OnPress();
    strip.Update(100);
    strip.Update(100);
    EXPECT_EQ(strip.GetIndex(), 4);
    EXPECT_NEAR(strip.GetPercOffset() * 150, -73.2f, 1e-3f);
    strip.OnRelease();  // and a release glides on from there
    strip.Update(500);
    EXPECT_EQ(strip.GetPercOffset(), 0);
    EXPECT_EQ(strip.GetIndex(), 4);

    // A new duration during a snap stops it where it began.
    strip.NextItem(1);
    strip.Update(100);
    strip.SnapDuration(300);
    strip.Update(100);
    EXPECT_FLOAT_EQ(strip.GetPercOffset(), 1);
    EXPECT_EQ(strip.state, ContentStrip::SliderState::SNAP);
}

TEST(ContentStrip, ShowsTheItemsNearTheCurrentOneAndWrapsSmallLists) {
    ContentStrip strip(10, ContentStrip::Mode::Lateral);
    strip.neighborDisplayLimit = 4;
    strip.Update(0);
    std::vector<std::pair<float, int>> shown;
    for (int i = 0; i < 10; ++i) {
        const auto& p = strip.placements()[static_cast<std::size_t>(i)];
        if (p.visible) shown.emplace_back(p.x, i);
    }
    std::ranges::sort(shown);
    std::vector<int> order;
    for (auto [x, item] : shown) order.push_back(item);
    EXPECT_THAT(order, ElementsAre(6, 7, 8, 9, 0, 1, 2, 3, 4));
    EXPECT_FALSE(strip.placements()[5].visible);
    EXPECT_FLOAT_EQ(strip.placements()[1].scale, 1 - 0.35f);
    EXPECT_EQ(strip.placements()[0].x, 0);

    // Fewer items than the window: every place still names an item of the list, and each item stands at its place
    // nearest the middle, so that the current one is in front.
    const struct {
        int count;
        std::vector<float> x;
    } small[] = {{1, {0}}, {2, {0, 150}}, {3, {0, 150, -150}}};
    for (const auto& [count, x] : small) {
        ContentStrip strip(count, ContentStrip::Mode::Lateral);
        strip.neighborDisplayLimit = 4;
        strip.Update(0);
        ASSERT_EQ(strip.placements().size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto& p = strip.placements()[static_cast<std::size_t>(i)];
            EXPECT_TRUE(p.visible) << count;
            EXPECT_EQ(p.x, x[static_cast<std::size_t>(i)]) << count << " items, item " << i;
        }
    }
}

TEST(ContentStrip, SetsItemsOnARing) {
    ContentStrip strip(4, ContentStrip::Mode::Circular);
    strip.Update(0);
    const struct {
        float x;
        int order;
        float scale;
    } expected[] = {{0, 25, 1}, {150, 20, 1 - 0.35f / 2}, {0, 15, 1 - 0.35f}, {-150, 20, 1 - 0.35f / 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& p = strip.placements()[i];
        EXPECT_NEAR(p.x, expected[i].x, 1e-3f) << i;
        EXPECT_EQ(p.sortingOrder, expected[i].order) << i;
        EXPECT_NEAR(p.scale, expected[i].scale, 1e-5f) << i;
        EXPECT_TRUE(p.visible);
    }
    EXPECT_NEAR(strip.placements()[2].neighbor, 2, 1e-5f);
}

}  // namespace
}  // namespace Pavo
