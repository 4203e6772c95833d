/*
 * Lists an object's position, scale, rotation, image fill and colour under string names, and
 * passes each write to the component that holds the value. Pose values are read from the transform
 * on demand, so tweens of separate axes can share one object. Colour works the other way: `tint`
 * is the only copy that is read back, and `SetColor` pushes it whole to a target that
 * `FindTintTarget` picks once.
 */
#include "frameworks/qzv/tween/GameObjectTween.h"

#include "platform/core/PerLaunch.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QZV {
namespace {

// Read only while a tint target is being chosen, so a change does not reach objects that have
// already had a colour written.
engine::PerLaunch<bool> tintsSpriteRenderers;

/// Sets the `color` of a component for as long as that is present.
template <class T>
engine::Callback<engine::Color> ColorSetter(T& shown) {
    return {shown, [&shown](engine::Color color) { shown.color = color; }};
}

}  // namespace

void GameObjectTween::Describe(engine::Type<GameObjectTween>& type) {
    using Self = GameObjectTween;
    // `PropertyReference::Bind` looks these names up as text and skips one that it cannot find, so
    // renaming an entry silently ends the animations that use the old name.
    type.DerivedProperty("anchoredX", &Self::anchoredX, &Self::SetAnchoredX)
        .DerivedProperty("anchoredY", &Self::anchoredY, &Self::SetAnchoredY)
        .DerivedProperty("x", &Self::x, &Self::SetX)
        .DerivedProperty("y", &Self::y, &Self::SetY)
        .DerivedProperty("z", &Self::z, &Self::SetZ)
        .DerivedProperty("scaleX", &Self::scaleX, &Self::SetScaleX)
        .DerivedProperty("scaleY", &Self::scaleY, &Self::SetScaleY)
        .DerivedProperty("scaleZ", &Self::scaleZ, &Self::SetScaleZ)
        .DerivedProperty("scale", &Self::scale, &Self::SetScale)
        .DerivedProperty("rotationX", &Self::rotationX, &Self::SetRotationX)
        .DerivedProperty("rotationY", &Self::rotationY, &Self::SetRotationY)
        .DerivedProperty("rotationZ", &Self::rotationZ, &Self::SetRotationZ)
        .DerivedProperty("fillAmount", &Self::fillAmount, &Self::SetFillAmount)
        .DerivedProperty("color", &Self::color, &Self::SetColor)
        .DerivedProperty("red", &Self::red, &Self::SetRed)
        .DerivedProperty("green", &Self::green, &Self::SetGreen)
        .DerivedProperty("blue", &Self::blue, &Self::SetBlue)
        .DerivedProperty("alpha", &Self::alpha, &Self::SetAlpha)
        .Method("setPos", &Self::SetPos);
}

void GameObjectTween::SetTintsSpriteRenderers(bool on) { *tintsSpriteRenderers = on; }

engine::Vec2 GameObjectTween::anchored() const {
    const auto rectangle = rectTransform();
    return rectangle ? rectangle->anchoredPosition() : engine::Vec2::Zero;
}

void GameObjectTween::SetAnchored(engine::Vec2 position) {
    if (const auto rectangle = rectTransform()) rectangle->SetAnchoredPosition(position);
}

float GameObjectTween::fillAmount() const {
    const auto image = GetComponent<engine::Image>();
    return image ? image->fillAmount : 0;
}

void GameObjectTween::SetFillAmount(float value) {
    if (const auto image = GetComponent<engine::Image>()) image->fillAmount = value;
}

void GameObjectTween::SetColor(engine::Color value) {
    tint = value;
    // The choice is kept even if it is an empty callback, so a label or image added after the
    // first write is not picked up.
    if (!applyTint) applyTint = FindTintTarget();
    (*applyTint)(tint);
}

engine::Callback<engine::Color> GameObjectTween::FindTintTarget() const {
    if (const auto label = GetComponent<engine::Text>()) return ColorSetter(*label);
    if (const auto image = GetComponent<engine::Image>()) return ColorSetter(*image);
    // With the switch off, a sprite renderer falls through to the material branch below.
    if (const auto sprite = GetComponent<engine::SpriteRenderer>(); sprite && *tintsSpriteRenderers) {
        return ColorSetter(*sprite);
    }
    if (const auto renderer = GetComponent<engine::Renderer>()) {
        return {*renderer, [renderer](engine::Color color) { renderer->material().SetColor("Tint", color); }};
    }
    return {};
}

}  // namespace QZV
