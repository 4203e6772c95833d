#pragma once

#include <optional>

#include "platform/devices/CameraBackdrop.h"
#include "platform/devices/CameraTexture.h"

namespace engine {

/// Beside a camera: shows the front camera's picture behind the scene, and keeps an object on the face in it. It stays
/// dark until the game has been granted the camera permission.
class FaceTracker final : public CameraBackdrop {
public:
    static void Describe(Type<FaceTracker>& type);

    std::optional<Face> face() const;

    void Draw(Painter& painter) override;

    /// Active while a face is seen, at its centre, and scaled so that the face is one unit high. May be absent.
    Ref<SceneObject> anchor;
    float anchorDistance = 10;  ///< In front of the camera.

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<CameraTexture> picture;  ///< Absent while disabled, and without a front camera.
};

}  // namespace engine
