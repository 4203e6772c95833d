/*
 * Checks where canvases, fitters and layout groups put their children: content is built and shown,
 * a frame is run with Step, and rectangles are compared in screen pixels. Tests that loop over
 * group settings load a scene for each case and destroy it before the next, since objects are
 * looked up by name. The last test moves live objects instead: a badge with its own canvas must
 * end in the same rectangle whichever of the listed ways it was nested, at once and a frame later.
 */
#include <functional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/tests/UiTest.h"

namespace engine {
namespace {

using content::kRed;
using UiLayout = UiTest;

TEST_F(UiLayout, ACanvasFitsTheScreenAsSoonAsItIsMadeOrChanged) {
    SceneObject& object = SceneObject::Create("Canvas");
    object.AddComponent<Canvas>();
    // No frame has run since the canvas was added, so adding it must already set the size.
    EXPECT_EQ(object.rect().size(), Screen::Size());

    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({640, 720});
    // A 1280 by 720 screen over the 640 by 720 reference gives scales of 2 by width and 1 by
    // height; a scale of 2 leaves 640 by 360 units. Expand takes the smaller scale and Shrink the
    // larger, each listed with the match that would give the other size, so match must be ignored
    // there.
    const struct {
        ScreenMatch mode;
        float match;
        Vec2 size;
    } cases[] = {
        {ScreenMatch::WidthOrHeight, 0, {640, 360}},
        {ScreenMatch::WidthOrHeight, 1, {1280, 720}},
        {ScreenMatch::Expand, 0, {1280, 720}},
        {ScreenMatch::Shrink, 1, {640, 360}},
    };
    for (const auto& [mode, match, size] : cases) {
        scaler.SetScreenMatch(mode);
        scaler.SetMatch(match);
        EXPECT_EQ(object.rect().size(), size);
        EXPECT_EQ(Where("Canvas"), (Rect{0, 0, 1280, 720}));
    }
}

TEST_F(UiLayout, FittersFollowTheScreen) {
    canvas.Add(ui::Group("Safe").With("SafeAreaFitter"));
    canvas.Add(ui::Background("", 2));
    Show();
    Screen::Resize(1280, 1280);
    Screen::SetSafeInsets(80, 0, 0, 160);
    Step();

    EXPECT_EQ(Where("Safe"), Screen::SafeArea());
    // Keeping its ratio of 2 while covering a height of 1280 takes a width of 2560; the extra 1280
    // hangs over equally, so the left edge is at -640. The safe insets play no part.
    EXPECT_EQ(Where("Background"), (Rect{-640, 0, 2560, 1280}));
}

TEST_F(UiLayout, GroupsNestAndLeaveAMovedChildAloneUntilSomethingChanges) {
    canvas.Add(ui::Row("Row",
                       {ui::Box("Tall", 100, 300, kRed), ui::Box("Gone", 50, 50, kRed).Inactive(),
                        ui::Grid("Grid", 2, {40, 40}, {ui::Group("A"), ui::Group("B"), ui::Group("C")}, 10)},
                       10));
    Show();
    EXPECT_EQ(Where("Row"), Rect::Around(kMiddle, {200, 300}));
    // Without the inactive box the row is 100 + 10 + 90 = 200 wide, from 540 to 740, so the grid
    // starts at 650 and its second column at 700. The grid, 90 high around 360, starts at 315, and
    // its upper cells at 365.
    EXPECT_EQ(Where("B"), (Rect{700, 365, 40, 40}));
    EXPECT_EQ(Where("C"), (Rect{650, 315, 40, 40}));

    // A centre at x 50 puts the 100 wide box's left edge on 0. Moving a child does not itself
    // cause a new layout.
    Find("Tall").transform().SetPosition({50, 150, 0});
    Step();
    EXPECT_EQ(Where("Tall").x, 0);
    Find("Row").FindChild("Gone")->SetActive(true);
    Step();
    // The activated box adds 50 and a gap of 10, so the children take 260 and start at 640 - 130 =
    // 510.
    EXPECT_EQ(Where("Tall").x, 510);
}

TEST_F(UiLayout, AColumnGivesWrappedTextTheHeightItNeeds) {
    content::Node& column = canvas.Add("Column").Size(200, 600);
    column.With("VerticalLayoutGroup", {{"childControlWidth", true}, {"childControlHeight", true}});
    column.Add("Story").With("Text", {{"text", "Once upon a time there was a very long line"}, {"fontSize", 30}});
    Show();

    const TextLayout& text = Find<Text>("Story").layout();
    // The text has to wrap, or a height worked out for a single line would pass as well.
    EXPECT_GT(text.lineCount(), 2);
    EXPECT_EQ(Find("Story").rect().size(), (Vec2{200, text.extent().height}));
}

TEST_F(UiLayout, AColumnNeverGivesAChildLessThanItsMinimum) {
    const struct {
        float preferred, minimum, wanted;
    } cases[] = {{40, 90, 90}, {120, 90, 120}, {-1, 70, 70}, {40, -1, 40}};
    // The larger value wins: 90 over 40, 120 over 90. A -1 acts as a value not given, so the other
    // one decides.
    for (const auto& [preferred, minimum, wanted] : cases) {
        content::Scene built;
        content::Node& column = built.Add(ui::Canvas()).Add("Column").Size(200, 600);
        column.With("VerticalLayoutGroup", {{"childControlHeight", true}});
        column.Add(ui::Box("Spacer", 100, 1, kRed)
                       .With("LayoutElement", {{"preferredHeight", preferred}, {"minHeight", minimum}}));
        column.Add(ui::Box("Below", 100, 30, kRed).With("LayoutElement", {{"preferredHeight", 30}}));
        const auto roots = Load(built.ToJson());
        Step();

        EXPECT_NEAR(Where("Column/Spacer").height, wanted, 0.01) << preferred << " at least " << minimum;
        EXPECT_NEAR(Where("Column/Below").yMax(), Where("Column/Spacer").y, 0.01)
            << preferred << " at least " << minimum;
        for (const Ref<SceneObject>& root : roots) DestroyNow(root);
    }
}

TEST_F(UiLayout, ARowThatControlsWidthsSharesSpareRoomEquallyAndAShortageInProportion) {
    const struct {
        float first, second, spacing;
        bool expands;
        float wantedFirst, wantedSecond;
    } cases[] = {
        {50, 250, 0, false, 100.f / 3, 500.f / 3},
        {10, 250, 0, false, 100.f / 13, 2500.f / 13},
        {50, 250, 20, false, 30, 150},
        {50, 50, 0, true, 100, 100},
        {50, 50, 0, false, 50, 50},
    };
    // Wishes of 50 and 250 make 300 in a row of 200, so each is cut to two thirds, 33.3 and 166.7.
    // Spacing comes off first: 20 of it leaves 180, shared as 30 and 150. Spare room is halved
    // between the children only when the row expands them.
    for (const auto& [first, second, spacing, expands, wantedFirst, wantedSecond] : cases) {
        content::Scene built;
        content::Node& row = built.Add(ui::Canvas()).Add("Row").Size(200, 100);
        row.With("HorizontalLayoutGroup",
                 {{"childControlWidth", true}, {"childForceExpandWidth", expands}, {"spacing", spacing}});
        row.Add(ui::Box("First", 1, 50, kRed).With("LayoutElement", {{"preferredWidth", first}}));
        row.Add(ui::Box("Second", 1, 50, kRed).With("LayoutElement", {{"preferredWidth", second}}));
        const auto roots = Load(built.ToJson());
        Step();

        const Rect left = Where("Row/First"), right = Where("Row/Second");
        EXPECT_NEAR(left.width, wantedFirst, 0.01) << first << " and " << second;
        EXPECT_NEAR(right.width, wantedSecond, 0.01) << first << " and " << second;
        EXPECT_NEAR(left.x, Where("Row").x, 0.01) << first << " and " << second;
        EXPECT_NEAR(right.x, left.xMax() + spacing, 0.01) << first << " and " << second;
        for (const Ref<SceneObject>& root : roots) DestroyNow(root);
    }
}

// Three stages of a menu stand in a row across a sideways screen and in a column down an upright one, and the group
// asks for the room of the line it makes, so that a fitter sizes it to match.
TEST_F(UiLayout, ATurningGroupIsARowSidewaysAndAColumnUpright) {
    canvas.Add("Stages")
        .Size(0, 0)
        .With("ContentSizeFitter", {{"fitsWidth", true}, {"fitsHeight", true}})
        .With("TurningLayoutGroup", {{"spacing", 10}})
        .Holding({ui::Box("A", 100, 50, kRed), ui::Box("B", 100, 50, kRed), ui::Box("C", 100, 50, kRed)});
    Show();
    const struct {
        Vec2 screen, step, size;
    } cases[] = {
        {{1280, 720}, {110, 0}, {320, 50}},
        {{720, 1280}, {0, -60}, {100, 170}},
        {{2400, 1080}, {110, 0}, {320, 50}},
    };
    // A row takes 3 * 100 + 2 * 10 = 320 by 50, a column 100 by 3 * 50 + 2 * 10 = 170. The
    // column's step is negative because y grows upwards.
    for (const auto& [screen, step, size] : cases) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Step();
        Step();
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        const Rect group = Where("Stages"), first = Where("Stages/A");
        const float unit = first.width / 100;  // pixels a unit of the canvas
        EXPECT_NEAR(group.width, size.x * unit, 0.5f) << shape;
        EXPECT_NEAR(group.height, size.y * unit, 0.5f) << shape;
        EXPECT_NEAR(first.x, group.x, 0.5f) << shape;
        EXPECT_NEAR(first.yMax(), group.yMax(), 0.5f) << shape;
        const Rect second = Where("Stages/B"), third = Where("Stages/C");
        for (const auto& [before, after] : {std::pair{first, second}, std::pair{second, third}})
            EXPECT_LT(Distance(after.min() - before.min(), step * unit), 0.5f) << shape;
    }
}

/// A menu's screen with a badge at its top left: screens are often built before they are put in their holder, and
/// a badge given a canvas of its own to draw over its neighbours.
SceneObject& MakeScreen(Vec2 badgeAt) {
    // The screen starts as a root with no canvas above it. With anchor and pivot at the top left,
    // badgeAt is the offset from the screen's corner to the badge's, and the scale makes the badge
    // cover 100 by 50 units.
    SceneObject& screen = SceneObject::Create("Screen");
    screen.rect().Stretch();
    RectTransform& badge = screen.AddChild("Badge").rect();
    badge.SetAnchors({0, 1}, {0, 1});
    badge.SetPivot({0, 1});
    badge.SetSizeDelta({200, 100});
    badge.SetAnchoredPosition(badgeAt);
    badge.transform().SetLocalScale({0.5f, 0.5f, 1});
    return screen;
}

Transform& MakeHolder(SceneObject& parent) {
    // The position counts from the parent's centre: in 1280 by 720 units the holder is centred on
    // 840, 460.
    RectTransform& holder = parent.AddChild("Holder").rect();
    holder.SetSizeDelta({400, 300});
    holder.SetAnchoredPosition({200, 100});
    return holder.transform();
}

// A root canvas is sized to the screen, while a nested one is laid out by its parent. Becoming
// nested must bring back the rectangle that was set, whatever happened before.
TEST_F(UiLayout, ACanvasMadeOutsideAnyCanvasStandsWhereItIsLaidOutOnceItIsNested) {
    Show();
    Screen::Resize(2560, 1440);  // The canvas's scaler doubles it; a canvas without one is not scaled.
    Step();
    Transform& holder = MakeHolder(Find("Canvas"));
    constexpr Vec2 kBadgeAt{30, -40};
    // The holder spans 1280 to 2080 across and 620 to 1220 up; the badge is half of 200 by 100, doubled.
    const Rect laidOut{1340, 1040, 200, 100};
    const Rect wholeScreen{0, 0, 2560, 1440};
    const auto where = [](SceneObject& object) { return Locate::ScreenRect(object).value_or(Rect{}); };
    const auto expectLaidOut = [&](SceneObject& badge, const std::string& when) {
        const Rect seen = where(badge);
        EXPECT_EQ(seen, laidOut) << when << ": at " << seen.x << ", " << seen.y << ", " << seen.width << " by "
                                 << seen.height;
    };
    const auto badgeOf = [](SceneObject& top) -> SceneObject& {
        for (const Ref<SceneObject>& below : Descendants(top)) {
            if (below->name() == "Badge") return *below;
        }
        throw std::logic_error("no badge");
    };
    const auto putIn = [&](SceneObject& screen) { screen.transform().SetParent(&holder, Keep::Local); };
    const auto giveCanvas = [&](SceneObject& screen) {
        badgeOf(screen).AddComponent<Canvas>();
        return where(badgeOf(screen));
    };

    const std::pair<const char*, std::function<SceneObject&()>> orders[] = {
        {"with no canvas of its own",
         [&]() -> SceneObject& {
             SceneObject& screen = MakeScreen(kBadgeAt);
             putIn(screen);
             return screen;
         }},
        {"given its canvas once nested",
         [&]() -> SceneObject& {
             SceneObject& screen = MakeScreen(kBadgeAt);
             putIn(screen);
             giveCanvas(screen);
             return screen;
         }},
        {"given its canvas outside, then put in",
         [&]() -> SceneObject& {
             SceneObject& screen = MakeScreen(kBadgeAt);
             EXPECT_EQ(giveCanvas(screen), wholeScreen) << "a root fits the screen";
             putIn(screen);
             return screen;
         }},
        {"given its canvas outside, moved, then put in",
         [&]() -> SceneObject& {
             SceneObject& screen = MakeScreen({});
             giveCanvas(screen);
             // Moved while its canvas is still a root; the new position must be kept for when it
             // is nested.
             badgeOf(screen).rect().SetAnchoredPosition(kBadgeAt);
             putIn(screen);
             return screen;
         }},
        {"given its canvas outside, under a holder that is then given a canvas",
         [&]() -> SceneObject& {
             SceneObject& outer = SceneObject::Create("Outer");
             SceneObject& screen = MakeScreen(kBadgeAt);
             screen.transform().SetParent(&MakeHolder(outer), Keep::Local);
             giveCanvas(screen);
             // The canvas above arrives last, over a badge that already has one. Its scaler
             // doubles 1280 by 720 like the fixture's, so the same rectangle is expected.
             // Returning the outer object lets the loop destroy the whole tree.
             outer.AddComponent<Canvas>();
             CanvasScaler& scaler = outer.AddComponent<CanvasScaler>();
             scaler.SetReferenceResolution({1280, 720});
             scaler.SetScreenMatch(ScreenMatch::Expand);
             return outer;
         }},
    };
    for (const auto& [order, build] : orders) {
        SceneObject& built = build();
        SceneObject& badge = badgeOf(built);
        expectLaidOut(badge, std::string(order) + ", at once");
        Step();
        expectLaidOut(badge, std::string(order) + ", a frame later");
        DestroyNow(built);
    }

    SceneObject& screen = MakeScreen(kBadgeAt);
    putIn(screen);
    giveCanvas(screen);
    // Out of the holder the badge's canvas is a root again and fills the screen; putting it back
    // must restore the layout once more.
    screen.transform().SetParent(nullptr, Keep::Local);
    EXPECT_EQ(where(badgeOf(screen)), wholeScreen) << "taken out of its holder";
    putIn(screen);
    Step();
    expectLaidOut(badgeOf(screen), "put back");
}

}  // namespace
}  // namespace engine
