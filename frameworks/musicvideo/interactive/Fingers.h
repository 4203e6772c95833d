#pragma once

#include "platform/render/Camera.h"

namespace MusicVideo {

/// Keeps its object, which lies on an overlay canvas, under the finger.
class FollowFinger final : public engine::Component {
private:
    void OnUpdate() override;
};

/// Reports, in every frame in which a finger is down, where that is in its rectangle, inside or not.
class UITouchListener final : public engine::Component {
public:
    static void Describe(engine::Type<UITouchListener>& type);

    engine::Ref<engine::Camera> uiCamera;  ///< Absent on an overlay canvas.
    engine::Event<engine::Vec2> OnTouch;   ///< Whole units from the pivot.

private:
    void OnUpdate() override;
};

}  // namespace MusicVideo
