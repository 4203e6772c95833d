#pragma once

#include <memory>
#include <tuple>

#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvent.h"

// The two walks over what a canvas shows, which must agree. Both do nothing for a nested canvas that does not override
// its sorting: that one is walked as a part of the canvas above it.
namespace engine {

class Graphic;

void DrawCanvas(const Canvas& canvas, Painter& painter);

/// On an overlay, the last graphic that paints over the whole screen, opaque: a plain box of one colour or of two
/// that blend. All that is drawn before it is hidden. None if there is no such graphic.
const Graphic* ScreenCoverOf(const Canvas& canvas);

/// The largest rectangle of the screen's pixels that one graphic of a canvas drawn on the screen paints opaque: a plain
/// box, or the opaque middle of a simple picture, square on the screen, where nothing masks, clips or fades it. None
/// for a world canvas.
std::optional<Rect> HiddenScreenAreaOf(const Canvas& canvas);

/// Appends the graphics under a screen point, in drawing order. Where a window on the canvas is under the point, the
/// hits of the world that it shows follow it, as drawn over it. A canvas that its camera draws into a texture is hit
/// only so, through its window.
void AddCanvasHits(const Canvas& canvas, Vec2 screen, std::vector<PointerHit>& hits);

/// The order in which hits were drawn: greater is drawn later. A hit seen through a window is drawn with it.
std::tuple<float, int, int, float> DrawingRank(const PointerHit& hit);

/// Whether the object is under a canvas, and every canvas above it is enabled.
bool IsOnEnabledCanvas(const SceneObject& object);

/// While one lives, the search for hits reads what lies on each object (its canvas, group, masks and graphic) once,
/// and not again at every point: for a caller that tries many points of a screen that does not change in the
/// meantime, so that each point costs a walk of the tree and not the reading of every component on it. Main thread
/// only; an inner one serves until it ends.
class HitSearchMemo {
public:
    HitSearchMemo();
    ~HitSearchMemo();
    HitSearchMemo(const HitSearchMemo&) = delete;
    HitSearchMemo& operator=(const HitSearchMemo&) = delete;

    struct Table;

private:
    std::unique_ptr<Table> table;
    Table* outer;
};

}  // namespace engine
