/*
 * Turns screen points into strokes on the canvas and keeps the line's scale and colour in step
 * with the chosen brush. A point passes through the camera and then Accepts; Tap runs a whole
 * stroke in one call, while BeginStroke sets `following` and OnUpdate carries the stroke on until
 * the finger lifts. At the start and on each move the brush step comes before the canvas step. The
 * brush steps change the shared `lineConfig`, and EndBrush puts its scale back for the two brushes
 * that alter it.
 */
#include "games/colouring/paint/ScreenCameraController.h"

#include <cmath>

#include "games/colouring/paint/PageGeometry.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/painting/AquaBlush.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointers.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr std::string_view kFingerPaint = "FingerPaint Tool";
constexpr std::string_view kSpread = "Spread Tool";
constexpr std::string_view kPlasma = "Plasma Tool";
// Divides the main line's scale: a line of scale 3.4 gets a second line of scale 2.
constexpr float kPlasmaThinning = 1.7f;
constexpr float kFingerPaintGain = 0.01f;
constexpr float kFingerPaintLoss = 0.03f;
constexpr float kSpreadLossPerSecond = 0.3f;
constexpr float kSpreadNarrowest = 0.1f;
// Stands for "no pool". It lies so far off that, with a `wiggle` of 50, no point on a page of
// ordinary size counts as near it.
constexpr Vec3 kNoPool{-10000, -10000, -10000};

/// The first finger, or the mouse standing in for it.
std::optional<Touch> FirstFinger() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == 0) return touch;
    }
    return std::nullopt;
}

}  // namespace

void ScreenCameraController::Describe(Type<ScreenCameraController>& type) {
    type.Field("canvas", &ScreenCameraController::canvas)
        .Field("camera", &ScreenCameraController::camera)
        .Field("lineConfig", &ScreenCameraController::lineConfig)
        .Field("aquaBlush", &ScreenCameraController::aquaBlush)
        .Field("overLine", &ScreenCameraController::overLine)
        .Field("drawingDisabled", &ScreenCameraController::drawingDisabled)
        .Field("wiggle", &ScreenCameraController::wiggle)
        .Method("SaveCanvas", &ScreenCameraController::SaveCanvas);
}

bool ScreenCameraController::Accepts(Vec2 screen, Vec2 world) const {
    if (!camera || !canvas || !canvas->IsOpen()) return false;
    if (!camera->pixelRect().Contains(screen)) return false;
    // Refuses a touch only when the object hit belongs to a UI canvas; a hit on another scene
    // object does not block painting.
    if (const Ref<SceneObject> hit = Pointers::ObjectAt(screen); hit && Canvas::Of(*hit)) return false;
    return !isOutsideDrawingArea(world);
}

bool ScreenCameraController::BeginStroke(Vec2 screen) {
    if (drawingDisabled || !camera) return false;
    const Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    if (!Accepts(screen, {world.x, world.y})) return false;
    // In pattern mode a stroke may not start on the black outline. isOutline also answers true
    // when there is no outline texture, so pattern mode then refuses the point.
    if (aquaBlush && aquaBlush->patternBlush && isOutline({world.x, world.y})) return false;
    StartStroke({world.x, world.y});
    following = true;
    return true;
}

bool ScreenCameraController::Tap(Vec2 screen) {
    if (!camera) return false;
    const Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    if (!Accepts(screen, {world.x, world.y})) return false;
    if (aquaBlush && aquaBlush->patternBlush && isOutline({world.x, world.y})) return false;
    // The colour must be taken before StartStroke, so that the dab is already painted in it.
    // Outside pattern mode the call changes nothing.
    if (aquaBlush) aquaBlush->GetColorFromTexture(world.x, world.y);
    StartStroke({world.x, world.y});
    FinishStroke();
    return true;
}

// Needs a canvas, which the callers have checked through Accepts. BeginBrush goes first because it
// may set the scale or colour that the stroke starts with.
void ScreenCameraController::StartStroke(Vec2 world) {
    firstPointPixel = world;
    const Vec3 point{world.x, world.y, 0};
    BeginBrush(point);
    canvas->BeginStroke(world);
    previousPosition = overPosition = world;
}

void ScreenCameraController::FollowFinger(Vec2 world) {
    // A resting finger adds nothing, so the brush gains and losses in ContinueBrush count moves,
    // not frames.
    if (world == previousPosition) return;
    // The second line trails by one step. Starting at A and moving to B, then C, the first move
    // covers A to A, the second A to B, and FinishStroke adds B to C.
    if (BrushName() == kPlasma && overLine && lineConfig) {
        overLine->scale = lineConfig->scale / kPlasmaThinning;
        canvas->OverSegment(*overLine, overPosition, previousPosition);
        overPosition = previousPosition;
    }
    ContinueBrush({world.x, world.y, 0});
    canvas->ContinueStroke(world);
    previousPosition = world;
}

void ScreenCameraController::FinishStroke() {
    if (BrushName() == kPlasma && overLine && canvas) canvas->OverSegment(*overLine, overPosition, previousPosition);
    EndBrush();
    canvas->EndStroke();
    // Baking waits until the canvas has ended the stroke, so that the whole stroke is in.
    if (aquaBlush && aquaBlush->shaderBlush) aquaBlush->Bake();
}

void ScreenCameraController::OnUpdate() {
    if (!following) return;
    const std::optional<Touch> finger = FirstFinger();
    // The frame in which the finger lifts still passes its last position on before the stroke is
    // finished below.
    if (finger && camera && canvas) {
        const Vec3 world = camera->ScreenToWorldPoint({finger->position.x, finger->position.y, 0});
        FollowFinger({world.x, world.y});
    }
    if (!finger || finger->IsLifted() || !canvas) {
        following = false;
        if (canvas) FinishStroke();
    }
}

