#include "platform/render/UprightView.h"

#include <utility>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace engine {

void UprightView::Describe(Type<UprightView>& type) {
    type.Field("keepsWidthBelowAspect", &UprightView::keepsWidthBelowAspect)
        .Field("movesBy", &UprightView::movesBy)
        .Field("narrowerThan", &UprightView::narrowerThan)
        .Field("narrowRect", &UprightView::narrowRect);
}

void UprightView::OnEnable() {
    Screen::Changed().Add(this, &UprightView::Apply);
    Apply();
}

void UprightView::OnDisable() { Screen::Changed().Remove(this, &UprightView::Apply); }

UprightView::Shape UprightView::ShapeOfScreen() const {
    const Vec2 screen = Screen::Size();
    if (screen.y > screen.x) return Shape::Upright;
    return screen.x < narrowerThan * screen.y ? Shape::Narrow : Shape::Sideways;
}

void UprightView::Apply() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    const Shape now = ShapeOfScreen();
    if (now == shape) return;
    Transform& place = transform();
    // Back to the scene's values first, then to those of the new shape.
    if (shape == Shape::Upright) {
        camera->keepsWidthBelowAspect = sidewaysKeeps;
        place.SetLocalPosition(place.localPosition() - movesBy);
    } else if (shape == Shape::Narrow) {
        camera->rect = sidewaysRect;
    }
    shape = now;
    if (now == Shape::Upright) {
        sidewaysKeeps = std::exchange(camera->keepsWidthBelowAspect, keepsWidthBelowAspect);
        place.SetLocalPosition(place.localPosition() + movesBy);
    } else if (now == Shape::Narrow) {
        sidewaysRect = std::exchange(camera->rect, narrowRect);
    }
}

}  // namespace engine
