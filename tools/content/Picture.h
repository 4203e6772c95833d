#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/storage/Bytes.h"
#include "tools/content/Palette.h"

namespace content {

/// A picture, painted with shapes, emoji and text. As in a scene, positions are from its centre and y is up.
///
///     bundle.Add("apple", Emoji("🍎"));
///     bundle.Add("meadow", Backdrop(kSky, kCream).Box({0, -280}, {1280, 160}, kGreen).Emoji("🌳", {400, -90}, 260));
class Picture {
public:
    Picture(int width, int height, engine::Color background = kClear);

    int width() const { return columns; }
    int height() const { return rows; }

    /// Covers the whole picture.
    Picture& Gradient(engine::Color top, engine::Color bottom);
    Picture& Box(engine::Vec2 centre, engine::Vec2 size, engine::Color color, float cornerRadius = 0);
    /// The outline of a box, inside its size.
    Picture& Frame(engine::Vec2 centre, engine::Vec2 size, engine::Color color, float thickness,
                   float cornerRadius = 0);
    Picture& Disc(engine::Vec2 centre, float radius, engine::Color color);
    Picture& Ring(engine::Vec2 centre, float radius, engine::Color color, float thickness);
    Picture& Ellipse(engine::Vec2 centre, engine::Vec2 size, engine::Color color);
    Picture& Polygon(const std::vector<engine::Vec2>& corners, engine::Color color);
    Picture& Star(engine::Vec2 centre, float radius, engine::Color color);
    Picture& Line(const std::vector<engine::Vec2>& points, engine::Color color, float thickness);
    /// One emoji that fits a square of `size`. Joined sequences (families, flags, skin tones) are refused. The rainbow
    /// is painted as a whole arch: the font's is the corner of one.
    Picture& Emoji(std::string_view emoji, engine::Vec2 centre, float size);
    /// One line, centred.
    Picture& Text(std::string_view text, engine::Vec2 centre, float size, engine::Color color = kInk);
    /// A negative scale mirrors. Degrees are anticlockwise.
    Picture& Draw(const Picture& picture, engine::Vec2 centre = {}, engine::Vec2 scale = {1, 1}, float degrees = 0);
    /// Blends `color` over what is painted, and keeps its outline: an opaque colour gives a silhouette.
    Picture& Tint(engine::Color color);

    engine::Bytes ToPng() const;
    /// Four bytes a pixel, not premultiplied, top row first.
    engine::Bytes ToRgba() const;

private:
    class Brush;

    /// A whole rainbow arch, red outside, as wide as a square of `size`.
    Picture& RainbowArch(engine::Vec2 centre, float size);

    int columns;
    int rows;
    std::vector<std::uint32_t> pixels;  ///< Premultiplied ARGB, top row first.
};

Picture Emoji(std::string_view emoji, int size = 128);
Picture Disc(int diameter, engine::Color color);
/// A box with round corners.
Picture Panel(int width, int height, engine::Color color, float cornerRadius = 20);
/// An emoji on a rounded square: a card, a board piece, an icon button.
Picture Tile(std::string_view emoji, engine::Color color, int size = 128);
Picture Backdrop(engine::Color top, engine::Color bottom, int width = 1280, int height = 720);
/// Pictures in cells of the first one's size, row by row from the top left. Without `columns` they make one row.
Picture Sheet(const std::vector<Picture>& cells, int columns = 0);

}  // namespace content
