/*
 * Checks which hub events a stroke raises: first swipes, told apart by length, time and direction,
 * then taps and drags under a profile that asks for them.
 */
#include "frameworks/stagekit/tests/TestGame.h"

namespace StageKit {
namespace {

using engine::Vec2;
using Strokes = StageTest;

constexpr Vec2 kStart{200, 200};

TEST_F(Strokes, AQuickStrokeAlongOneAxisIsASwipe) {
    StartInMenu();
    SWIPE swiped{};
    Hub().eventSwipe.Add(engine::Callback<SWIPE>::Unowned([&](SWIPE direction) { swiped = direction; }));
    Note(Hub().eventTap, "tap");
    Note(Hub().eventDoDrag, "drag");

    // The cases lie close to the limits: 21 along an axis swipes and 20 does not, {25, -24} goes
    // to its larger part while an even {40, 40} goes to none, and 0.3 seconds is too slow.
    const struct {
        Vec2 stroke;
        float seconds;
        SWIPE swipe;
    } cases[] = {{{0, 30}, 0.1f, SWIPE::UP},    {{0, -30}, 0.1f, SWIPE::DOWN}, {{25, -24}, 0.1f, SWIPE::RIGHT},
                 {{-21, 0}, 0.1f, SWIPE::LEFT}, {{0, 30}, 0.3f, SWIPE::NONE},  {{20, 0}, 0.1f, SWIPE::NONE},
                 {{40, 40}, 0.1f, SWIPE::NONE}, {{5, 0}, 0.1f, SWIPE::NONE}};
    for (auto [stroke, seconds, swipe] : cases) {
        swiped = SWIPE::NONE;
        Swipe(kStart, stroke, seconds);
        EXPECT_EQ(swiped, swipe) << stroke.x << ", " << stroke.y;
    }
    EXPECT_EQ(notes, "");
}

TEST_F(Strokes, TapsAndDragsAreReportedWhereTheProfileAsks) {
    StartInMenu(Variant::Full);
    Vec2 tapped, dragged;
    Hub().eventTap.Add(engine::Callback<Vec2>::Unowned([&](Vec2 position) { tapped = position; }));
    Hub().eventDoDrag.Add(engine::Callback<float, float>::Unowned([&](float x, float y) { dragged += {x, y}; }));
    Note(Hub().eventDragStart, "(");
    Note(Hub().eventTap, "tap");
    Note(Hub().eventSwipe, "swipe");
    Note(Hub().eventDragEnd, ")");

    Drag(kStart, Vec2{300, 150}, 0.5f);
    // The reported parts add up to a tenth of the way, which is (100, -50).
    EXPECT_NEAR(dragged.x, 10, 1e-3);
    EXPECT_NEAR(dragged.y, -5, 1e-3);
    Swipe(kStart, {5, 0});
    EXPECT_EQ(tapped, (Vec2{205, 200}));
    // Even the short stroke of 5 opens and closes a drag, with its tap in between.
    EXPECT_EQ(notes, "()(tap)");
}

}  // namespace
}  // namespace StageKit
