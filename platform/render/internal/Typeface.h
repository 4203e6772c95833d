#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// One font file. Measures are in ems and unhinted, so that a layout is the same at every scale.
class Typeface {
public:
    struct Shape {
        unsigned glyph = 0;
        int pixelSize = 0;
        int outlineQuarters = 0;  ///< How far the shape is grown all round, in quarter pixels.

        auto operator<=>(const Shape&) const = default;
    };
    struct Picture {
        Bitmap bitmap;  ///< White, with the coverage as alpha.
        int left = 0;   ///< From the pen on the baseline to the bitmap's bottom-left corner.
        int bottom = 0;
    };

    /// Both throw std::runtime_error for a file that is not a scalable font.
    static std::shared_ptr<Typeface> FromCopyOf(std::span<const std::uint8_t> file);
    explicit Typeface(std::span<const std::uint8_t> lastingFile);

    /// Gives the figures 0 to 9 one width, each drawn in the middle of it, so that a number keeps its width and its
    /// place as it counts: the mean of their own widths, or more where the widest would come too near its neighbour.
    /// For before the face is first measured.
    void EvenFigures();

    /// 0 when the font lacks the character.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    float ascent() const;
    float descent() const;  ///< Positive.
    float lineHeight() const;

    /// Empty for a glyph that is blank, damaged or absurdly large.
    Picture Rasterize(const Shape& shape) const;

private:
    float Ems(long fontUnits) const;
    float OwnAdvance(unsigned glyph) const;
    /// Ems from the pen to where the glyph's own metrics begin: 0 but for a figure made even.
    float Lead(unsigned glyph) const;

    std::vector<std::uint8_t> ownFile;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    FT_FaceRec_* face = nullptr;  ///< Belongs to the library.
    std::map<unsigned, float> figureLeads;
    float figureWidth = 0;  ///< In ems, of every figure in `figureLeads`.
};

}  // namespace engine
