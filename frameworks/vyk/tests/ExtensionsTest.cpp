/*
 * Pins down the edge cases of three groups of helpers: conversions from std::any, texture scaling,
 * and searches through a scene tree. The conversion tests need no engine, while those that create
 * textures or scene objects first build a TestEngine. Many expected values are fallbacks or
 * rounding results that callers can observe, so changing one changes behaviour.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "frameworks/vyk/extensions/ReturnExtensions.h"
#include "frameworks/vyk/extensions/TextureExtensions.h"
#include "frameworks/vyk/extensions/TransformExtensions.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace VYK::Extensions {
namespace {

using testing::ElementsAre;

TEST(ReturnExtensions, NumbersComeOnlyFromTheTypesTaken) {
    // The fallback for a type that is not taken is INT32_MIN for int but 0 for the other two,
    // while unreadable text gives 0 in all three. A double is cut towards zero, so -1.5 becomes
    // -1, which wraps to 4294967295 as unsigned. The 64-bit value is 2^32 + 5, and int keeps its
    // low 32 bits, 5.
    const struct {
        std::any value;
        std::int32_t asInt;
        std::uint32_t asUint;
        std::int64_t asLong;
    } cases[] = {
        {std::any(), INT32_MIN, 0, 0},      {std::int32_t{-7}, -7, 0, 0},    {-1.5, -1, 4294967295u, -1},
        {std::string("42"), 42, 42, 42},    {std::string("forty"), 0, 0, 0}, {std::uint64_t{0x1'0000'0005}, 5, 0, 0},
        {std::int16_t{3}, INT32_MIN, 0, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ResultToInt(test.value), test.asInt) << test.asInt;
        EXPECT_EQ(ResultToUint(test.value), test.asUint) << test.asInt;
        EXPECT_EQ(ResultToLong(test.value), test.asLong) << test.asInt;
    }
    EXPECT_TRUE(std::isnan(ResultToFloat(std::any())));
    EXPECT_EQ(ResultToFloat(std::uint32_t{3}), 3.0f);
    EXPECT_EQ(ResultToDouble(2.5f), 2.5);
    EXPECT_TRUE(ResultToBool(std::string("TRUE")));
    EXPECT_FALSE(ResultToBool(std::string("yes")));
    // The fraction counts as true, so the number is not cut to an integer first.
    EXPECT_TRUE(ResultToBool(0.5));
    EXPECT_EQ(ResultToString(0.1), "0.1");
    // A lone int32 gives no text, although the same type inside an AnyList is turned into text.
    EXPECT_EQ(ResultToString(std::int32_t{1}), std::nullopt);
}

TEST(ReturnExtensions, TextsSplitAtEveryCommaAndListsGiveTheirElements) {
    EXPECT_THAT(*ResultToStringArray(std::string("a,,b,")), ElementsAre("a", "", "b", ""));
    // An empty text gives one empty element, not an empty list.
    EXPECT_THAT(*ResultToStringArray(std::string()), ElementsAre(""));
    EXPECT_THAT(*ResultToStringArray(AnyList{std::int32_t{1}, std::int32_t{2}}), ElementsAre("1", "2"));
    EXPECT_EQ(ResultToStringArray(std::vector<std::string>{"a"}), std::nullopt);
}

TEST(TextureExtensions, RowsAreSplitAndTheLastRangeTakesTheRest) {
    // Each range gets 10 / 4 = 2 rows, and the last runs from 6 to 10 to take the 2 left over.
    EXPECT_THAT(RowRanges(10, 4), ElementsAre(std::pair{0, 2}, std::pair{2, 4}, std::pair{4, 6}, std::pair{6, 10}));
    EXPECT_THAT(RowRanges(3, 1), ElementsAre(std::pair{0, 3}));
}

TEST(TextureExtensions, PointAndBilinearSampling) {
    rig::TestEngine engine;
    engine::Texture& texture = *engine::Texture::Create(4, 4);
    // Every pixel gets its own colour, so a sample from the wrong place shows. The largest channel
    // value is 3 * 60 = 180, which fits in a byte.
    const auto shade = [](int x, int y) { return engine::Color::Bytes(x * 60, y * 60, 0); };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, shade(x, y));
    }
    ScalePoint(texture, 2, 2);
    ASSERT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(0, 0), shade(0, 0));
    // The ratio is 4 / 2 = 2, so target column 1 reads source column 2.
    EXPECT_EQ(texture.GetPixel(1, 0), shade(2, 0));
    EXPECT_EQ(texture.GetPixel(0, 1), shade(0, 2));
    EXPECT_EQ(texture.GetPixel(1, 1), shade(2, 2));

    engine::Texture& same = *engine::Texture::Create(2, 2, engine::Color::Black);
    same.SetPixel(1, 0, engine::Color::White);
    ScaleBilinear(same, 2, 2);
    // The ratio is (width - 1) / width: the last column is halfway, not copied.
    EXPECT_NEAR(same.GetPixel(1, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(same.GetPixel(0, 0), engine::Color::Black);
}

TEST(TransformExtensions, SearchesBreadthFirstFromTheParentItself) {
    rig::TestEngine engine;
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    engine::SceneObject& deep = root.AddChild("Branch").AddChild("Leaf");
    engine::SceneObject& near = root.AddChild("LeafNear");
    // An inactive object must still be found by the search and reached by the layer change.
    near.SetActive(false);
    EXPECT_EQ(FindDeepChild(root.transform(), "Root"), &root.transform());
    // LeafNear is one level down and Leaf two, so the nearer one wins although Branch was added
    // first.
    EXPECT_EQ(FindDeepChild(root.transform(), "Leaf", CompareType::StartsWith), &near.transform());
    EXPECT_EQ(FindDeepChild(root.transform(), "Leaf"), &deep.transform());
    EXPECT_EQ(FindDeepChild(root.transform(), "ran", CompareType::Contains)->object().name(), "Branch");
    // Letter case counts: "Leaf" does not end with "leaf".
    EXPECT_FALSE(FindDeepChild(root.transform(), "leaf", CompareType::EndsWith));

    SetLayerRecursive(root.transform(), "UI");
    EXPECT_EQ(deep.layer(), engine::Layers::kUi);
    EXPECT_EQ(near.layer(), engine::Layers::kUi);
}

}  // namespace
}  // namespace VYK::Extensions
