#pragma once

#include <map>

#include "platform/core/Service.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/render/internal/Typeface.h"

namespace engine {

/// The default typefaces, and the atlas into which the glyphs of all fonts are drawn as they are needed.
class FontLibrary final : public Service {
public:
    struct Choice {
        std::shared_ptr<Typeface> face;
        unsigned glyph = 0;
    };
    struct Tile {
        Ref<Texture> page;  ///< Absent for a blank glyph.
        Rect uv;
        Rect pixels;  ///< Around the pen.
    };

    FontLibrary();

    Font& DefaultFont();
    std::shared_ptr<Typeface> FaceOf(Ref<Font> font) const;
    /// The first of the font, the default font and the fallback that has the character.
    Choice Choose(Ref<Font> font, char32_t character) const;
    /// Good until the frame ends.
    const Tile& TileOf(const std::shared_ptr<Typeface>& face, const Typeface::Shape& shape);

    void OnPhase(Phase phase) override;
    void CleanUp() override;

private:
    Tile Place(const Typeface::Picture& picture);
    void EmptyAtlas();

    std::shared_ptr<Typeface> defaultFace;
    std::shared_ptr<Typeface> fallbackFace;
    Ref<Font> defaultFont;

    std::map<std::pair<std::shared_ptr<Typeface>, Typeface::Shape>, Tile> tiles;
    std::vector<std::unique_ptr<Texture>> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace engine
