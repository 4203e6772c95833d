/*
 * Checks the small helpers on exact values at their edges: ties, empty or reversed ranges, box
 * borders, missed rays and unknown names. The arithmetic runs without an engine; rays, tags and
 * smoothing run on the engine of the Utilities fixture, since they use a scene or its time.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "games/herorunner/Register.h"
#include "games/herorunner/gameplay/Breakables.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/gameplay/Ranges.h"
#include "games/herorunner/level/RoomObject.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using engine::Vec3;

TEST(KestroUtils, DirectionsAndDots) {
    // The longest axis wins and keeps its sign; a tie goes to x before y and y before z, and a
    // zero vector gives +x.
    const struct {
        Vec3 in, out;
    } axes[] = {{{0, 0, 0}, {1, 0, 0}},   {{-2, 1, 0}, {-1, 0, 0}}, {{1, 1, 0}, {1, 0, 0}},
                {{0, -3, 2}, {0, -1, 0}}, {{0, 1, 1}, {0, 1, 0}},   {{0.1f, 0, -5}, {0, 0, -1}}};
    for (const auto& test : axes) EXPECT_EQ(KestroUtils::AbsoluteDirection(test.in), test.out);

    // The direction between the points is (0, 0, 1), so its dot with (0, 0, -1) is -1: not above
    // 0.5, but below -0.5. A compare of 0 is no equality test, since 0.9 passes.
    const struct {
        int compare;
        float value;
        bool result;
    } dots[] = {{1, 0.5f, false}, {-1, -0.5f, true}, {0, 0.9f, true}};
    for (const auto& test : dots) {
        const auto [result, dot] = KestroUtils::Dot({0, 0, 0}, {0, 0, 2}, {0, 0, -1}, test.value, test.compare);
        EXPECT_EQ(result, test.result) << test.compare;
        EXPECT_EQ(dot, -1);
    }
}

TEST(KestroUtils, RangesAndBoxes) {
    const MinMax fresh;
    EXPECT_EQ(fresh.Print(), "[1, 1]");
    // A reversed range is used as it stands. Clamp tests the lower bound first, so 3, which is
    // under 5 and over 2, gives 5; Range is still a positive 3.
    const MinMax upsideDown{5, 2};
    EXPECT_EQ(upsideDown.Clamp(1), 5);
    EXPECT_EQ(upsideDown.Clamp(3), 5);
    EXPECT_EQ(upsideDown.Clamp(6), 2);
    EXPECT_FALSE(upsideDown.IsBetween(3));
    EXPECT_EQ(upsideDown.Lerp(2), 2);
    EXPECT_EQ(upsideDown.Range(), 3);
    EXPECT_EQ((ForcedRoom{.min = 0.5f, .max = 1}).Span().Lerp(0.5f), 0.75f);

    EXPECT_EQ(KestroUtils::NormalizeInRange(15, 10, 20), 0.5f);
    EXPECT_EQ(KestroUtils::NormalizeInRange(25, 10, 20), 1);
    EXPECT_TRUE(std::isnan(KestroUtils::NormalizeInRange(3, 4, 4)));
    // The last argument is the full size: 2 reaches 1 to either side, and the border counts as
    // inside.
    EXPECT_EQ(KestroUtils::ClampWithBox({5, 0, -5}, {0, 0, 0}, {2, 2, 2}), (Vec3{1, 0, -1}));
    EXPECT_TRUE(KestroUtils::IsInsideBox({1, 1, 1}, {0, 0, 0}, {2, 2, 2}));
    EXPECT_FALSE(KestroUtils::IsInsideBox({1.01f, 0, 0}, {0, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(KestroUtils::GetRandomIndexWithoutRepeat(1, 0, 5), 0);
    // With two indices and 0 as the last, 1 is the sole answer. Twenty draws make a lucky pass
    // without the rule about one in a million.
    for (int i = 0; i < 20; ++i) EXPECT_NE(KestroUtils::GetRandomIndexWithoutRepeat(2, 0, 100), 0);
}

struct Utilities : testing::Test, rig::TestEngine {
    Utilities() : rig::TestEngine({Register}) {}
};

TEST_F(Utilities, AMissedRayAndTagsFromAbove) {
    const KestroUtils::RayResult miss = KestroUtils::Raycast({0, 0, 0}, {0, -1, 0}, ~0u, false);
    EXPECT_FALSE(miss.hit);
    // A miss is infinitely far, so it loses any comparison of distance with a real hit.
    EXPECT_TRUE(std::isinf(miss.distance));
    EXPECT_EQ(miss.point, (Vec3{}));
    EXPECT_EQ(miss.normal, (Vec3{0, 1, 0}));

    engine::SceneObject& ball = engine::SceneObject::Create("Ball");
    ball.AddComponent<KestroTag>().tagType = "ZaptorProjectile";
    EXPECT_EQ(KestroTag::GetTag(ball.AddChild("Spark")), KestroTag::TagEnum::ZaptorProjectile);
    EXPECT_EQ(KestroTag::GetTag(engine::SceneObject::Create("Plain")), KestroTag::TagEnum::none);
}

// A kind's name comes from the level's content and may be of any length: the fault quotes its beginning.
TEST_F(Utilities, AnUnknownKindIsQuotedByItsBeginning) {
    const std::string name(900'000, 'k');
    engine::SceneObject& thing = engine::SceneObject::Create("Thing");
    const struct {
        const char* kind;
        std::function<void()> read;
    } cases[] = {
        {"a collectible",
         [&] {
             thing.AddComponent<Collectible>().type = name;
             thing.GetComponent<Collectible>()->CollectibleType();
         }},
        {"a destructible",
         [&] {
             thing.AddComponent<Destructible>().type = name;
             thing.GetComponent<Destructible>()->DestructibleType();
         }},
        {"a tag",
         [&] {
             thing.AddComponent<KestroTag>().tagType = name;
             thing.GetComponent<KestroTag>()->Tag();
         }},
    };
    for (const auto& [kind, read] : cases) {
        try {
            read();
            ADD_FAILURE() << kind << " of an unknown name was read";
        } catch (const std::invalid_argument& error) {
            EXPECT_LT(std::string_view(error.what()).size(), 200u) << kind;
            EXPECT_THAT(error.what(), testing::HasSubstr("kkkk")) << kind;
        }
    }
}

TEST_F(Utilities, ASmoothedValueSnapsOnceItSettles) {
    FloatSmoothDamp smooth(0);
    float value = 0;
    // Smoothing alone would creep towards 1; the exact comparison needs the snap, and the 120
    // frames bound the wait.
    for (int frame = 0; frame < 120 && value != 1; ++frame) {
        Step();
        value = smooth.Smooth(1, 0.25f);
    }
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace Kestro
