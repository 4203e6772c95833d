/*
 * Writes one coordinate of an object each frame from a routine, reading and writing it through the
 * two axis helpers.
 */
#include "games/match3/location/Slide.h"

#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"

namespace Match3 {

float SlideCoordinate(engine::SceneObject& object, SlideAxis axis) {
    switch (axis) {
        case SlideAxis::LocalX: return object.transform().localPosition().x;
        case SlideAxis::AnchoredX: return object.rect().anchoredPosition().x;
        case SlideAxis::AnchoredY: return object.rect().anchoredPosition().y;
    }
    return 0;
}

// Reads the whole position first and writes it back, so the coordinates off the axis keep their
// values.
void SetSlideCoordinate(engine::SceneObject& object, SlideAxis axis, float value) {
    if (axis == SlideAxis::LocalX) {
        engine::Vec3 position = object.transform().localPosition();
        position.x = value;
        object.transform().SetLocalPosition(position);
        return;
    }
    engine::Vec2 anchored = object.rect().anchoredPosition();
    (axis == SlideAxis::AnchoredX ? anchored.x : anchored.y) = value;
    object.rect().SetAnchoredPosition(anchored);
}

engine::Routine Slide(engine::Ref<engine::SceneObject> object, SlideAxis axis, float start, float end, float seconds,
                      engine::Curve curve, bool hideAtEnd) {
    const float distance = end - start;
    // With `seconds` at zero the body never runs, so nothing divides by zero and the object goes
    // straight to `end`.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
        // The object can go away during a wait, so the reference is tested again after each one.
        if (!object) co_return;
        // From 100 to 300, a curve value of 0.25 gives 150.
        SetSlideCoordinate(*object, axis, start + distance * curve.Evaluate(elapsed / seconds));
        co_await engine::NextFrame();
    }
    if (!object) co_return;
    SetSlideCoordinate(*object, axis, end);
    if (hideAtEnd) object->SetActive(false);
}

}  // namespace Match3
