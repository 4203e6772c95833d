#pragma once

#include <vector>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace VelmoraColoring {

class LineConfig;
class PaintCanvas;

/// Sparkles that follow the first finger while the water tool is on.
class DrawingSparkle final : public engine::Component {
public:
    static void Describe(engine::Type<DrawingSparkle>& type);
    void StopSparkles();
    void Burst();

    std::vector<engine::Ref<engine::ParticleSystem>> particleEffects;
    bool sparkleOn = false;
    engine::Ref<engine::Camera> cam;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// The water tool: strokes go into the canvas's mask, through which the page's colour picture shows, or take their
/// colour from that picture where the child taps.
class AquaBlush final : public engine::Component {
public:
    static void Describe(engine::Type<AquaBlush>& type);

    void ToggleSparkle(bool state);
    void Bake();
    /// Takes the line colour from the colour picture at a world point, in pattern mode only.
    void GetColorFromTexture(float x, float y);

    engine::Ref<PaintCanvas> canvasController;
    engine::Ref<LineConfig> lineConfig;
    engine::Ref<engine::Texture> colortexture;
    engine::Ref<DrawingSparkle> effect;
    bool origRegionState = false;
    bool patternBlush = false;
    bool shaderBlush = false;

private:
    void OnStart() override;
};

}  // namespace VelmoraColoring
