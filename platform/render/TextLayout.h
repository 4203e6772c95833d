#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Painter.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    Ref<Font> font;   ///< Absent: the default font.
    float size = 14;  ///< The height of an em, in the units of the box.
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;       ///< Breaks lines at spaces, and inside a word that is wider than the box.
    bool truncate = false;  ///< Leaves out the lines that do not fit the box, but never the first.
    bool richText = true;   ///< Obeys <color=#RRGGBB[AA] or a name>, <b>, <i>, <size=N> and <br>.
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    bool bestFit = false;  ///< Takes the largest whole size from minSize to maxSize that fits the box.
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const TextStyle&) const = default;
};

/// What a laid-out text is painted with.
struct TextPaint {
    Color color = Color::White;  ///< Colour tags replace its red, green and blue, and multiply its alpha.
    Color outlineColor = Color::Black;
    float outlineWidth = 0;              ///< In the units of the box.
    const Material* material = nullptr;  ///< May be absent.
    int visibleCharacters = -1;          ///< Negative: all.
};

/// UTF-8 text arranged in a box, y up. Arranging needs no device; glyphs are made when they are drawn, at the size
/// that they have on the screen, so text stays sharp under any scale.
///
///     TextLayout layout("Well <color=yellow>done</color>!", {.size = 48, .anchor = TextAnchor::MiddleCenter}, box);
///     layout.Draw(painter, toWorld, {.color = Color::White, .outlineWidth = 2});
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The rectangle that its lines take. Its size is the text's preferred size.
    const Rect& extent() const { return covered; }
    int lineCount() const { return lines; }
    /// The size that it is set in, which differs from the style's under best fit.
    float fontSize() const { return chosenSize; }
    /// Characters shown, with spaces and line ends but without tags.
    int characterCount() const { return int(glyphs.size()); }
    /// A line-high rectangle of no width before a character; from characterCount() on, after the last.
    Rect CaretAt(int character) const;

    void Draw(Painter& painter, const Mat4& toWorld, const TextPaint& paint) const;

private:
    friend class TextArranger;

    struct Glyph {
        std::shared_ptr<Typeface> face;
        char32_t character = 0;
        unsigned index = 0;
        float size = 0;
        bool bold = false;
        bool italic = false;
        bool tagged = false;  ///< Whether `color` comes from a tag.
        Color color = Color::White;
        float advance = 0;
        Vec2 origin;  ///< On the baseline.
    };

    void DrawPass(Painter& painter, const Mat4& toWorld, const TextPaint& paint, bool outline) const;

    std::vector<Glyph> glyphs;
    Rect covered;
    Vec2 end;
    float ascent = 0;
    float descent = 0;
    float chosenSize = 0;
    int lines = 0;
};

}  // namespace engine
