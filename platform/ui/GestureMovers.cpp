/*
 * Turns finger gestures into movement of the object that carries the component. Enabling builds a
 * new gesture and subscribes to its state changes, and disabling switches that gesture off. The
 * transform is written straight from each change's delta.
 */
#include "platform/ui/GestureMovers.h"

#include <limits>

namespace engine {

void DragToMove::Describe(Type<DragToMove>& type) {
    type.Field("camera", &DragToMove::camera)
        .Field("requiredFingers", &DragToMove::requiredFingers)
        .Field("keepsHeight", &DragToMove::keepsHeight)
        .Field("sensitivity", &DragToMove::sensitivity);
}

void DragToMove::OnEnable() {
    pan = MakeOwned<PanGesture>();
    pan->exclusive = false;
    pan->threshold = 0;
    pan->maxFingers = std::numeric_limits<int>::max();
    pan->stateChanged.Add(this, &DragToMove::Follow);
}

void DragToMove::OnDisable() { pan->SetEnabled(false); }

void DragToMove::Follow() {
    const Ref<Camera> eye = camera ? camera : Camera::Main();
    if (!eye || !pan->IsExecuting() || (requiredFingers > 0 && pan->fingerCount() != requiredFingers)) return;

    const Vec3 position = transform().position();
    // World units for one screen pixel at the object's distance: a view 10 units high over 1000
    // pixels gives 0.01, so the object keeps pace with the finger.
    const float unitsPerPixel =
        eye->ViewHeightAt(Distance(position, eye->transform().position())) / eye->pixelRect().height;
    const Vec2 step = pan->delta() * (unitsPerPixel * sensitivity);
    Vec3 right = eye->transform().right();
    Vec3 up = eye->transform().up();
    if (keepsHeight) {
        // Levelling right before the cross product leaves both directions without height, so the
        // drag cannot lift the object.
        right = right.WithY(0).Normalized();
        up = Cross(right, Vec3::Up);
    }
    transform().SetPosition(position + right * step.x + up * step.y);
}

void TwistToRotate::Describe(Type<TwistToRotate>& type) { type.Field("axis", &TwistToRotate::axis); }

void TwistToRotate::OnEnable() {
    twist = MakeOwned<TwistGesture>();
    twist->exclusive = false;
    twist->stateChanged.Add(this, [this] {
        if (twist->IsExecuting()) transform().Rotate(axis * twist->deltaDegrees());
    });
}

void TwistToRotate::OnDisable() { twist->SetEnabled(false); }

}  // namespace engine
