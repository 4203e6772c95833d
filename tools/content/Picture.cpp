/*
 * Paints shapes, text and emoji with Cairo into a picture's own pixel buffer, and turns that
 * buffer into PNG or plain RGBA bytes. Each painting step makes a short-lived brush over the
 * pixels, moves its origin to where the shape belongs, and returns the picture so that calls
 * chain; later shapes lie over earlier ones. Callers count y upwards and Cairo counts it
 * downwards, so the flip happens where positions enter Cairo. The functions at the end make whole
 * pictures out of these steps.
 */
#include "tools/content/Picture.h"

#include <cairo.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr const char* kTextFont = "Quicksand";
constexpr const char* kEmojiFont = "Noto Color Emoji";
// Asks for the coloured form of the character before it. It draws nothing of its own, so
// SingleEmoji drops it before counting.
constexpr std::string_view kEmojiSelector = "\uFE0F";
constexpr std::string_view kRainbow = "🌈";
constexpr int kHardestPacking = 9;  ///< zlib's level

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo has no read-only surfaces.
Surface SurfaceOver(const std::vector<std::uint32_t>& pixels, int width, int height) {
    // The cast is sound for a const picture only as long as the surface is read from, as Draw does
    // with its source.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    // The surface borrows the pixels and does not copy them, so the vector must outlive it and
    // keep its size. Rows follow one another without padding, at four bytes a pixel.
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

// Cairo joins each arc to the one before with a straight line, so four corner arcs make the whole
// outline. The radius is held between zero and half the shorter side: a box of 100 by 40 with a
// radius of 50 gets 20 and becomes a pill. Frame relies on the lower limit, since it may pass a
// negative radius.
void TraceBox(cairo_t* cairo, Vec2 size, float cornerRadius) {
    const double radius = std::max(0.0f, std::min({cornerRadius, size.x / 2, size.y / 2}));
    const double x = size.x / 2 - radius, y = size.y / 2 - radius;
    cairo_arc(cairo, x, y, radius, 0, kHalfTurn / 2);
    cairo_arc(cairo, -x, y, radius, kHalfTurn / 2, kHalfTurn);
    cairo_arc(cairo, -x, -y, radius, kHalfTurn, kHalfTurn * 3 / 2);
    cairo_arc(cairo, x, -y, radius, kHalfTurn * 3 / 2, kHalfTurn * 2);
    cairo_close_path(cairo);
}

// The first cairo_line_to of an empty path only moves there. The path stays open: a fill closes it
// by itself, a stroke leaves its ends apart.
void TracePoints(cairo_t* cairo, const std::vector<Vec2>& points) {
    for (Vec2 point : points) cairo_line_to(cairo, point.x, -point.y);
}

// Round caps reach half the thickness beyond the ends of an open line. Stroking also clears the
// path.
void Stroke(cairo_t* cairo, float thickness) {
    cairo_set_line_width(cairo, thickness);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
}

// Centres the ink, not the advance width or the baseline. With a bearing of 2 and a width of 20
// the pen starts at -12, so the ink runs from -10 to 10.
void ShowCentred(cairo_t* cairo, const std::string& text) {
    cairo_text_extents_t ink;
    cairo_text_extents(cairo, text.c_str(), &ink);
    cairo_move_to(cairo, -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
    cairo_show_text(cairo, text.c_str());
}

std::string SingleEmoji(std::string_view emoji) {
    if (emoji.ends_with(kEmojiSelector)) emoji.remove_suffix(kEmojiSelector.size());
    // Counts code points: in UTF-8, every byte but the first of a character has the form 10xxxxxx.
    // A flag made of two regional letters counts as 2 and is refused, and so is an empty string,
    // which counts as 0.
    const auto characters = std::ranges::count_if(emoji, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (characters != 1) throw std::invalid_argument(fmt::format("\"{}\" is not one single emoji", emoji));
    return std::string(emoji);
}

}  // namespace

/// A Cairo context on the picture, with its origin at `centre` and y down.
class Picture::Brush {
public:
    // The temporary surface may go at once, because the Cairo context keeps its own reference to
    // it.
    Brush(Picture& picture, Vec2 centre, Color color = kWhite)
        : cairo(cairo_create(SurfaceOver(picture.pixels, picture.columns, picture.rows).get()), cairo_destroy) {
        // In a picture of 100 by 60, a centre of {10, 20} becomes the pixel position (60, 10), up
        // being towards row 0.
        cairo_translate(*this, picture.columns / 2.0 + centre.x, picture.rows / 2.0 - centre.y);
        cairo_set_source_rgba(*this, color.r, color.g, color.b, color.a);
    }

    // Lets a brush be passed straight to Cairo's functions.
    operator cairo_t*() const { return cairo.get(); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo;
};

// The vector starts out as zeros, which is transparent, so painting the background over it leaves
// just that colour, premultiplied by Cairo.
Picture::Picture(int width, int height, Color background) : columns(width), rows(height), pixels(width * height) {
    cairo_paint(Brush(*this, {}, background));
}

Picture& Picture::Gradient(Color top, Color bottom) {
    const Brush brush(*this, {});
    // The origin is in the middle of the picture, so the top edge is at minus half the height.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, -rows / 2.0, 0, rows / 2.0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(brush, gradient);
    // The brush holds its own reference to the pattern by now.
    cairo_pattern_destroy(gradient);
    cairo_paint(brush);
    return *this;
}

Picture& Picture::Box(Vec2 centre, Vec2 size, Color color, float cornerRadius) {
    const Brush brush(*this, centre, color);
    TraceBox(brush, size, cornerRadius);
    cairo_fill(brush);
    return *this;
}

Picture& Picture::Frame(Vec2 centre, Vec2 size, Color color, float thickness, float cornerRadius) {
    const Brush brush(*this, centre, color);
    // A stroke lies half on each side of its path, so the path moves inwards by half the
    // thickness. A size of 100 with a thickness of 10 gives a path 90 wide, whose stroke covers
    // from 80 to 100. The corner radius shrinks by the same half, to keep the outer edge at the
    // radius asked for.
    TraceBox(brush, {size.x - thickness, size.y - thickness}, cornerRadius - thickness / 2);
    Stroke(brush, thickness);
    return *this;
}

Picture& Picture::Disc(Vec2 centre, float radius, Color color) {
    return Ellipse(centre, {2 * radius, 2 * radius}, color);
}

// A square frame whose corner radius is half its side is a circle, with its outer edge at
// `radius`.
Picture& Picture::Ring(Vec2 centre, float radius, Color color, float thickness) {
    return Frame(centre, {2 * radius, 2 * radius}, color, thickness, radius);
}

Picture& Picture::Ellipse(Vec2 centre, Vec2 size, Color color) {
    const Brush brush(*this, centre, color);
    // Stretches a unit circle to the size. Cairo rejects a scale of zero, and this brush then
    // paints nothing.
    cairo_scale(brush, size.x / 2, size.y / 2);
    cairo_arc(brush, 0, 0, 1, 0, 2 * kHalfTurn);
    cairo_fill(brush);
    return *this;
}

Picture& Picture::Polygon(const std::vector<Vec2>& corners, Color color) {
    const Brush brush(*this, {}, color);
    TracePoints(brush, corners);
    cairo_fill(brush);
    return *this;
}

// Corners alternate between the full radius and half of it, 36 degrees apart. The first points
// straight up, as the sine is then 0 and the cosine 1, and the rest follow clockwise.
Picture& Picture::Star(Vec2 centre, float radius, Color color) {
    constexpr int kPoints = 5;
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const auto angle = static_cast<float>(i * kHalfTurn / kPoints);
        const float reach = i % 2 == 0 ? radius : radius / 2;
        corners.push_back({centre.x + reach * std::sin(angle), centre.y + reach * std::cos(angle)});
    }
    return Polygon(corners, color);
}

Picture& Picture::Line(const std::vector<Vec2>& points, Color color, float thickness) {
    const Brush brush(*this, {}, color);
    TracePoints(brush, points);
    Stroke(brush, thickness);
    return *this;
}

Picture& Picture::Emoji(std::string_view emoji, Vec2 centre, float size) {
    const std::string single = SingleEmoji(emoji);
    // The font's rainbow is the corner of one, which runs to the right edge of its square and stops there, straight.
    if (single == kRainbow) return RainbowArch(centre, size);
    // The font has one size of bitmap. Drawn at that size and then scaled as a picture, it stays smooth.
    constexpr int kBitmapSize = 136;
    constexpr double kBitmapFontSize = 109;
    Picture bitmap(kBitmapSize, kBitmapSize);
    {
        // The brush ends with this block, so that Cairo is done with the bitmap before Draw reads
        // it.
        const Brush brush(bitmap, {});
        cairo_select_font_face(brush, kEmojiFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(brush, kBitmapFontSize);
        ShowCentred(brush, single);
    }
    // A size of 68 draws the bitmap at half its scale.
    return Draw(bitmap, centre, {size / kBitmapSize, size / kBitmapSize});
}

Picture& Picture::RainbowArch(Vec2 centre, float size) {
    const Color bands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    constexpr float kReach = 0.47f;     ///< The outer radius, as a share of the square's side.
    constexpr float kBandsAcross = 11;  ///< The outer radius in bands: the six and the open sky under them.
    const float outer = size * kReach, band = outer / kBandsAcross;
    // The arch is as high as its outer radius, and stands on its feet in the middle of the square.
    const Brush brush(*this, {centre.x, centre.y - outer / 2});
    // Negative y is up here, so the clip keeps the upper half of the full circles stroked below.
    cairo_rectangle(brush, -outer, -outer, 2 * outer, outer);
    cairo_clip(brush);
    cairo_set_line_width(brush, band + 1);  // Each band overlaps the next by a pixel, so that no sky shows between.
    // The radius is that of a band's middle line. For a size of 110 the outer radius is 51.7 and a
    // band 4.7, so the lines run from 49.35 down to 25.85, red first.
    float radius = outer - band / 2;
    for (const Color& colour : bands) {
        cairo_set_source_rgba(brush, colour.r, colour.g, colour.b, colour.a);
        cairo_new_sub_path(brush);
        cairo_arc(brush, 0, 0, radius, 0, 2 * kHalfTurn);
        cairo_stroke(brush);
        radius -= band;
    }
    return *this;
}

Picture& Picture::Text(std::string_view text, Vec2 centre, float size, Color color) {
    const Brush brush(*this, centre, color);
    cairo_select_font_face(brush, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(brush, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey smoothing keeps the edges of letters in the text's own colour; subpixel smoothing would
    // fringe them with others.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(brush, options);
    cairo_font_options_destroy(options);
    // Cairo needs a terminated string, which a string_view does not promise.
    ShowCentred(brush, std::string(text));
    return *this;
}

Picture& Picture::Draw(const Picture& picture, Vec2 centre, Vec2 scale, float degrees) {
    const Brush brush(*this, centre);
    // Cairo's positive angles turn clockwise on the screen because y is down, hence the minus.
    // Rotating before scaling in this order means that the picture is scaled along its own axes
    // and then turned.
    cairo_rotate(brush, -degrees * kHalfTurn / 180);
    cairo_scale(brush, scale.x, scale.y);
    // The offset puts the middle of the source at the origin, so that it turns and mirrors about
    // its centre.
    cairo_set_source_surface(brush, SurfaceOver(picture.pixels, picture.columns, picture.rows).get(),
                             -picture.columns / 2.0, -picture.rows / 2.0);
    cairo_paint(brush);
    return *this;
}

Picture& Picture::Tint(Color color) {
    const Brush brush(*this, {}, color);
    // ATOP weighs the colour by the alpha already present and leaves that alpha alone, so clear
    // pixels stay clear.
    cairo_set_operator(brush, CAIRO_OPERATOR_ATOP);
    cairo_paint(brush);
    return *this;
}

// Rows are written unfiltered and packed hard. The clear stretches of an atlas page then repeat a pixel apart, which
// inflates two or three times faster than the runs of zeros a byte apart that filtering leaves, and the files come out
// no larger. Channels are unpremultiplied with rounding, and an opaque picture has no alpha, as Cairo writes them.
engine::Bytes Picture::ToPng() const {
    const bool isOpaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    const int channels = isOpaque ? 3 : 4;
    std::vector<png_byte> image;
    image.reserve(pixels.size() * channels);
    for (std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (int shift : {16, 8, 0}) {
            const std::uint32_t channel = pixel >> shift & 0xFF;
            // Undoes the premultiplication to the nearest value: a channel of 64 at alpha 128
            // gives (16320 + 64) / 128 = 128. A clear pixel has no colour to recover, and must not
            // be divided by its alpha of zero.
            image.push_back(static_cast<png_byte>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha));
        }
        if (!isOpaque) image.push_back(static_cast<png_byte>(alpha));
    }
    // libpng takes one pointer for each row. They are collected once `image` is complete, since
    // growing it could move its storage.
    std::vector<png_bytep> rowStarts;
    for (int y = 0; y < rows; ++y) rowStarts.push_back(image.data() + std::size_t(y) * columns * channels);

    engine::Bytes png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Without a writer `info` is null as well, so the one test of `info` below covers both
    // failures.
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    const auto append = [](png_structp target, png_bytep data, png_size_t size) {
        auto& bytes = *static_cast<engine::Bytes*>(png_get_io_ptr(target));
        bytes.insert(bytes.end(), data, data + size);
    };
    // libpng reports a failure by jumping back here; nothing made after this point needs destroying.
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        throw std::runtime_error("the picture cannot be written as PNG");
    }
    png_set_write_fn(writer, &png, append, nullptr);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(columns), static_cast<png_uint_32>(rows), 8,
                 isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, kHardestPacking);
    png_set_rows(writer, info, rowStarts.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return png;
}

// Gives four channels even for an opaque picture, unlike ToPng. The division rounds down.
engine::Bytes Picture::ToRgba() const {
    engine::Bytes rgba;
    rgba.reserve(pixels.size() * 4);
    for (std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (int shift : {16, 8, 0}) rgba.push_back(alpha == 0 ? 0 : (pixel >> shift & 0xFF) * 255 / alpha);
        rgba.push_back(alpha);
    }
    return rgba;
}

Picture Emoji(std::string_view emoji, int size) { return Picture(size, size).Emoji(emoji, {}, size); }

Picture Disc(int diameter, Color color) { return Picture(diameter, diameter).Disc({}, diameter / 2.0f, color); }

Picture Panel(int width, int height, Color color, float cornerRadius) {
    return Picture(width, height).Box({}, {static_cast<float>(width), static_cast<float>(height)}, color, cornerRadius);
}

// At the default size of 128 the corners have a radius of about 21 and the emoji is 96 across,
// which leaves a margin of 16 on each side.
Picture Tile(std::string_view emoji, Color color, int size) {
    return Panel(size, size, color, size / 6.0f).Emoji(emoji, {}, size * 0.75f);
}

Picture Backdrop(Color top, Color bottom, int width, int height) {
    return Picture(width, height).Gradient(top, bottom);
}

Picture Sheet(const std::vector<Picture>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    // An empty list throws std::out_of_range here.
    const int width = cells.at(0).width(), height = cells.at(0).height();
    if (columns == 0) columns = count;
    // Rounds up, so that a last row that is not full still counts: 7 cells in 3 columns take 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    Picture sheet(columns * width, rows * height);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        // Cell centres are counted from the middle of the sheet, with row 0 at the top. In 3
        // columns of width 100 they are at -100, 0 and 100. Cells are not scaled, so one larger
        // than the first spills over its neighbours.
        sheet.Draw(cells[i], {(column - (columns - 1) / 2.0f) * width, ((rows - 1) / 2.0f - row) * height});
    }
    return sheet;
}

}  // namespace content
