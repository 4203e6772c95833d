#pragma once

#include <vector>

#include "games/colouring/paint/Brush.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace VelmoraColoring {

class AquaBlush;
class PaintCanvas;

/// Turns a finger on the screen into strokes on the canvas, through the canvas camera. A begun stroke follows the
/// first finger until it lifts. While `drawingDisabled` nothing begins.
///
/// It also carries the brushes that behave by name: "FingerPaint Tool" runs dry as the finger travels and is
/// refilled where the stroke began, "Spread Tool" takes the colour under its start and narrows as it spreads, and
/// "Plasma Tool" draws a thinner second line one step behind the first.
class ScreenCameraController final : public engine::Component {
public:
    static void Describe(engine::Type<ScreenCameraController>& type);

    /// Each returns false when the point is refused: off the camera, on a control, or outside the page.
    bool BeginStroke(engine::Vec2 screen);
    bool Tap(engine::Vec2 screen);
    void SaveCanvas();

    bool isOutline(engine::Vec2 point) const;
    bool isOutsideDrawingArea(engine::Vec2 point) const;
    static bool IsNear(engine::Vec3 source, engine::Vec3 current, engine::Vec3 tolerance);
    engine::Vec3 ClosestPour(engine::Vec3 position) const;

    engine::Ref<PaintCanvas> canvas;
    engine::Ref<engine::Camera> camera;
    engine::Ref<LineConfig> lineConfig;
    engine::Ref<AquaBlush> aquaBlush;
    engine::Ref<LineConfig> overLine;  ///< The plasma brush's second line.
    bool drawingDisabled = true;
    /// Where the last stroke or tap began, in page units from the page's centre.
    engine::Vec2 firstPointPixel;
    engine::Vec3 wiggle{50, 50, 50};
    std::vector<std::pair<engine::Vec3, float>> paintPools;  ///< Finger-paint pools: place and paint amount.

private:
    void OnUpdate() override;
    bool Accepts(engine::Vec2 screen, engine::Vec2 world) const;
    void StartStroke(engine::Vec2 world);
    void FollowFinger(engine::Vec2 world);
    void FinishStroke();
    std::string BrushName() const;
    void BeginBrush(engine::Vec3 point);
    void ContinueBrush(engine::Vec3 point);
    void EndBrush();
    void SampleTexture(engine::Vec2 point);

    bool following = false;
    engine::Vec3 sourcePour;
    float savedScale = 0;
    engine::Vec2 previousPosition;
    engine::Vec2 overPosition;  ///< Where the plasma brush's second line has reached: one step behind.
};

}  // namespace VelmoraColoring
