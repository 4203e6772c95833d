#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/tween/Tweener.h"

namespace NivraOstrell {

// What the game's screens animate with.

namespace Ease = QZV::Ease;
using Tween = QZV::GameObjectTween;

/// For `QZV::Info::overwrite`: the step waits for those that its target already has.
inline constexpr bool kQueue = false;

/// The component on the descendant at that "a/b" path. Throws if the content lacks either.
template <class T>
T& ComponentAt(const engine::Component& root, std::string_view path) {
    return root.object().FindChild(path)->RequireComponent<T>();
}

/// The handle for animating an object, which is added if it has none.
Tween& TweenOf(engine::SceneObject& object);
Tween& TweenAt(const engine::Component& root, std::string_view path);

/// Moves an angle in radians on, and keeps it within one turn.
void AdvancePhase(float& phase, float radians);
/// Turns about the axis that faces the viewer.
void Spin(Tween& target, float degrees);
/// Lets a glow flare up and die away.
void Flash(QZV::Tweener& tweener, Tween& glow);

/// The width that a screen's layout follows: the area's own, but no more than that of a rectangle of the canvas's
/// reference shape at the area's height. So a screen wider than that shape fits the layout to its height instead.
float LayoutWidth(const engine::RectTransform& area);

/// Keeps a screen's "body", with a margin, as wide as its "bg", or as the layout width of a wider one.
class FittedBody {
public:
    void Bind(const engine::Component& screen);
    void Fit() const { body->SetScale(LayoutWidth(*background) / baseWidth); }

private:
    engine::Ref<engine::RectTransform> background;
    engine::Ref<Tween> body;
    float baseWidth = 1;
};

}  // namespace NivraOstrell
