/*
 * Arranges a string in the graphic's rectangle and draws it, as itself or as a one-coloured
 * silhouette. Painting and measuring share the layout held in `shown`, while `unwrapped` serves
 * only the preferred width. Settings are plain fields, so each request gathers them afresh and the
 * cache finds out by comparison whether anything changed.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate)
        .Field("richText", &Text::richText)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Field("visibleCharacters", &Text::visibleCharacters);
}

// The reference points into the cache: a later call with other inputs replaces what it refers to.
const TextLayout& Text::Cache::For(const std::string& wantedText, const TextStyle& wantedStyle, const Rect& wantedBox) {
    if (text != wantedText || style != wantedStyle || box != wantedBox) {
        *this = {wantedText, wantedStyle, wantedBox, TextLayout(wantedText, wantedStyle, wantedBox)};
    }
    return layout;
}

TextStyle Text::Style() const {
    return {.font = font,
            .size = fontSize,
            .anchor = alignment,
            .wrap = wrap,
            .truncate = truncate,
            .richText = richText,
            .bold = bold,
            .italic = italic,
            .lineSpacing = lineSpacing,
            .bestFit = bestFit,
            .minSize = minSize,
            .maxSize = maxSize};
}

const TextLayout& Text::layout() const { return shown.For(text, Style(), area()); }

// Two caches are needed because the two layouts differ in style and box; a single one would be
// rebuilt twice at every call.
Vec2 Text::PreferredSize() const {
    TextStyle free = Style();
    // With best fit off, the width is measured at `fontSize`, not at a size fitted to the box.
    free.wrap = free.truncate = free.bestFit = false;
    // Rounded up, so that a box of exactly this width does not wrap.
    return {std::ceil(unwrapped.For(text, free, {}).extent().width), layout().extent().height};
}

void Text::Paint(Painter& painter, const Mat4& toWorld, Color tint) const {
    layout().Draw(painter, toWorld,
                  {.color = color * tint,
                   .outlineColor = outlineColor,
                   .outlineWidth = outlineWidth,
                   .material = materialForDrawing().Get(),
                   .visibleCharacters = visibleCharacters});
}

void Text::PaintSilhouette(Painter& painter, const Mat4& toWorld, Color flat, Vec2 spread) const {
    layout().Draw(painter, toWorld,
                  {.color = flat.WithAlpha(flat.a * color.a),
                   .outlineColor = flat.WithAlpha(1),
                   .outlineWidth = outlineWidth + std::max(std::abs(spread.x), std::abs(spread.y)),
                   .visibleCharacters = visibleCharacters});
}

}  // namespace engine
