/*
 * Opens a font from memory with FreeType, measures its glyphs and draws single ones as white
 * bitmaps. Measuring reads unscaled font units and divides them by the units per em, so no pixel
 * size has to be set first. EvenFigures fills the figure leads and width that Advance and Lead
 * consult later, so a layout measured before it would not fit the pictures drawn after it.
 * Rasterize sets the size of the one face and loads into its one glyph slot, so calls on the same
 * typeface must not overlap, even though they are const.
 */
#include "platform/render/internal/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLargestGlyph = 512;
/// Ems between the two widest figures side by side, once the figures take one width.
constexpr float kLeastFigureGap = 0.05f;

/// Frees whichever glyph it holds last: FreeType's conversions replace the glyph that they are given.
struct OwnedGlyph {
    // FreeType ignores a null glyph, which is what this holds when Rasterize gives up early.
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }
    FT_Glyph glyph = nullptr;
};

// If no stroker can be made, the glyph stays as it was and is drawn without growth.
void Grow(FT_Library library, FT_Glyph& glyph, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // The radius is in 64ths of a pixel, so a quarter is 16: 6 quarters give 96, or 1.5 pixels.
    FT_Stroker_Set(stroker, quarterPixels * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

// Measures the box around the outline's control points, which may exceed the ink. A side of
// exactly 512 pixels still passes.
bool IsTooLarge(FT_Glyph glyph) {
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    return box.xMax - box.xMin > kLargestGlyph || box.yMax - box.yMin > kLargestGlyph;
}

Bitmap Whiten(const FT_Bitmap& coverage) {
    Bitmap bitmap(int(coverage.width), int(coverage.rows));
    auto pixel = bitmap.pixels().begin();
    // FreeType's rows go top first and Bitmap's bottom first, so the last row is copied first.
    // Rows are found by pitch, which may be wider than the picture.
    for (int row = bitmap.height() - 1; row >= 0; --row) {
        for (int x = 0; x < bitmap.width(); ++x) *pixel++ = {255, 255, 255, coverage.buffer[row * coverage.pitch + x]};
    }
    return bitmap;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::FromCopyOf(std::span<const std::uint8_t> file) {
    std::vector<std::uint8_t> copy(file.begin(), file.end());
    auto typeface = std::make_shared<Typeface>(copy);
    // Moving the vector keeps its buffer where it is, so the face's pointer into it holds. The
    // library is declared after ownFile and so goes first, while the bytes still exist.
    typeface->ownFile = std::move(copy);
    return typeface;
}

Typeface::Typeface(std::span<const std::uint8_t> lastingFile) : library(nullptr, FT_Done_FreeType) {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("the font library does not start");
    // Owned before the face is opened, so that the throw below still frees the library.
    library.reset(made);
    const bool opened = FT_New_Memory_Face(made, lastingFile.data(), FT_Long(lastingFile.size()), 0, &face) == 0;
    // Ems divides by units_per_EM, so a zero must not get past here.
    if (!opened || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw std::runtime_error("not a scalable font");
}

// With nine advances of 0.5 and one of 0.4 the mean is 0.49; a widest ink of 0.46 needs 0.51,
// which wins. A figure with that ink and a bearing of 0.02 then gets a lead of 0.05 / 2 - 0.02 =
// 0.005.
void Typeface::EvenFigures() {
    struct Figure {
        unsigned glyph;
        float advance, bearing, ink;
    };
    std::vector<Figure> figures;
    for (char32_t character = U'0'; character <= U'9'; ++character) {
        const unsigned glyph = GlyphOf(character);
        // Glyph 0 stands for a missing character, and its box must not count towards the width.
        if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) continue;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        figures.push_back({glyph, OwnAdvance(glyph), Ems(metrics.horiBearingX), Ems(metrics.width)});
    }
    // Without figures the mean would divide by zero; the leads stay empty and Advance keeps to the
    // font's own widths.
    if (figures.empty()) return;
    float advances = 0, widestInk = 0;
    for (const Figure& figure : figures) {
        advances += figure.advance;
        widestInk = std::max(widestInk, figure.ink);
    }
    figureWidth = std::max(advances / float(figures.size()), widestInk + kLeastFigureGap);
    for (const Figure& figure : figures) figureLeads[figure.glyph] = (figureWidth - figure.ink) / 2 - figure.bearing;
}

unsigned Typeface::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

float Typeface::Advance(unsigned glyph) const { return figureLeads.contains(glyph) ? figureWidth : OwnAdvance(glyph); }

float Typeface::OwnAdvance(unsigned glyph) const {
    FT_Fixed advance = 0;
    // Without scaling the advance comes in font units, as Ems expects, and not in 16.16 pixels.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return Ems(advance);
}

float Typeface::Lead(unsigned glyph) const {
    const auto figure = figureLeads.find(glyph);
    return figure == figureLeads.end() ? 0 : figure->second;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return Ems(kerning.x);
}

float Typeface::ascent() const { return Ems(face->ascender); }

// FreeType counts the descender upwards, so -200 in a font of 1000 units becomes 0.2.
float Typeface::descent() const { return Ems(-face->descender); }

float Typeface::lineHeight() const { return Ems(face->height); }

float Typeface::Ems(long fontUnits) const { return float(fontUnits) / face->units_per_EM; }

Typeface::Picture Typeface::Rasterize(const Shape& shape) const {
    OwnedGlyph owned;
    // A width of 0 means the same as the height. The glyph is copied out of the face's slot so
    // that it can be grown and converted, and embedded bitmaps are refused because the stroker
    // needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, shape.pixelSize) != 0 ||
        FT_Load_Glyph(face, shape.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &owned.glyph) != 0) {
        return {};
    }
    if (shape.outlineQuarters > 0) Grow(library.get(), owned.glyph, shape.outlineQuarters);
    // Checked after growing, which enlarges the glyph, and before rendering, which takes memory
    // for its pixels.
    if (IsTooLarge(owned.glyph) || FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0)
        return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(owned.glyph);
    const int lead = int(std::lround(Lead(shape.glyph) * float(shape.pixelSize)));
    // The top is counted up from the baseline: a top of 30 with 38 rows puts the bottom at -8.
    return {Whiten(drawn.bitmap), drawn.left + lead, drawn.top - int(drawn.bitmap.rows)};
}

}  // namespace engine
