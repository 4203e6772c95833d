/*
 * Drives a virtual stick with pointer events and compares the order of its press, change and
 * release callbacks, along with the place of its knob and its angle.
 */
#include "frameworks/pavo/input/VirtualStick.h"

#include <gmock/gmock.h>

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "platform/render/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

TEST(VirtualStick, FollowsOnePointerOnceItLeavesTheDeadZone) {
    rig::TestEngine test({engine::RegisterRender, engine::RegisterUi});
    DisplayObject canvas;
    VirtualStick stick(canvas, 100, 300, 400);
    std::string calls;
    stick.AddPressListener({stick, [&] { calls += "press "; }});
    stick.AddChangeListener({stick, [&] { calls += fmt::format("{} ", stick.force); }});
    stick.AddReleaseListener({stick, [&] { calls += "release"; }});

    stick.OnPress({50, 50}, 0);
    stick.OnMove({59, 50}, 0);
    stick.OnRelease({59, 50}, 0);
    // A move of 9 stays within the dead zone, so not even the release is reported.
    EXPECT_EQ(calls, "");

    stick.OnPress({50, 50}, 0);
    // A second pointer arrives while pointer 0 holds the stick. Its press, move and release must
    // all be ignored.
    stick.OnPress({0, 0}, -1);
    stick.OnMove({60, 50}, 0);
    stick.OnMove({500, 500}, -1);
    stick.OnRelease({500, 500}, -1);
    stick.OnMove({50, 300}, 0);
    // The pointer is 250 away, but force and knob stop at the radius of 100. Pointer y grows
    // upwards and canvas y downwards, so the knob goes from 400 to 300.
    EXPECT_NEAR(stick.clipPointer->x(), 300, 1e-3);
    EXPECT_NEAR(stick.clipPointer->y(), 300, 1e-3);
    EXPECT_FLOAT_EQ(stick.deltaAngle, engine::Math::kPi / 2);

    stick.OnRelease({50, 300}, 0);
    EXPECT_EQ(calls, "press 10 100 release");
    EXPECT_EQ(stick.clipPointer->y(), 400);

    stick.Free();
    EXPECT_TRUE(canvas.GetChildren().empty());
}

}  // namespace
}  // namespace Pavo
