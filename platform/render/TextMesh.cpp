/*
 * Shows a text layout in the world, scaled from font units to the object's units. Bounds and
 * drawing share one cached layout, which is arranged again only when the text or its style
 * changes; colors and characterSize are applied afterwards.
 */
#include "platform/render/TextMesh.h"

namespace engine {
namespace {

constexpr float kUnitsPerFontSize = 0.1f;

}  // namespace

void TextMesh::Describe(Type<TextMesh>& type) {
    type.Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor)
        .Field("color", &TextMesh::color)
        .Field("outlineColor", &TextMesh::outlineColor)
        .Field("outlineWidth", &TextMesh::outlineWidth);
}

Bounds TextMesh::localBounds() const {
    const Rect& extent = Layout().extent();
    const float scale = characterSize * kUnitsPerFontSize;
    return {extent.center().WithZ() * scale, extent.size().WithZ() * scale};
}

void TextMesh::Draw(Painter& painter) {
    const float scale = characterSize * kUnitsPerFontSize;
    // The layout works in its own units, so the outline is divided by the scale that the matrix
    // multiplies by: at characterSize 1, 0.2 becomes 2.
    Layout().Draw(painter, transform().localToWorld() * Mat4::Scale({scale, scale, 1}),
                  {color, outlineColor, outlineWidth / scale, sharedMaterial().Get()});
}

const TextLayout& TextMesh::Layout() const {
    const TextStyle style{.font = font, .size = fontSize, .anchor = anchor, .wrap = false};
    // The first call always arranges, since a default style wraps and this one does not.
    if (text != arrangedText || style != arrangedStyle) {
        layout = TextLayout(text, style, {});
        arrangedText = text;
        arrangedStyle = style;
    }
    return layout;
}

}  // namespace engine
