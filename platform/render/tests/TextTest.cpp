/*
 * Checks text layout by measuring it, and text drawing by reading pixels back. WidthOf gives the
 * width a text takes unbroken, and tests derive their boxes and expected places from it, so that
 * they lean little on the metrics of the font. The tests that measure need no picture; the two
 * that draw register a painter with Graphics::onTop and then call Shoot.
 */
#include "platform/core/Screen.h"
#include "platform/render/TextLayout.h"
#include "platform/render/internal/EmbeddedFonts.h"
#include "platform/render/tests/Studio.h"

namespace engine {
namespace {

using Texts = Studio;

float WidthOf(std::string_view text, float size = 20) {
    return TextLayout(text, {.size = size, .wrap = false}, {}).extent().width;
}

TEST_F(Texts, LieAtTheirAnchor) {
    const Rect box{10, 20, 300, 200};
    // A side is a fraction of the box with y upwards, so the lower right is {1, 0}, here the point
    // (310, 20).
    const std::pair<TextAnchor, Vec2> cases[] = {{TextAnchor::UpperLeft, {0, 1}},
                                                 {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                                                 {TextAnchor::LowerRight, {1, 0}},
                                                 {TextAnchor::UpperRight, {1, 1}}};
    for (const auto& [anchor, side] : cases) {
        const TextLayout layout("Two\nlines here", {.size = 20, .anchor = anchor}, box);
        EXPECT_NEAR(Distance(layout.extent().PointAt(side), box.PointAt(side)), 0, 0.01f);
        // Lines are aligned one by one: at the right, "Two" starts its own width before 310, not
        // where the longer second line starts.
        EXPECT_NEAR(layout.CaretAt(0).x, box.PointAt(side).x - WidthOf("Two") * side.x, 0.01f);
    }
}

TEST_F(Texts, BreakIntoLines) {
    const float width = WidthOf("ab ab");
    // The box is as wide as "ab ab". Spaces at a line's end do not count against it, a word
    // without a space is broken inside, and a line break at the end opens an empty second line.
    // Even empty text has one line.
    const std::pair<const char*, int> cases[] = {{"", 1},         {"ab ab", 1}, {"ab ab   ", 1}, {"ab ab ab", 2},
                                                 {"abababab", 2}, {"ab\n", 2},  {"a<br>b", 2}};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(TextLayout(text, {.size = 20}, {0, 0, width, 0}).lineCount(), lines) << text;
    }
    EXPECT_EQ(TextLayout("ab", {.size = 20}, {}).lineCount(), 2) << "a box of no width still takes a letter a line";
    // Four lines are asked for, but a height of 55 has room for two at size 20, and truncation
    // drops the rest.
    EXPECT_EQ(TextLayout("a\nb\nc\nd", {.size = 20, .truncate = true}, {0, 0, 100, 55}).lineCount(), 2);
}

TEST_F(Texts, TakeTheLargestSizeThatFitsWithoutBreakingAWord) {
    const TextStyle style{.bestFit = true, .minSize = 10, .maxSize = 60};
    // The box is exact for 33.5, and sizes are whole, so the fit rounds down to 33. The next two
    // cases stop at maxSize and minSize.
    EXPECT_EQ(TextLayout("Wonderful", style, {0, 0, WidthOf("Wonderful", 33.5f), 500}).fontSize(), 33);
    EXPECT_EQ(TextLayout("Hi", style, {0, 0, 500, 500}).fontSize(), 60);
    EXPECT_EQ(TextLayout("Wonderful", style, {0, 0, 5, 5}).fontSize(), 10);

    // A word too long for the box at the smallest size is broken all the same, so it need not be that small.
    const std::string word(60, 'w');
    // At size 10 the word fills two lines of this strip. Twice the size takes about four, which
    // still fit a height of 200, so the fit has to come out above 20.
    const Rect strip{0, 0, WidthOf(word, 10) / 2, 200};
    const TextLayout broken(word, style, strip);
    EXPECT_GT(broken.fontSize(), 20);
    EXPECT_LE(broken.extent().height, strip.height + 0.01f);
    EXPECT_LE(broken.extent().width, strip.width + 0.01f);
}

TEST_F(Texts, KeepWhatIsNoTag) {
    // A tag that is understood adds no characters, nor does a closing tag that closes nothing.
    // Text that only resembles a tag counts in full, such as the 12 characters of "<color=nope>",
    // and a byte that is not valid UTF-8 counts as one.
    const std::pair<const char*, int> cases[] = {{"<color=red>ab</color>", 2},
                                                 {"<b><i>a</i></b></size>", 1},
                                                 {"1 < 2 > 0", 9},
                                                 {"<color=nope>", 12},
                                                 {"é\xFF", 2}};
    for (const auto& [text, count] : cases) EXPECT_EQ(TextLayout(text, {}, {}).characterCount(), count) << text;
}

TEST_F(Texts, AreSetInABundlesOwnFont) {
    const std::span<const std::uint8_t> plain = FallbackFontFile();
    art.AddFile({"plain.ttf", Bytes(plain.begin(), plain.end())});
    const Ref<Font> font = LoadContent().Load<Font>("plain.ttf");
    ASSERT_TRUE(font);
    const auto width = [&](Ref<Font> face) {
        return TextLayout("Wonderful", {.font = face, .size = 20, .wrap = false}, {}).extent().width;
    };
    EXPECT_GT(std::abs(width(font) - width(nullptr)), 1) << "another font has other widths";
    EXPECT_EQ(width(&Clone(*font)), width(font)) << "a clone is the same font";
}

TEST_F(Texts, SetTheDefaultFontsFiguresAtOneWidth) {
    // A clock or a score that counts keeps its place as its figures change.
    const float width = WidthOf("0:00.00");
    for (const char* time : {"0:44.44", "0:11.11", "0:47.10", "9:58.36"}) {
        EXPECT_NEAR(WidthOf(time), width, 0.01f) << "\"" << time << "\" against \"0:00.00\"";
    }

    // Each figure stands in the middle of its width, so "44" is no wider spaced than "00".
    TextLayout shown;
    // The painter holds `shown` by reference, so each new layout assigned to it is what the next
    // Shoot draws.
    Graphics::onTop().Add(Camera2D(), [&](Painter& painter) { shown.Draw(painter, {}, {}); });
    const auto widestGapIn = [&](const char* figures) {
        shown = TextLayout(figures, {.size = 60, .anchor = TextAnchor::MiddleCenter}, {0, 0, 200, 100});
        Shoot();
        int gap = 0, blank = 0;
        bool inked = false;
        for (int x = 0; x < shot.width(); ++x) {
            bool column = false;
            for (int y = 0; y < shot.height() && !column; ++y) column = At(x, y).r > 128;
            // A blank run counts only once ink follows it and ink came before it, which leaves out
            // the margins on both sides.
            if (column && inked) gap = std::max(gap, blank);
            inked |= column;
            blank = column ? 0 : blank + 1;
        }
        return gap;
    };
    EXPECT_LE(widestGapIn("44"), widestGapIn("00") + 1) << "pixels between the figures of \"44\", against \"00\"";
}

TEST_F(Texts, AreDrawnWithTagsOutlinesAndFallbackGlyphs) {
    Screen::Resize(640, 240);
    const TextLayout squares("■<color=#00FF00>■</color>", {.size = 60, .wrap = false}, {10, 0, 0, 240});
    const TextLayout words(
        "Well <color=yellow>done</color>, <b>Zoë</b>! <i>Привет</i> ★\n<size=14>The small print, 0123456789</size>",
        {.size = 40, .anchor = TextAnchor::MiddleCenter}, {0, 0, 640, 160});
    Graphics::onTop().Add(Camera2D(), [&](Painter& painter) {
        squares.Draw(painter, {}, {.color = Color::Red, .outlineColor = Color::Blue, .outlineWidth = 4});
        words.Draw(painter, {}, {});
    });
    Shoot();

    // The middle between a character's caret and the next one falls inside its glyph, clear of the
    // outline.
    const auto middleOf = [&](int i) { return int(squares.CaretAt(i).x + squares.CaretAt(i + 1).x) / 2; };
    const int y = int(squares.CaretAt(0).center().y);
    EXPECT_THAT(At(middleOf(0), y), Shows(Color::Red));
    EXPECT_THAT(At(middleOf(1), y), Shows(Color::Green));
    EXPECT_THAT(At(13, y), Shows(Color::Blue));
    // Tags, outlines and glyphs from fallback fonts must not split the two texts into several
    // calls.
    EXPECT_EQ(Graphics::drawCalls(), 1);
}

}  // namespace
}  // namespace engine
