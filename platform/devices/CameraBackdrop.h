#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace engine {

/// The base of components that sit beside a camera and paint the real world behind all else that it draws.
class CameraBackdrop : public Drawable {
public:
    CameraBackdrop();

    bool IsSeenBy(const Camera& camera) const override { return &camera.object() == &object(); }
    int queue() const override { return RenderQueue::kBackground; }

protected:
    void OnCreate() override;

    /// As far away as the camera can safely draw.
    static float DepthFor(const Camera& camera);
};

}  // namespace engine
