#pragma once

#include "platform/input/Gesture.h"
#include "platform/render/Camera.h"

namespace engine {

/// While enabled, moves its object with fingers that drag anywhere on the screen, but not from a control.
class DragToMove final : public Component {
public:
    static void Describe(Type<DragToMove>& type);

    Ref<Camera> camera;        ///< Absent: the main camera.
    int requiredFingers = 0;   ///< 0: any number.
    bool keepsHeight = false;  ///< Moves over the ground, where up the screen is away from the camera.
    float sensitivity = 1;     ///< Negative for a rig that carries the camera, so that the world follows the finger.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    Owned<PanGesture> pan;
};

/// While enabled, turns its object as two fingers twist.
class TwistToRotate final : public Component {
public:
    static void Describe(Type<TwistToRotate>& type);

    Vec3 axis = Vec3::Down;  ///< Degrees about each of its own axes, for a degree of anticlockwise twist.

private:
    void OnEnable() override;
    void OnDisable() override;

    Owned<TwistGesture> twist;
};

}  // namespace engine
