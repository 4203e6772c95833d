#pragma once

#include "platform/core/math/Quat.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Component.h"
#include "platform/ui/OnScreenStick.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace Portals {

class FirstPersonController;

/// Carries the camera rig without AR along the world's z axis, between the lobby and the world behind the door; back
/// in the lobby it turns the rig and its camera straight again.
class CameraDolly final : public engine::Component {
public:
    static void Describe(engine::Type<CameraDolly>& type);

    void SetCameraTargetZ(float val, bool lobby);
    engine::Routine AnimateRotationTowards(engine::Ref<engine::Transform> target, engine::Quat rot, float dur);

    float moveSpeed = 20;           ///< Units a second.
    float rotResetDuration = 0.5f;  ///< Above 0.
    bool isMoving = false;
    float targetZ = 0;
    bool isLobby = false;  ///< The move ends in the lobby, and the rotation is reset there.

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Ref<FirstPersonController> Walker() const;

    float doorwayX = 0;  ///< The rig's x in the lobby, straight in front of the doorway.
};

/// Looking round by dragging a finger, and walking with the move stick, once the door has been double-tapped.
class FirstPersonController final : public engine::Component {
public:
    static void Describe(engine::Type<FirstPersonController>& type);

    void ResetCameraPitch();
    void FinishedResetting() { resetting = false; }

    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::OnScreenStick> lookJoystick;
    engine::Ref<engine::OnScreenStick> moveJoystick;
    float cameraSensitivityOrvant = 0;  ///< Degrees a second at full deflection of the look stick.
    float cameraSensitivityDevice = 0;  ///< Degrees a pixel a second of a dragging finger, at sixty frames a second.
    float moveSpeed = 0;                ///< Units a second.
    float moveInputDeadZone = 0;        ///< Against the squared length of the move input.
    int rightFingerId = -1;
    engine::Vec2 lookInput;
    float cameraPitch = 0;
    engine::Vec2 moveInput;
    bool resetting = false;
    bool isEditor = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Whether a finger drives the look this frame.
    bool ReadLookFinger();
    bool LandsOnTheMoveStick(const engine::Touch& touch) const;
    void LookAround();
    void Move();
};

/// Moves its object by the move stick, a fixed step a frame, and reads the look stick into `rotation`, which nothing
/// turns by.
class JoystickController final : public engine::Component {
public:
    static void Describe(engine::Type<JoystickController>& type);

    void MoveJoyStick();
    void LookJoyStick();

    engine::Ref<engine::OnScreenStick> lookJoystick;
    engine::Ref<engine::OnScreenStick> moveJoystick;
    engine::Ref<engine::Camera> cam;  ///< Read by nothing.
    float moveSpeed = 0.25f;          ///< Units a frame.
    engine::Vec2 rotation;            ///< Pitch from the look stick's vertical, turned round; yaw from its horizontal.
    float rotationDist = 180;         ///< Read by nothing.

private:
    void OnUpdate() override;
};

}  // namespace Portals
