/*
 * Runs a table of easing functions through one loop: each is called with start 10, change 20 and
 * duration 2, at both ends and at two times between, and compared with stored values. The ends
 * must give 10 and 30 within a tighter tolerance than the inner samples. Two more calls reach a
 * part of the bounce curve that the loop's times miss.
 */
#include "frameworks/qzv/tween/Ease.h"

#include <gtest/gtest.h>

namespace QZV::Ease {

TEST(Ease, AllFortyFollowTheirEquations) {
    // From 10 to 30 in 2 seconds, after 0.3 and after 1.6 seconds.
    const struct {
        // Streamed into the failure messages, since the rows share the same four expectations and
        // a line number alone would not tell which function failed.
        const char* name;
        EaseDelegate ease;
        // The samples lie at 0.15 and 0.8 of the way, one in each half, so two-part curves are
        // tried in both parts. In gives 10 + 20 * 0.15 * 0.15 = 10.45 and 10 + 20 * 0.8 * 0.8 =
        // 22.8.
        float early, late;
    } cases[] = {
        {"Linear", Linear, 13.0000f, 26.0000f},
        {"In", In, 10.4500f, 22.8000f},
        {"Out", Out, 15.5500f, 29.2000f},
        {"InOut", InOut, 10.9000f, 28.4000f},
        {"ExpoIn", ExpoIn, 10.0552f, 15.0000f},
        {"ExpoOut", ExpoOut, 22.9289f, 29.9219f},
        {"ExpoInOut", ExpoInOut, 10.0781f, 29.8438f},
        {"ExpoOutIn", ExpoOutIn, 18.7500f, 20.6250f},
        {"ElasticIn", ElasticIn, 10.0276f, 7.5000f},
        {"ElasticOut", ElasticOut, 37.0711f, 30.0391f},
        {"ElasticInOut", ElasticInOut, 9.9266f, 30.0781f},
        {"ElasticOutIn", ElasticOutIn, 20.6250f, 20.5873f},
        {"BackIn", BackIn, 9.4166f, 15.8840f},
        {"BackOut", BackOut, 21.4057f, 30.9290f},
        {"BackInOut", BackInOut, 8.6352f, 31.8511f},
        {"BackOutIn", BackOutIn, 20.3845f, 18.4233f},
        {"BounceIn", BounceIn, 11.0969f, 23.9500f},
        {"BounceOut", BounceOut, 13.4031f, 28.8000f},
        {"BounceInOut", BounceInOut, 10.6937f, 27.7250f},
        {"BounceOutIn", BounceOutIn, 16.8063f, 20.9000f},
        {"CubicIn", CubicIn, 10.0675f, 20.2400f},
        {"CubicOut", CubicOut, 17.7175f, 29.8400f},
        {"CubicInOut", CubicInOut, 10.2700f, 29.3600f},
        {"CubicOutIn", CubicOutIn, 16.5700f, 22.1600f},
        {"QuartIn", QuartIn, 10.0101f, 18.1920f},
        {"QuartOut", QuartOut, 19.5599f, 29.9680f},
        {"QuartInOut", QuartInOut, 10.0810f, 29.7440f},
        {"QuartOutIn", QuartOutIn, 17.5990f, 21.2960f},
        {"QuintIn", QuintIn, 10.0015f, 16.5536f},
        {"QuintOut", QuintOut, 21.1259f, 29.9936f},
        {"QuintInOut", QuintInOut, 10.0243f, 29.8976f},
        {"QuintOutIn", QuintOutIn, 18.3193f, 20.7776f},
        {"SineIn", SineIn, 10.5526f, 23.8197f},
        {"SineOut", SineOut, 14.6689f, 29.0211f},
        {"SineInOut", SineInOut, 11.0899f, 28.0902f},
        {"SineOutIn", SineOutIn, 14.5399f, 24.1221f},
        {"CircIn", CircIn, 10.2263f, 18.0000f},
        {"CircOut", CircOut, 20.5357f, 29.5959f},
        {"CircInOut", CircInOut, 10.4606f, 29.1652f},
        {"CircOutIn", CircOutIn, 17.1414f, 22.0000f},
    };
    // The array takes its length from the rows, so one lost or added by accident stops the build.
    static_assert(std::size(cases) == 40);
    for (auto [name, ease, early, late] : cases) {
        EXPECT_NEAR(ease(0, 10, 20, 2), 10, 1e-5) << name;
        EXPECT_NEAR(ease(0.3f, 10, 20, 2), early, 1e-4) << name;
        EXPECT_NEAR(ease(1.6f, 10, 20, 2), late, 1e-4) << name;
        EXPECT_NEAR(ease(2, 10, 20, 2), 30, 1e-5) << name;
    }
    // The times above miss the last and smallest bounce, which lies beyond 2.5/2.75 of the way.
    EXPECT_NEAR(BounceOut(1.9f, 10, 20, 2), 29.6906f, 1e-4);
    // BounceIn mirrors BounceOut: 0.1 s after the start it is as far from 10 as BounceOut is from
    // 30 at 0.1 s before the end, 0.3094.
    EXPECT_NEAR(BounceIn(0.1f, 10, 20, 2), 10.3094f, 1e-4);
}

}  // namespace QZV::Ease
