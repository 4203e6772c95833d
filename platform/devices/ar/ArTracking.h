#pragma once

#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/devices/ar/ArSession.h"

namespace engine {

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// All that the AR components know of the room, in session space: metres, y up, from where the phone started. It
/// follows the simulated phone; a real tracker would take this class's place.
class ArTracking final : public Service {
public:
    /// A level rectangle.
    struct Surface {
        Vec3 center;
        Vec2 size;
    };

    ArState state() const { return current; }
    bool HasCameraPicture() const { return current >= ArState::SessionInitializing; }
    Pose devicePose() const;
    /// The vertical field of view, in degrees, at which a screen of this width over height shows the camera's
    /// picture: the phone's lens fixes what the screen's long side spans, sideways and upright alike.
    float FieldOfViewFor(float aspect) const;
    /// None until the room has been tracked for a moment.
    std::optional<Surface> floor() const;

    std::shared_ptr<Operation> CheckAvailability();
    void Start(const ArSession& enabled);
    void Stop(const ArSession& disabled);
    void Reset();

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

private:
    void FinishChecks();
    void Track();

    ArState current = ArState::None;
    Ref<const ArSession> session;
    std::vector<std::shared_ptr<Operation>> checks;
    bool hasAskedForCamera = false;
    float secondsRunning = 0;
};

}  // namespace engine
