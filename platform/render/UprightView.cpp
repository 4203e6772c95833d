#include "platform/render/UprightView.h"

#include <utility>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace engine {

void UprightView::Describe(Type<UprightView>& type) {
    type.Field("keepsWidthBelowAspect", &UprightView::keepsWidthBelowAspect);
    type.Field("movesBy", &UprightView::movesBy);
}

void UprightView::OnEnable() {
    Screen::Changed().Add(this, &UprightView::Apply);
    Apply();
}

void UprightView::OnDisable() { Screen::Changed().Remove(this, &UprightView::Apply); }

void UprightView::Apply() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    const bool upright = Screen::Size().y > Screen::Size().x;
    if (upright == sideways.has_value()) return;
    Transform& place = transform();
    if (upright) {
        sideways = std::exchange(camera->keepsWidthBelowAspect, keepsWidthBelowAspect);
        place.SetLocalPosition(place.localPosition() + movesBy);
    } else {
        camera->keepsWidthBelowAspect = *std::exchange(sideways, std::nullopt);
        place.SetLocalPosition(place.localPosition() - movesBy);
    }
}

}  // namespace engine
