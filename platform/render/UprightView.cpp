/*
 * Adapts a camera and its object's position to the screen's shape. Apply compares the shape with
 * the one last applied, undoes the old adjustment and then makes the new one. Camera settings are
 * saved and restored, while the position is shifted by an offset and back.
 */
#include "platform/render/UprightView.h"

#include <utility>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace engine {

void UprightView::Describe(Type<UprightView>& type) {
    type.Field("keepsWidthBelowAspect", &UprightView::keepsWidthBelowAspect)
        .Field("keptViewFromBottom", &UprightView::keptViewFromBottom)
        .Field("movesBy", &UprightView::movesBy)
        .Field("narrowerThan", &UprightView::narrowerThan)
        .Field("narrowRect", &UprightView::narrowRect)
        .Field("slimmerThan", &UprightView::slimmerThan)
        .Field("slimMovesBy", &UprightView::slimMovesBy)
        .Field("slimKeepsWidthBelowAspect", &UprightView::slimKeepsWidthBelowAspect)
        .Field("slimKeptViewFromBottom", &UprightView::slimKeptViewFromBottom);
}

void UprightView::OnEnable() {
    Screen::Changed().Add(this, &UprightView::Apply);
    Apply();
}

void UprightView::OnDisable() { Screen::Changed().Remove(this, &UprightView::Apply); }

void UprightView::Apply() {
    const ScreenShape now = ShapeOfScreen(narrowerThan);
    const bool slimNow = now == ScreenShape::Upright && IsSlim();
    // Without this, each screen change would undo and redo the same adjustment.
    if (now == shape && slimNow == slim) return;
    const Ref<Camera> camera = GetComponent<Camera>();
    Transform& place = transform();
    // Back to the scene's values first, then to those of the new shape.
    if (shape == ScreenShape::Upright) {
        if (camera) {
            camera->keepsWidthBelowAspect = sidewaysKeeps;
            camera->keptViewFromBottom = sidewaysFromBottom;
        }
        // Takes off the offset that was added, so `slim` must still hold its old value here. With
        // movesBy 2 and slimMovesBy 3, a height of 5 stands at 7 and, on turning slim, goes to 7 -
        // 2 + 3 = 8. Movement made by others meanwhile is kept.
        place.SetLocalPosition(place.localPosition() - (slim ? slimMovesBy : movesBy));
    } else if (shape == ScreenShape::Narrow && camera) {
        camera->rect = sidewaysRect;
    }
    shape = now;
    slim = slimNow;
    if (now == ScreenShape::Upright) {
        if (camera) {
            // Saves the camera's value and replaces it in one step; the undo above has already put
            // the scene's value back.
            sidewaysKeeps =
                std::exchange(camera->keepsWidthBelowAspect, slim ? slimKeepsWidthBelowAspect : keepsWidthBelowAspect);
            sidewaysFromBottom =
                std::exchange(camera->keptViewFromBottom, slim ? slimKeptViewFromBottom : keptViewFromBottom);
        }
        place.SetLocalPosition(place.localPosition() + (slim ? slimMovesBy : movesBy));
    } else if (now == ScreenShape::Narrow && camera) {
        sidewaysRect = std::exchange(camera->rect, narrowRect);
    }
}

bool UprightView::IsSlim() const { return ScreenIsSlimmerThan(slimmerThan); }

}  // namespace engine
