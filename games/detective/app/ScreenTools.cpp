/*
 * Implements the helpers that the screens share for finding tweens, turning and flashing glows,
 * and fitting a layout to its area.
 */
#include "games/detective/app/ScreenTools.h"

#include "platform/ui/CanvasScaler.h"

namespace NivraOstrell {
namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kBodyMargin = 200;

}  // namespace

Tween& TweenOf(engine::SceneObject& object) { return object.GetOrAddComponent<Tween>(); }

Tween& TweenAt(const engine::Component& root, std::string_view path) { return TweenOf(*root.object().FindChild(path)); }

void AdvancePhase(float& phase, float radians) {
    phase += radians;
    if (phase >= kFullTurn) phase -= kFullTurn;
}

void Spin(Tween& target, float degrees) { target.SetRotationZ(target.rotationZ() + degrees); }

void Flash(QZV::Tweener& tweener, Tween& glow) {
    glow.SetScale(0.5f);
    glow.SetAlpha(0);
    tweener.Tween({glow, 0.2f, Ease::Out}, {{"scale", 1.5f}, {"alpha", 1}});
    tweener.Tween({glow, 0.3f, Ease::In, 0.3f, kQueue}, {{"scale", 1}, {"alpha", 0}});
}

float LayoutWidth(const engine::RectTransform& area) {
    const engine::Vec2 size = area.size();
    const engine::Ref<engine::CanvasScaler> scaler = area.object().GetComponentInParent<engine::CanvasScaler>();
    // Without a scaler or a usable reference height the area's own width counts, which also avoids
    // dividing by zero. With a 400 by 300 reference, an area of 1000 by 600 yields 800, and one of
    // 700 by 600 yields 700.
    const engine::Vec2 reference = scaler ? scaler->referenceResolution() : engine::Vec2{};
    if (reference.y <= 0) return size.x;
    return std::min(size.x, size.y * reference.x / reference.y);
}

// Must run before Fit, which dereferences both handles.
void FittedBody::Bind(const engine::Component& screen) {
    background = screen.object().FindChild("bg")->rect();
    body = TweenAt(screen, "body");
    baseWidth = body->rect().size().x + kBodyMargin;
}

}  // namespace NivraOstrell
