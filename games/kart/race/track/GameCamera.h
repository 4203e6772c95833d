#pragma once

#include <functional>

#include "games/kart/race/track/Waypoints.h"
#include "games/kart/world/utils/TrackValues.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Zipwick {

class Shaker;
class Vehicle;

/// The race's chase camera, on "CameraContainer/VehicleCamera": behind and above its kart, following its lane, its
/// height without the kart's bobbing, and the camera frames that the waypoints set for each section, blended in over
/// `camFrameTime`. It widens its view while a strong boost lasts.
///
///     camera.tgVehicle = player;
///     camera.ForceCamera();  // in place at once, before the first frame
///
/// It moves after every other update of the frame. Without a target it stays where it is. While its trigger volume
/// is inside the object "WaterCollision", the HUD shows its water vignette.
class GameCamera final : public engine::Component {
public:
    static constexpr float CAMERA_HORIZONTAL_FACTOR = 0.9f;
    static constexpr float CAMERA_VERTICAL_FACTOR = 0.75f;
    static void Describe(engine::Type<GameCamera>& type);

    void ForceCamera();
    /// A step of `vehicle`'s height, taken at once when it is the target.
    void AdjustHeight(const Vehicle& vehicle, float height);
    void OnSpeedBoost(float time = 2);
    engine::Ref<engine::Camera> Component() const { return cameraComp; }
    /// The shaker beside the camera; may be absent.
    engine::Ref<Zipwick::Shaker> Shaker() const { return shakerComp; }

    engine::Ref<Vehicle> tgVehicle;
    float height = 5, distance = 13;
    float xOffsetFactor = 0.5f;
    float pitch = 0;
    float heightDamping = 10, xOffsetDamping = 10;
    float rollMass = 100, rollMaxSpeed = 30;
    float fovIncrease = 25;
    float camFrameTime = 4;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnChangeWaypoint();
    void UpdateFov(float deltaTime);

    int currNode = -1;
    CameraFrame prevFrame, currFrame, nextFrame;
    float camFrameTimer = 0;
    float horizontalOffset = 0, currHeight = 0;
    ElasticFloat currRoll{100, 30};
    float tgFov = 0, oldFov = 0, iniFov = 0;
    float fovTimer = 0, fovTime = 0;
    std::function<float()> fovProgFunction;
    engine::Ref<engine::Camera> cameraComp;
    engine::Ref<Zipwick::Shaker> shakerComp;
};

}  // namespace Zipwick
