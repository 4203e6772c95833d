/*
 * Checks the hover rules on plain values: which target under the finger wins, which callbacks
 * follow from one frame to the next, and when a touch lies near enough to an edge to pan. Each
 * test is a table of cases, with no scene behind it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/playset/rules/HoverChoice.h"

namespace Playset {
namespace {

HoverCandidate Under(int priority, float fingerDistance) {
    return {.accepts = true, .priority = priority, .fingerDistance = fingerDistance};
}

TEST(HoverChoice, PriorityThenTheNearestToTheFingerThenTheFirstRegistered) {
    // Both special candidates have priority 5 and lie right at the finger, so they would win if
    // they weren't ruled out first.
    HoverCandidate ownHand = Under(5, 0);
    ownHand.partOfHeldObject = true;
    HoverCandidate refuses = Under(5, 0);
    refuses.accepts = false;

    const struct {
        const char* what;
        std::vector<HoverCandidate> candidates;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"priority 2 beats a nearer priority 0", {Under(0, 0.1f), Under(2, 3)}, 1},
        {"equal priority: nearer to the finger", {Under(1, 2), Under(1, 1)}, 1},
        {"equal priority and distance: first registered", {Under(1, 1), Under(1, 1)}, 0},
        {"the held object's own hand never counts", {ownHand, Under(0, 4)}, 1},
        {"a refusing target is skipped", {refuses, Under(0, 4)}, 1},
        {"below -1 never", {Under(-2, 0)}, std::nullopt},
        {"-1 can be chosen", {Under(-1, 9)}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseHoverTarget(c.candidates), c.chosen) << c.what;
}

TEST(HoverChoice, EachFrameEntersStaysOrExits) {
    // `same` matters just when both frames have a target: it decides between staying and leaving
    // one for the other.
    const struct {
        bool hadPrevious, hasCurrent, same;
        HoverCall call;
    } cases[] = {
        {false, false, false, HoverCall::None}, {false, true, false, HoverCall::Enter},
        {true, true, true, HoverCall::Stay},    {true, true, false, HoverCall::ExitThenEnter},
        {true, false, false, HoverCall::Exit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextHoverCall(c.hadPrevious, c.hasCurrent, c.same), c.call)
            << c.hadPrevious << c.hasCurrent << c.same;
}

TEST(HoverChoice, PanningBandsLieAlongEveryEdge) {
    const engine::Vec2 screen{1000, 2000};
    const struct {
        engine::Vec2 touch;
        bool inBand;
    } cases[] = {{{30, 1000}, true}, {{960, 1000}, true}, {{500, 1000}, false},
                 {{500, 50}, true},  {{500, 1950}, true}, {{50, 1000}, false}};
    // The shares apply per axis: 0.05 of 1000 is a band 50 pixels wide at the sides, and of 2000
    // one 100 high at top and bottom. A touch at x 50 is already outside.
    for (const auto& c : cases)
        EXPECT_EQ(IsInPanningArea(c.touch, screen, 0.05f, 0.05f), c.inBand) << c.touch.x << "," << c.touch.y;
}

}  // namespace
}  // namespace Playset
