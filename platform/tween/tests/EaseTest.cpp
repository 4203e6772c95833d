/*
 * Checks the easing function in two ways: by rules that hold for each family, and by single values
 * worked out from the formulas. The second table also covers shapes other than the default and
 * progress outside 0 to 1.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, EveryFamilyRunsFromZeroToOneAndItsFormsMirrorEachOther) {
    // Steps by three because the enum must list each family as in, out and in-out, in that order.
    for (int family = int(Ease::InSine); family <= int(Ease::InBounce); family += 3) {
        const auto in = Ease(family), out = Ease(family + 1), inOut = Ease(family + 2);
        SCOPED_TRACE(family);
        for (Ease ease : {in, out, inOut}) {
            EXPECT_NEAR(Eased(ease, 0), 0, 1e-6);
            EXPECT_NEAR(Eased(ease, 1), 1, 1e-6);
        }
        for (float k : {0.1f, 0.35f, 0.5f, 0.8f}) {
            // The out form is the in form turned by half a circle, so the two add up to 1 at
            // mirrored points.
            EXPECT_NEAR(Eased(in, k), 1 - Eased(out, 1 - k), 1e-5);
            EXPECT_NEAR(Eased(inOut, k), 1 - Eased(inOut, 1 - k), 1e-5);
        }
    }
}

TEST(Ease, MatchesKnownValues) {
    const struct {
        Ease ease;
        float k, expected;
        EaseShape shape = {};
    } cases[] = {
        {Ease::InQuad, 2, 4},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 1.5f / 2.75f, 0.9375f, {.rebound = 0.25f}},
        {Ease::OutElastic, 0.2f, 1.25f, {.period = 0.4f}},
        {Ease::OutElastic, 0.3f, 0.875f},
        // Past its ends a curve goes on by its own formula: the elastic waves grow again there.
        {Ease::InElastic, 1.05f, 0.7071078f},
        {Ease::OutElastic, -0.05f, 0.29289322f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.k, c.shape), c.expected, 1e-6) << int(c.ease);
}

}  // namespace
}  // namespace engine
