#pragma once

#include <string>
#include <vector>

#include "games/colouring/paint/PaintHistory.h"
#include "games/colouring/paint/Painting.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class AssetBundleColoringPageConfig;

namespace VelmoraColoring {

class LineConfig;

/// Which layer strokes go into: the painting itself, or the mask through which the page's colour picture shows.
enum class CanvasTarget { Back, Mask };

/// The page being painted. One world unit is one page pixel, with the origin at the page's centre. Three layers lie
/// on each other: the painting (the back layer), the page's colour picture where the mask lets it through, and the
/// outline on top. The mask is no layer of its own: strokes into it lay the colour picture's own pixels into the
/// revealed layer. Every stroke and tap first keeps the layers as they were, so that `Undo` restores them exactly.
///
///     canvas.BeginStroke(point);   // then ContinueStroke for each place of the finger, and EndStroke
///     canvas.Tap(point);           // a one-point stroke: a fill with a fill brush
///     canvas.Undo();
class PaintCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<PaintCanvas>& type);

    /// Shows the page, starting from the working image when there is one of the page's size.
    void Open(AssetBundleColoringPageConfig& page, const std::string& workingImage);
    bool IsOpen() const { return back != nullptr; }

    /// Absent: strokes are not kept to regions.
    engine::Ref<engine::Texture> regionTexture() const { return regions; }
    void SetRegionTexture(engine::Ref<engine::Texture> texture) { regions = std::move(texture); }
    engine::Ref<engine::Texture> colorTexture() const { return colors; }
    engine::Ref<engine::Texture> outlineTexture() const { return outline; }
    engine::Vec2 renderSize() const { return {float(width), float(height)}; }
    CanvasTarget target() const { return drawTarget; }
    void SetTarget(CanvasTarget value) { drawTarget = value; }
    /// Empties the current target: the mask, or the painting to its background colour.
    void ClearTarget();

    void BeginStroke(engine::Vec2 point);
    void ContinueStroke(engine::Vec2 point);
    void EndStroke();
    /// A second line along the stroke in progress, kept to the same region: the plasma brush's thinner core.
    void OverSegment(const LineConfig& line, engine::Vec2 from, engine::Vec2 to);
    bool IsStroking() const { return stroking; }
    void Tap(engine::Vec2 point);
    /// False when there is nothing left to undo.
    bool Undo();
    int UndoDepth() const { return history.size(); }
    /// The bytes that the undo keeps.
    std::size_t UndoBytes() const { return history.heldBytes(); }
    /// Lays the revealed colour into the painting, and empties the mask.
    void Bake();
    void Save();

    const engine::Bitmap& backLayer() const;
    /// The page pixel of a world point; it may lie outside the page.
    engine::Vec2 ToPixel(engine::Vec2 point) const;
    const std::string& saveFilePath() const { return workingFile; }

    engine::Ref<LineConfig> lineConfig;
    engine::Ref<engine::SpriteRenderer> backRenderer;
    engine::Ref<engine::SpriteRenderer> revealRenderer;
    engine::Ref<engine::SpriteRenderer> outlineRenderer;
    engine::Color defaultBackgroundColor = engine::Color::White;
    float brushRadius = 100;  ///< Page pixels of a line at scale 1.
    /// Page pixels across a stamp. Stamps keep one size: the sizes are out of reach while stamping, and the line's
    /// size is then whatever the brush or the eraser left, down to nothing after the eraser's region size.
    float stampWidth = 320;
    int historySize = 12;

private:
    void OnDestroy() override { Close(); }
    /// Frees the layers that this canvas made, and their sprites.
    void Close();
    void Remember();
    Ink MakeInk();
    engine::Bitmap& Layer();
    void Paint(engine::Vec2 from, engine::Vec2 to, bool first);
    /// The page's colour picture, when it has one of the page's size.
    const engine::Bitmap* ColourPicture() const;
    void Show(engine::SpriteRenderer* renderer, engine::Texture& texture);

    engine::Ref<engine::Texture> back;
    engine::Ref<engine::Texture> reveal;
    engine::Ref<engine::Texture> regions;
    engine::Ref<engine::Texture> colors;
    engine::Ref<engine::Texture> outline;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    PaintHistory history;
    std::string workingFile;
    int width = 0;
    int height = 0;
    CanvasTarget drawTarget = CanvasTarget::Back;
    bool stroking = false;
    Clip strokeClip;
    engine::Vec2 lastPixel;
};

}  // namespace VelmoraColoring
