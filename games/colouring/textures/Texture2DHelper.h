#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "platform/ui/Image.h"

namespace VelmoraColoring {

/// Rescales pictures on the graphics device: one draw into a render target that is kept while the size stays the
/// same, and one read-back.
struct TextureScaler {
    static void scale(engine::Texture& tex, int width, int height, engine::TextureFilter mode);
    static engine::Ref<engine::Texture> scaled(const engine::Texture& src, int width, int height,
                                               engine::TextureFilter mode);
};

/// Fitting, cropping and combining of pictures held in memory. All but `Rotate` change the texture itself.
/// Pixels run row by row from the bottom row.
struct Texture2DHelper {
    static void Scale(engine::Texture& texture, int width, int height);
    /// Fits inside `size`.
    static void ScaleToFit(engine::Texture& tex, engine::Vec2 size);
    /// Covers `size`.
    static void ScaleToFill(engine::Texture& tex, engine::Vec2 size);
    static void ScaleToFitWidth(engine::Texture& tex, float width);
    static void ScaleToFitHeight(engine::Texture& tex, float height);
    static void ScaleByPercentage(engine::Texture& texture, float percentage);
    /// A block that runs past the right or top edge is cut there.
    static void Crop(engine::Texture& texture, int startX, int startY, int width, int height);
    /// Covers `size`, then keeps its middle.
    static void ScaleToFillAndCrop(engine::Texture& tex, engine::Vec2 size);
    /// Covers `size`, then keeps exactly `size` from its middle.
    static void ScaleAndCropToFit(engine::Texture& tex, engine::Vec2 size);
    static void Flip(engine::Texture& texture, bool x, bool y);
    /// Blends `src` onto the top-left corner of `dest`.
    static void Overlay(const engine::Texture& src, engine::Texture& dest);
    /// Blends `src` onto `dest` with its origin at the rectangle's corner, cut to `dest`.
    static void OverlayByPos(const engine::Texture& src, engine::Texture& dest, engine::Rect placement, bool keepAlpha);
    static void Add(const engine::Texture& src, engine::Texture& dest);
    /// A copy turned by `angle` degrees about its middle; what falls outside is clear.
    static engine::Ref<engine::Texture> Rotate(const engine::Texture& tex, float angle);
};

/// The authoring tool that turns a line drawing into a region map: each enclosed white area gets a colour of its
/// own, counting (1, 1, 0), (5, 1, 0) and on, and then the black lines take the colours of the areas beside them.
inline constexpr std::string_view kRegionsFolder = "Regions";

class FloodFill final : public engine::Component, public engine::Single<FloodFill> {
public:
    static void Describe(engine::Type<FloodFill>& type);
    /// The region maps it writes, under `regionsFolder` of the data folder.
    static void DeclareStoredRecords();

    void FillButtonPressed();
    void CleanButtonPressed();
    /// A span fill of exact white from `clickPoint`, through four neighbours.
    void Fill(engine::Vec2 clickPoint, engine::Color32 newColor);
    void SaveTexture2DToFile(const engine::Texture& tex, const std::string& filename);

    engine::Ref<engine::Image> image;
    std::string fileName;
    std::string regionsFolder{kRegionsFolder};
    engine::Ref<engine::Texture> tex;
    int filledColorTotal = 0;
    int unchanged = 0;
    int fillCount = 0;

private:
    void OnStart() override;
    void FillWithNeighborColor(int i);
    int ReverseColorLookup(int x, int y) const { return x + y * width; }

    std::vector<bool> filledColors;
    std::vector<engine::Color32> colors;
    std::vector<engine::Color32> sampleColors;
    int width = 0;
    int height = 0;
};

}  // namespace VelmoraColoring
