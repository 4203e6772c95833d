/*
 * Moves the sparkle particles along with the first touch and links the water tool to the canvas.
 * DrawingSparkle checks the touches on each update, while AquaBlush acts when called and switches
 * the sparkles through `effect`. The flags `patternBlush` and `shaderBlush` start off and decide
 * whether a tap may read the colour picture.
 */
#include "games/colouring/painting/AquaBlush.h"

#include "container/Debug.h"
#include "games/colouring/paint/Brush.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "platform/input/Input.h"

namespace VelmoraColoring {

using namespace engine;

void DrawingSparkle::Describe(Type<DrawingSparkle>& type) {
    type.Field("sparkleOn", &DrawingSparkle::sparkleOn)
        .Field("cam", &DrawingSparkle::cam)
        .Method("StopSparkles", &DrawingSparkle::StopSparkles)
        .Method("Burst", &DrawingSparkle::Burst);
}

void DrawingSparkle::OnStart() {
    // The systems are gathered once, inactive ones included; those added later are not driven.
    particleEffects = object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void DrawingSparkle::StopSparkles() {
    for (const Ref<ParticleSystem>& system : particleEffects) {
        if (system) system->Stop();
    }
}

void DrawingSparkle::Burst() {
    for (const Ref<ParticleSystem>& system : particleEffects) {
        if (system) system->Play();
    }
}

void DrawingSparkle::OnUpdate() {
    if (!sparkleOn || particleEffects.empty() || !particleEffects.front()) return;
    // The first system speaks for them all, so Burst and Stop are called on a change and not on
    // each frame.
    const bool playing = particleEffects.front()->IsPlaying();
    if (Input::TouchCount() == 0) {
        if (playing) StopSparkles();
        return;
    }
    if (cam) {
        const Vec2 finger = Input::GetTouch(0).position;
        const Vec3 world = cam->ScreenToWorldPoint({finger.x, finger.y, 0});
        transform().SetPosition({world.x, world.y, 0});
    }
    if (!playing) Burst();
}

void AquaBlush::Describe(Type<AquaBlush>& type) {
    type.Field("canvasController", &AquaBlush::canvasController)
        .Field("lineConfig", &AquaBlush::lineConfig)
        .Field("effect", &AquaBlush::effect)
        .Field("origRegionState", &AquaBlush::origRegionState)
        .Method("ToggleSparkle", &AquaBlush::ToggleSparkle)
        .Method("Bake", &AquaBlush::Bake);
}

void AquaBlush::OnStart() {
    patternBlush = shaderBlush = false;
    if (!canvasController) return;
    colortexture = canvasController->colorTexture();
    // The mask is the target only while it is cleared. Setting the back layer again keeps later
    // drawing out of the mask.
    canvasController->SetTarget(CanvasTarget::Mask);
    canvasController->ClearTarget();
    canvasController->SetTarget(CanvasTarget::Back);
}

void AquaBlush::ToggleSparkle(bool state) {
    if (!effect) return;
    effect->sparkleOn = state;
    // The stop is needed here because DrawingSparkle's update returns at once when `sparkleOn` is
    // false.
    if (!state) effect->StopSparkles();
}

void AquaBlush::Bake() {
    Debug::Log("baking...");
    if (canvasController) canvasController->Bake();
}

void AquaBlush::GetColorFromTexture(float x, float y) {
    if (!patternBlush || shaderBlush || !colortexture || !lineConfig) return;
    // World points count from the picture's centre and pixels from its corner: with a width of
    // 800, x = -400 gives column 0 and x = 0 gives column 400.
    const int column = static_cast<int>(x + static_cast<float>(colortexture->width() / 2));
    const int row = static_cast<int>(y + static_cast<float>(colortexture->height() / 2));
    const Color32 pixel = colortexture->bitmap().GetPixel(column, row);
    lineConfig->color = {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

}  // namespace VelmoraColoring