void ScreenCameraController::SaveCanvas() {
    if (canvas) canvas->Save();
}

// Without a config or a brush the result matches none of the named tools, and the line keeps its
// scale and colour.
std::string ScreenCameraController::BrushName() const {
    return lineConfig && lineConfig->brush ? lineConfig->brush->name() : std::string();
}

// Tests a box, not a circle, and its edges count as inside. With a tolerance of 50 on each axis,
// an offset of (50, 50) is near although it is about 71 long, and (51, 0) is not.
bool ScreenCameraController::IsNear(Vec3 source, Vec3 current, Vec3 tolerance) {
    return std::abs(source.x - current.x) <= tolerance.x && std::abs(source.y - current.y) <= tolerance.y &&
           std::abs(source.z - current.z) <= tolerance.z;
}

// Returns kNoPool when there are no pools. Of two pools equally far away the earlier one wins,
// because the comparison is strict.
Vec3 ScreenCameraController::ClosestPour(Vec3 position) const {
    Vec3 best = kNoPool;
    for (const auto& [pool, amount] : paintPools) {
        if ((pool - position).Length() < (best - position).Length()) best = pool;
    }
    return best;
}

void ScreenCameraController::BeginBrush(Vec3 point) {
    if (!lineConfig) return;
    const std::string name = BrushName();
    if (name == kFingerPaint) {
        sourcePour = ClosestPour(point);
        // A start within reach of a pool draws from it: with a pool at (0, 0) and a `wiggle` of
        // 50, (30, -40) reuses it, while (60, 0) opens a new pool there, holding the present
        // scale.
        if (IsNear(sourcePour, point, wiggle)) {
            for (const auto& [pool, amount] : paintPools) {
                // Exact comparison works here because `sourcePour` was copied from the list.
                if (pool == sourcePour) lineConfig->scale = amount;
            }
            return;
        }
        paintPools.emplace_back(point, lineConfig->scale);
        sourcePour = point;
        savedScale = lineConfig->scale;
    } else if (name == kSpread) {
        savedScale = lineConfig->scale;
        // In either water mode the line's colour is left as it is.
        if (!aquaBlush || (!aquaBlush->patternBlush && !aquaBlush->shaderBlush)) SampleTexture({point.x, point.y});
        sourcePour = point;
    }
}

void ScreenCameraController::ContinueBrush(Vec3 point) {
    if (!lineConfig) return;
    const std::string name = BrushName();
    if (name == kFingerPaint) {
        if (!IsNear(sourcePour, point, wiggle)) {
            // Away from its pool the brush loses 0.03 a move and stops at 0, so a scale of 0.3
            // lasts about ten moves.
            lineConfig->scale = std::max(0.f, lineConfig->scale - kFingerPaintLoss);
            return;
        }
        lineConfig->scale += kFingerPaintGain;
        for (auto& [pool, amount] : paintPools) {
            // The pool grows only once the brush holds more than it: at 1.0 each, one move inside
            // the box brings both to 1.01.
            if (pool == sourcePour && lineConfig->scale > amount) amount += kFingerPaintGain;
        }
    } else if (name == kSpread && !IsNear(sourcePour, point, wiggle)) {
        // Narrowing goes by time but only in frames where the finger moved: from 1.0 to the floor
        // of 0.1 takes three seconds of movement.
        lineConfig->scale = std::max(kSpreadNarrowest, lineConfig->scale - kSpreadLossPerSecond * Time::Delta());
    }
}

void ScreenCameraController::EndBrush() {
    const std::string name = BrushName();
    if (lineConfig && (name == kFingerPaint || name == kSpread)) lineConfig->scale = savedScale;
}

// The stroke's first point is painted as soon as it begins, on the processor: the colour is read before it, so that
// what the brush takes up is the painting under its start and not its own first dab.
void ScreenCameraController::SampleTexture(Vec2 point) {
    if (!canvas || !canvas->IsOpen() || !lineConfig) return;
    const Bitmap& painting = canvas->backLayer();
    const Vec2 pixel = canvas->ToPixel(point);
    // Off the painting there is nothing to read, so the line keeps its colour.
    if (!painting.Contains(static_cast<int>(pixel.x), static_cast<int>(pixel.y))) return;
    const Color32 under = painting.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    lineConfig->color = {under.r / 255.f, under.g / 255.f, under.b / 255.f, under.a / 255.f};
}

bool ScreenCameraController::isOutsideDrawingArea(Vec2 point) const {
    const Ref<Texture> outline = canvas ? canvas->outlineTexture() : nullptr;
    // The outline texture sets the page size when there is one; otherwise the canvas's render size
    // does.
    const Vec2 size = outline ? outline->size() : canvas ? canvas->renderSize() : Vec2{};
    return IsOutside(point, static_cast<int>(size.x), static_cast<int>(size.y));
}

bool ScreenCameraController::isOutline(Vec2 point) const {
    const Ref<Texture> outline = canvas ? canvas->outlineTexture() : nullptr;
    // This test must come before the lookup below, which dereferences the pixel index and so needs
    // a point inside the page.
    if (!outline || isOutsideDrawingArea(point)) return true;
    const Color32 pixel = outline->bitmap().pixels()[*PixelIndex(point, outline->width(), outline->height())];
    // Only fully opaque pure black counts; a dark grey edge pixel such as (1, 1, 1, 255) does not.
    return pixel == Color32{0, 0, 0, 255};
}

}  // namespace VelmoraColoring
