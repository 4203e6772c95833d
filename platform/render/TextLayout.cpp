/*
 * Turns marked-up text into positioned glyphs, then paints them as textured quads. TextArranger
 * works while a layout is constructed: it picks glyphs and measures them for a font size of 1,
 * breaks them into lines at a given size, and at last scales and places them. So best fit can try
 * many sizes without picking glyphs again. Drawing comes later and takes its pixel sizes from the
 * scale on the screen.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <array>

#include "platform/core/Markup.h"
#include "platform/render/internal/FontLibrary.h"

namespace engine {
namespace {

// In ems, for each side: a bold glyph grows by this much, and its advance by twice as much.
constexpr float kBoldEms = 0.02f;
constexpr float kItalicSlant = 0.2f;
constexpr float kSpacesInTab = 4;
/// A box made from a text's own preferred size must hold it, whatever the rounding on the way.
constexpr float kFitTolerance = 0.01f;

constexpr int kLargestExactPixelSize = 32;
constexpr int kLargestPixelSize = 192;
constexpr float kPixelSizesPerDoubling = 6;

bool IsSpace(char32_t character) { return character == U' ' || character == U'\t' || character == U'\n'; }

/// Large sizes come in steps, so that a text that pulses does not fill the atlas.
int PixelSizeFor(float pixels) {
    if (!(pixels > kLargestExactPixelSize)) return std::max(Math::RoundToInt(pixels), 4);
    // Rounds up to the next sixth of a doubling: for 41 pixels, log2 is 5.36, times 6 is 32.1, up
    // to 33, and 2^(33/6) gives 45. So 41 to 45 pixels share one size.
    const float step = std::ceil(std::log2(pixels) * kPixelSizesPerDoubling) / kPixelSizesPerDoubling;
    return std::min(Math::RoundToInt(std::exp2(step)), kLargestPixelSize);
}

}  // namespace

/// Fills a layout: chooses glyphs, breaks them into lines, and places the lines in the box.
class TextArranger {
public:
    TextArranger(TextLayout& layout, std::string_view text, const TextStyle& style, const Rect& box)
        : layout(layout), style(style), box(box), face(Use<FontLibrary>().FaceOf(style.font)) {
        ChooseGlyphs(ReadMarkup(text, style.richText));
    }

    void Arrange() {
        layout.chosenSize = style.bestFit ? LargestFittingSize() : style.size;
        // Broken again because the search leaves the lines of the last size it tried, which need
        // not be the one it returned.
        BreakLines(layout.chosenSize);
        while (style.truncate && lines.size() > 1 && Height() > box.height + kFitTolerance) lines.pop_back();
        Place();
    }

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;  ///< Without the spaces at its end.
        float size = 0;   ///< Of its largest glyph.
    };

    /// Until they are placed, glyphs are measured for a font size of 1.
    void ChooseGlyphs(const std::vector<MarkedCharacter>& characters) {
        for (const MarkedCharacter& marked : characters) {
            auto [glyphFace, index] =
                Use<FontLibrary>().Choose(style.font, IsSpace(marked.character) ? U' ' : marked.character);
            TextLayout::Glyph glyph{std::move(glyphFace), marked.character, index};
            // Kept as a ratio to the style's size, so that best fit scales tagged text along: 28
            // in a style of 14 becomes 2. A negative tag becomes 0, which DrawPass skips.
            glyph.size = marked.size && style.size > 0 ? std::max(*marked.size, 0.f) / style.size : 1;
            glyph.bold = marked.bold || style.bold;
            glyph.italic = marked.italic || style.italic;
            glyph.tagged = marked.color.has_value();
            glyph.color = marked.color.value_or(Color::White);
            glyph.advance = (glyph.face->Advance(index) + (glyph.bold ? 2 * kBoldEms : 0)) * glyph.size;
            if (marked.character == U'\t') glyph.advance *= kSpacesInTab;
            if (marked.character == U'\n') glyph.advance = 0;
            // Kerning widens or narrows the glyph before, and only within one face, as an index
            // belongs to its face.
            if (!layout.glyphs.empty() && layout.glyphs.back().face == glyph.face) {
                layout.glyphs.back().advance += glyph.face->Kerning(layout.glyphs.back().index, index) * glyph.size;
            }
            layout.glyphs.push_back(std::move(glyph));
        }
    }

    /// Shrinks a text rather than break a word; but a word too long for the box even at the smallest size is
    /// broken anyway, so then the text takes the largest size at which its broken lines fit.
    float LargestFittingSize() {
        const int smallest = std::max(Math::ToInt(style.minSize), 1);
        const int largest = std::min(Math::ToInt(style.maxSize), Bitmap::kMaxSide);
        const int whole = LargestSize(smallest, largest, true);
        BreakLines(float(whole));
        return float(brokeWord ? LargestSize(smallest, largest, false) : whole);
    }

    // A binary search that expects every size below a fitting one to fit too. `low` itself is
    // never tried, so it is returned even if nothing fits. The middle is rounded up so that the
    // range shrinks: from 10 and 11 it tries 11, where 10 would repeat forever.
    int LargestSize(int low, int high, bool keepWordsWhole) {
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            BreakLines(float(middle));
            const bool fits = Width() <= box.width + kFitTolerance && Height() <= box.height + kFitTolerance;
            if (fits && !(keepWordsWhole && brokeWord)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low;
    }

    // Leaves at least one line, even for an empty text, which Width, Height and Place rely on. A
    // line end that closes the text opens one more, empty line, so that the caret has a place
    // there.
    void BreakLines(float size) {
        lines.clear();
        brokeWord = false;
        const std::vector<TextLayout::Glyph>& glyphs = layout.glyphs;
        do {
            const std::size_t first = lines.empty() ? 0 : lines.back().end;
            lines.push_back(Measure(first, EndOfLine(first, size), size));
        } while (lines.back().end < glyphs.size());
        if (!glyphs.empty() && glyphs.back().character == U'\n')
            lines.push_back(Measure(glyphs.size(), glyphs.size(), size));
    }

    // Returns the index after the line's last glyph. With a box 5 wide and advances of 1, "ab
    // cdef" overflows at "e" and ends at 3, after the space; "abcdefg" has no space to go back to
    // and is cut at 5.
    std::size_t EndOfLine(std::size_t first, float size) {
        std::size_t wordStart = first;
        float pen = 0;
        for (std::size_t at = first; at < layout.glyphs.size(); ++at) {
            const TextLayout::Glyph& glyph = layout.glyphs[at];
            if (glyph.character == U'\n') return at + 1;
            pen += glyph.advance * size;
            if (IsSpace(glyph.character)) {
                wordStart = at + 1;
            } else if (style.wrap && at > first && pen > box.width + kFitTolerance) {
                brokeWord |= wordStart == first;
                return wordStart == first ? at : wordStart;
            }
        }
        return layout.glyphs.size();
    }

    Line Measure(std::size_t first, std::size_t end, float size) const {
        // An empty line has no glyph to take a size from, so the font size gives it its height.
        Line line{first, end, 0, first == end ? size : 0};
        float pen = 0;
        for (const TextLayout::Glyph& glyph : std::span(layout.glyphs).subspan(first, end - first)) {
            pen += glyph.advance * size;
            if (!IsSpace(glyph.character)) line.width = pen;
            line.size = std::max(line.size, glyph.size * size);
        }
        return line;
    }

    float Width() const { return std::ranges::max(lines, {}, &Line::width).width; }

    /// From the top of the text, or from the baseline before, down to a line's baseline.
    float DropTo(const Line& line) const {
        // Told by its address, so the line must be the element of `lines`, not a copy. The first
        // line's drop ignores the line spacing.
        if (&line == &lines.front()) return line.size * face->ascent();
        const float sizeAbove = std::prev(&line)->size;
        return (sizeAbove * face->descent() + line.size * (face->lineHeight() - face->descent())) * style.lineSpacing;
    }

    float Height() const {
        float height = lines.back().size * face->descent();
        for (const Line& line : lines) height += DropTo(line);
        return height;
    }

    // Must run once and last: it turns the glyphs' sizes and advances from ratios into units in
    // place, and BreakLines would then scale them twice.
    void Place() {
        const int anchor = std::clamp(int(style.anchor), 0, int(TextAnchor::LowerRight));
        // The anchors run in rows of three from the top: MiddleRight is 5, so x is 2 / 2 = 1 and y
        // is 1 - 1 / 2 = 0.5.
        const Vec2 side{float(anchor % 3) / 2, 1 - float(anchor / 3) / 2};
        const Vec2 size{Width(), Height()};
        const Vec2 corner = box.PointAt(side) - size * side;
        layout.covered = {corner.x, corner.y, size.x, size.y};
        layout.lines = int(lines.size());
        layout.ascent = face->ascent() * layout.chosenSize;
        layout.descent = face->descent() * layout.chosenSize;
        // Glyphs of truncated lines go here, so characterCount and the caret know only those that
        // are kept.
        layout.glyphs.resize(lines.back().end);

        Vec2 pen{0, layout.covered.yMax()};
        for (const Line& line : lines) {
            pen = {corner.x + (size.x - line.width) * side.x, pen.y - DropTo(line)};
            for (TextLayout::Glyph& glyph : std::span(layout.glyphs).subspan(line.first, line.end - line.first)) {
                glyph.origin = pen;
                glyph.size *= layout.chosenSize;
                glyph.advance *= layout.chosenSize;
                pen.x += glyph.advance;
            }
        }
        layout.end = pen;
    }

    TextLayout& layout;
    const TextStyle& style;
    Rect box;
    std::shared_ptr<Typeface> face;
    std::vector<Line> lines;
    bool brokeWord = false;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    TextArranger(*this, text, style, box).Arrange();
}

Rect TextLayout::CaretAt(int character) const {
    // A negative index means the first character. An empty text has no glyph to read and uses
    // `end`.
    const Vec2 pen = character < characterCount() && !glyphs.empty() ? glyphs[std::max(character, 0)].origin : end;
    return {pen.x, pen.y - descent, 0, ascent + descent};
}

void TextLayout::Draw(Painter& painter, const Mat4& toWorld, const TextPaint& paint) const {
    // The whole outline goes first, so that no glyph's outline covers its neighbour's face.
    if (paint.outlineWidth > 0) DrawPass(painter, toWorld, paint, true);
    DrawPass(painter, toWorld, paint, false);
}

void TextLayout::DrawPass(Painter& painter, const Mat4& toWorld, const TextPaint& paint, bool outline) const {
    FontLibrary& library = Use<FontLibrary>();
    const float pixelsPerUnit = painter.PixelsPerUnit(toWorld * Mat4::Translate(covered.center().WithZ()));
    const int shown =
        paint.visibleCharacters < 0 ? characterCount() : std::min(paint.visibleCharacters, characterCount());

    for (const Glyph& glyph : std::span(glyphs).first(shown)) {
        if (IsSpace(glyph.character) || !(glyph.size > 0)) continue;
        const int pixelSize = PixelSizeFor(glyph.size * pixelsPerUnit);
        // The outline's width becomes ems of this glyph, at most half an em. The tile's key holds
        // the growth in quarter pixels: bold at 50 pixels gives 0.02 * 50 * 4 = 4.
        const float grownEms =
            (glyph.bold ? kBoldEms : 0) + (outline ? std::min(paint.outlineWidth / glyph.size, 0.5f) : 0);
        const FontLibrary::Tile& tile =
            library.TileOf(glyph.face, {glyph.index, pixelSize, Math::RoundToInt(grownEms * pixelSize * 4)});
        if (!tile.page) continue;

        std::array<Vertex, 4> quad;
        std::ranges::transform(std::array{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}, quad.begin(),
                               [&](Vec2 corner) {
                                   Vec2 offset = tile.pixels.PointAt(corner) * (glyph.size / float(pixelSize));
                                   if (glyph.italic) offset.x += offset.y * kItalicSlant;
                                   return Vertex{(glyph.origin + offset).WithZ(), tile.uv.PointAt(corner)};
                               });
        const Color own = outline ? paint.outlineColor : glyph.tagged ? glyph.color : paint.color.WithAlpha(1);
        // Untagged text has its alpha set to 1 above, so the paint's alpha counts once. An outline
        // also fades with its glyph's tag.
        const float alpha = own.a * paint.color.a * (outline ? glyph.color.a : 1);
        painter.DrawQuads(quad, toWorld,
                          {.texture = tile.page.Get(), .material = paint.material, .tint = own.WithAlpha(alpha)});
    }
}

}  // namespace engine
