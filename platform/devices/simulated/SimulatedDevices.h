#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/math/Quat.h"
#include "platform/devices/CameraTexture.h"
#include "platform/devices/Face.h"
#include "platform/devices/Permissions.h"

namespace engine {

/// The phone that stands in where there is no real one: what it has, how it is held, and what was asked of it.
///
/// By hand, drag with the right mouse button or hold the arrow keys to turn it, hold W, A, S or D to walk it forward,
/// left, back or right about the room, and press C to clap. The face in front
/// of it opens its mouth while M is held, shuts its eyes while B is held, turns its head to its own left or right
/// while J or L is held, leans it to its own left or right while U or O is held, and tips it back or forward while I or
/// K is held. In a test:
///
///     SimulatedDevices& phone = Use<SimulatedDevices>();
///     phone.supportsAr = false;
///     phone.pitch = 40;  // Looks down at the floor.
///     phone.Clap();
///     phone.face->roll = 20;  // The head leans to its own right.
class SimulatedDevices final : public Service {
public:
    // What it is. These outlast a game.
    std::string model = "Orvant Simulated Phone";
    std::vector<CameraInfo> cameras{{"Back camera", false}, {"Front camera", true}};
    bool hasMicrophone = true;
    bool hasGyroscope = true;
    bool supportsAr = true;
    /// Degrees that its back camera's picture spans along the screen's long side, however the phone is held.
    float backCameraLongSideDegrees = 65;
    std::vector<Permission> refused;    ///< The user's answer to any other request is yes.
    std::optional<Face> face = Face();  ///< Who is in front of it.

    // How it is held. The clean-up puts it back: level, at the session's origin, 1.4 m above the floor.
    float yaw = 0;    ///< Degrees to the right.
    float pitch = 0;  ///< Degrees down.
    float roll = 0;
    Vec3 position;  ///< Metres.
    Quat rotation() const { return Quat::Euler(pitch, yaw, roll); }

    // What the game has asked of it. The clean-up forgets, so that nothing grows from one launch to the next.
    std::vector<Permission> permissionsAsked;
    std::vector<std::string> sharedFiles;
    int vibrations = 0;

    /// Sounds in the room, from the next frame on, whether or not anything listens. Mono, at the output sample rate.
    void MakeSound(std::span<const float> samples);
    void Clap(float loudness = 0.9f);
    /// What has sounded in this frame.
    std::span<const float> heard() const { return sounding; }

    void OnPhase(Phase phase) override;
    void CleanUp() override;

private:
    void FollowControls();
    void Walk();
    void AdvanceSound();

    std::deque<float> comingSound;
    std::vector<float> sounding;
    double samplesDue = 0;
};

}  // namespace engine
