/*
 * Runs the wipe in two halves of `wipeHalfSeconds` each, IN while the canvas is being covered and
 * OUT while it clears. `Play` restarts the first half; from then on `OnUpdate` moves the timer,
 * calls back at the midpoint and at the end, and hands the progress to the shader. `Initialize`
 * has to come first, as `ShowProgress` shows nothing without a material, though the callbacks
 * would still come.
 */
#include "frameworks/stagekit/screens/ScreenTransitionBase.h"

#include "container/Debug.h"
#include "frameworks/stagekit/Profile.h"
#include "frameworks/stagekit/screens/ScreenBase.h"
#include "platform/ui/Image.h"

namespace StageKit {
namespace {

constexpr std::string_view kWipeShaderName = "StageKit/Wipe";

// Dots swell from left to right until they merge, and then shrink away in the same direction.
constexpr std::string_view kWipeShader = R"(
    #pragma blend alpha
    uniform float _Progress = 0.0;
    uniform float _Rows = 8.0;

    vec4 Shade(Surface s) {
        vec2 cells = vec2(_Rows * ScreenSize.x / ScreenSize.y, _Rows);
        vec2 at = s.uv * cells;
        float lag = (floor(at.x) + 0.5) / ceil(cells.x);
        float swell = clamp(_Progress * 4.0 - lag, 0.0, 1.0) - clamp(_Progress * 4.0 - 2.0 - lag, 0.0, 1.0);

        float pixel = _Rows / ScreenSize.y;
        float radius = swell * (0.7072 + 2.0 * pixel) - pixel;
        float inside = clamp((radius - length(fract(at) - 0.5)) / pixel, 0.0, 1.0);
        return BaseColor(s) * vec4(1.0, 1.0, 1.0, inside);
    }
)";

engine::Ref<engine::Material> MakeWipeMaterial() {
    // A shader created for an earlier wipe is found by its name and used again.
    auto shader = engine::Shader::Find(kWipeShaderName);
    if (!shader) shader = engine::Shader::Create(kWipeShaderName, kWipeShader);
    return engine::Material::Create(*shader);
}

}  // namespace

void ScreenTransitionBase::SetCallbacks(TransitionCallback covered, TransitionCallback uncovered) {
    onTransition = std::move(covered);
    onComplete = std::move(uncovered);
}

void ScreenTransitionBase::Initialize() {
    auto& image = object().FindChild("Image")->RequireComponent<engine::Image>();
    if (!image.material) image.material = MakeWipeMaterial();
    maskMaterial = image.material;
}

void ScreenTransitionBase::Play() {
    complete = false;
    object().SetActive(true);
    transform().SetAsLastSibling();
    SetState(TRANSITION_STATE::IN);
    ShowProgress();
}

void ScreenTransitionBase::Hide() {
    if (CurrentProfile().logsVerbosely) Debug::Log("HIDE called on transition");
    transform().SetAsFirstSibling();
    object().SetActive(false);
}

void ScreenTransitionBase::OnUpdate() {
    const float half = CurrentProfile().wipeHalfSeconds;
    // Clamped to the half, so that the comparisons with `==` below hold exactly; what a long frame
    // has left over is dropped, and the second half starts at 0.
    timer = std::min(timer + ScreenDelta(), half);
    if (timer == half && state == TRANSITION_STATE::IN) {
        SetState(TRANSITION_STATE::OUT);
    } else if (timer == half && !std::exchange(complete, true)) {
        onComplete();  // It may play the wipe again, so `complete` is set first.
    }
    ShowProgress();
}

// The callback comes last, when timer and state are already those of the second half, so it may
// call `Play` without being overwritten.
void ScreenTransitionBase::SetState(TRANSITION_STATE next) {
    timer = 0;
    state = next;
    if (state == TRANSITION_STATE::OUT) onTransition();
}

void ScreenTransitionBase::ShowProgress() {
    // With a half of 0.32 and the timer at 0.16, IN gives 0.25 and OUT gives 0.75. At 0.5 the
    // shader's swell is 1 for all dots, which hides the change.
    const float done = state == TRANSITION_STATE::OUT ? 0.5f : 0;
    if (maskMaterial) maskMaterial->SetFloat("_Progress", done + timer / CurrentProfile().wipeHalfSeconds * 0.5f);
}

}  // namespace StageKit
