#pragma once

#include "platform/scene/RectTransform.h"

namespace QZV {

/// Offers its object's local pose and its colour as single floats, for a `Tweener` to find under the getters' names.
///
/// The colour starts as white whatever the object shows, and each write pushes all four channels: to the object's
/// label, else its image, else the "Tint" of its renderer's material.
class GameObjectTween : public engine::Component {
public:
    static void Describe(engine::Type<GameObjectTween>& type);

    /// For the rest of the launch, sprite renderers take the colour themselves, and not through their material.
    static void SetTintsSpriteRenderers(bool on);

    engine::Transform& rootTransform() const { return transform(); }
    /// Absent unless the object is UI. The anchored position is then 0, and cannot be set.
    engine::Ref<engine::RectTransform> rectTransform() const { return transform().FindRect(); }

    float anchoredX() const { return anchored().x; }
    float anchoredY() const { return anchored().y; }
    void SetAnchoredX(float value) { SetAnchored({value, anchoredY()}); }
    void SetAnchoredY(float value) { SetAnchored({anchoredX(), value}); }

    float x() const { return transform().localPosition().x; }
    float y() const { return transform().localPosition().y; }
    float z() const { return transform().localPosition().z; }
    void SetX(float value) { SetPos({value, y(), z()}); }
    void SetY(float value) { SetPos({x(), value, z()}); }
    void SetZ(float value) { SetPos({x(), y(), value}); }
    void SetPos(engine::Vec3 position) { transform().SetLocalPosition(position); }

    float scale() const { return scaleX(); }
    float scaleX() const { return transform().localScale().x; }
    float scaleY() const { return transform().localScale().y; }
    float scaleZ() const { return transform().localScale().z; }
    void SetScale(float value) { transform().SetLocalScale({value, value, value}); }
    void SetScaleX(float value) { transform().SetLocalScale({value, scaleY(), scaleZ()}); }
    void SetScaleY(float value) { transform().SetLocalScale({scaleX(), value, scaleZ()}); }
    void SetScaleZ(float value) { transform().SetLocalScale({scaleX(), scaleY(), value}); }

    // Degrees, read back from 0 to 360.
    float rotationX() const { return transform().localEulerAngles().x; }
    float rotationY() const { return transform().localEulerAngles().y; }
    float rotationZ() const { return transform().localEulerAngles().z; }
    void SetRotationX(float value) { transform().SetLocalEulerAngles(transform().localEulerAngles().WithX(value)); }
    void SetRotationY(float value) { transform().SetLocalEulerAngles(transform().localEulerAngles().WithY(value)); }
    void SetRotationZ(float value) { transform().SetLocalEulerAngles(transform().localEulerAngles().WithZ(value)); }

    /// Of the object's image. Without one it is 0, and cannot be set.
    float fillAmount() const;
    void SetFillAmount(float value);

    engine::Color color() const { return tint; }
    float red() const { return tint.r; }
    float green() const { return tint.g; }
    float blue() const { return tint.b; }
    float alpha() const { return tint.a; }
    void SetColor(engine::Color value);
    void SetRed(float value) { SetColor({value, tint.g, tint.b, tint.a}); }
    void SetGreen(float value) { SetColor({tint.r, value, tint.b, tint.a}); }
    void SetBlue(float value) { SetColor({tint.r, tint.g, value, tint.a}); }
    void SetAlpha(float value) { SetColor(tint.WithAlpha(value)); }

private:
    engine::Vec2 anchored() const;
    void SetAnchored(engine::Vec2 position);
    engine::Callback<engine::Color> FindTintTarget() const;

    engine::Color tint;
    std::optional<engine::Callback<engine::Color>> applyTint;  ///< Chosen at the first write of a colour.
};

}  // namespace QZV
