/*
 * Picks a typeface for each character and keeps drawn glyphs in texture pages. A caller asks
 * Choose for a face and a glyph, then TileOf for the glyph's place, which rasterizes a shape at
 * its first use and packs it through Place. The tiles point into the pages, so EmptyAtlas drops
 * both together.
 */
#include "platform/render/internal/FontLibrary.h"

#include "platform/render/internal/EmbeddedFonts.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 6;
/// Clear pixels around each glyph, for its edge to fade into.
constexpr int kMargin = 1;
constexpr Color32 kClearWhite{255, 255, 255, 0};

}  // namespace

FontLibrary::FontLibrary()
    : defaultFace(std::make_shared<Typeface>(DefaultFontFile())),
      fallbackFace(std::make_shared<Typeface>(FallbackFontFile())) {
    // The default font's own figures differ in width ("4" is wide); a clock or a score set in it would jitter.
    defaultFace->EvenFigures();
}

Font& FontLibrary::DefaultFont() {
    if (!defaultFont) {
        defaultFont = MakeAsset<Font>();
        defaultFont->SetName("Default");
    }
    return *defaultFont;
}

std::shared_ptr<Typeface> FontLibrary::FaceOf(Ref<Font> font) const {
    return font && font->face ? font->face : defaultFace;
}

FontLibrary::Choice FontLibrary::Choose(Ref<Font> font, char32_t character) const {
    // Glyph 0 means that a face lacks the character, so the search goes on; the fallback's answer
    // is taken even when it is 0.
    for (const std::shared_ptr<Typeface>& face : {FaceOf(font), defaultFace}) {
        if (const unsigned glyph = face->GlyphOf(character)) return {face, glyph};
    }
    return {fallbackFace, fallbackFace->GlyphOf(character)};
}

const FontLibrary::Tile& FontLibrary::TileOf(const std::shared_ptr<Typeface>& face, const Typeface::Shape& shape) {
    const auto [tile, isNew] = tiles.try_emplace({face, shape});
    if (isNew) tile->second = Place(face->Rasterize(shape));
    return tile->second;
}

FontLibrary::Tile FontLibrary::Place(const Typeface::Picture& picture) {
    if (picture.bitmap.pixels().empty()) return {};
    const int width = picture.bitmap.width() + 2 * kMargin;
    const int height = picture.bitmap.height() + 2 * kMargin;
    // Glyphs fill shelves from left to right: a bitmap 10 wide needs 12, so at shelfX 1015 it
    // passes 1024 and opens a shelf below the tallest tile of this one.
    if (shelfX + width > kPageSide) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    // This also resets the shelf after EmptyAtlas, which leaves the old position standing.
    if (pages.empty() || shelfY + height > kPageSide) {
        pages.push_back(std::make_unique<Texture>());
        pages.back()->SetBitmap(Bitmap(kPageSide, kPageSide, kClearWhite));
        shelfX = shelfY = shelfHeight = 0;
    }

    pages.back()->Paste(picture.bitmap, shelfX + kMargin, shelfY + kMargin);
    const Vec2 corner{float(shelfX), float(shelfY)};
    const Vec2 size{float(width), float(height)};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    // The quad grows by the margin as the tile does, so the glyph itself keeps its size and place.
    return {pages.back().get(),
            Rect::MinMax(corner / kPageSide, (corner + size) / kPageSide),
            {float(picture.left - kMargin), float(picture.bottom - kMargin), size.x, size.y}};
}

void FontLibrary::OnPhase(Phase phase) {
    // Text that grows and shrinks leaves sizes behind that are never drawn again.
    if (phase == Phase::FrameEnds && pages.size() > kMaxPages) EmptyAtlas();
}

void FontLibrary::CleanUp() { EmptyAtlas(); }

void FontLibrary::EmptyAtlas() {
    tiles.clear();
    pages.clear();
}

}  // namespace engine
