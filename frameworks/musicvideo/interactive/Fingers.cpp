/*
 * Both components poll the mouse position in each update, one to move its object there and the
 * other to report it in local units.
 */
#include "frameworks/musicvideo/interactive/Fingers.h"

#include "platform/input/Input.h"
#include "platform/ui/ScreenSpace.h"

namespace MusicVideo {

using namespace engine;

void FollowFinger::OnUpdate() { transform().SetPosition(Input::MousePosition().WithZ(transform().position().z)); }

void UITouchListener::Describe(Type<UITouchListener>& type) {
    type.Field("uiCamera", &UITouchListener::uiCamera).Field("OnTouch", &UITouchListener::OnTouch);
}

void UITouchListener::OnUpdate() {
    if (!Input::MouseHeld()) return;
    const std::optional<Vec2> local = ScreenSpace::ToLocal(transform(), Input::MousePosition(), uiCamera);
    // Truncation goes towards zero: 3.7 becomes 3 and -3.7 becomes -3.
    if (local) OnTouch.Raise({std::trunc(local->x), std::trunc(local->y)});
}

}  // namespace MusicVideo
