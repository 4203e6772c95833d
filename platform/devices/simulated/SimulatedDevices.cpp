#include "platform/devices/simulated/SimulatedDevices.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/devices/simulated/SimulatedRoom.h"
#include "platform/input/Input.h"

namespace engine {

namespace {

constexpr int kRightButton = 1;
constexpr float kDegreesPerScreenHeight = 90;
constexpr float kKeyDegreesPerSecond = 60;
constexpr float kWalkMetresPerSecond = 1;
constexpr float kWallDistance = 0.3f;  // how near the phone comes to a wall of the room
constexpr float kMaxPitch = 89;
constexpr float kClapSeconds = 0.03f;
constexpr float kLongestFrameSeconds = 1;
constexpr float kHeadTurnDegrees = 30;
constexpr float kHeadLeanDegrees = 25;
constexpr float kHeadTipDegrees = 20;

/// While a key is held the face in front of the phone does one thing; its release undoes it. Only the edges touch the
/// face, so a test that sets it by hand keeps what it set.
struct FaceKey {
    Key key;
    void (*hold)(Face&);
    void (*release)(Face&);
};

constexpr FaceKey kFaceKeys[] = {
    {Key::M, [](Face& face) { face.mouthOpen = 1; }, [](Face& face) { face.mouthOpen = 0; }},
    {Key::B, [](Face& face) { face.leftEyeOpen = face.rightEyeOpen = false; },
     [](Face& face) { face.leftEyeOpen = face.rightEyeOpen = true; }},
    {Key::J, [](Face& face) { face.yaw = kHeadTurnDegrees; }, [](Face& face) { face.yaw = 0; }},
    {Key::L, [](Face& face) { face.yaw = -kHeadTurnDegrees; }, [](Face& face) { face.yaw = 0; }},
    // Leaning to its own left turns the head clockwise in a picture that is not mirrored.
    {Key::U, [](Face& face) { face.roll = -kHeadLeanDegrees; }, [](Face& face) { face.roll = 0; }},
    {Key::O, [](Face& face) { face.roll = kHeadLeanDegrees; }, [](Face& face) { face.roll = 0; }},
    {Key::I, [](Face& face) { face.pitch = kHeadTipDegrees; }, [](Face& face) { face.pitch = 0; }},
    {Key::K, [](Face& face) { face.pitch = -kHeadTipDegrees; }, [](Face& face) { face.pitch = 0; }},
};

float Axis(Key less, Key more) { return (Input::KeyHeld(more) ? 1.f : 0.f) - (Input::KeyHeld(less) ? 1.f : 0.f); }

}  // namespace

void SimulatedDevices::MakeSound(std::span<const float> samples) {
    comingSound.resize(std::max(comingSound.size(), samples.size()));
    std::ranges::transform(samples, comingSound, comingSound.begin(), std::plus());
}

void SimulatedDevices::Clap(float loudness) {
    std::vector<float> clap(static_cast<std::size_t>(kClapSeconds * static_cast<float>(Audio::OutputSampleRate())));
    for (std::size_t i = 0; i < clap.size(); ++i) {
        const auto at = static_cast<float>(i);
        const float fade = 1 - at / static_cast<float>(clap.size());
        clap[i] = loudness * fade * fade * std::cos(at * at);  // A chirp this fast sounds like noise.
    }
    MakeSound(clap);
}

void SimulatedDevices::OnPhase(Phase phase) {
    if (phase == Phase::Audio) AdvanceSound();
    if (phase == Phase::Pointers) FollowControls();
}

void SimulatedDevices::FollowControls() {
    if (Input::KeyDown(Key::C)) Clap();
    if (face) {
        for (const FaceKey& control : kFaceKeys) {
            if (Input::KeyDown(control.key)) control.hold(*face);
            if (Input::KeyUp(control.key)) control.release(*face);
        }
    }

    Vec2 turn =
        Vec2{Axis(Key::Left, Key::Right), Axis(Key::Down, Key::Up)} * kKeyDegreesPerSecond * Time::UnscaledDelta();
    // A quick drag can press, move and lift within one frame: the pixels moved count, not where the pointer was seen.
    if (Input::MouseHeld(kRightButton) || Input::MouseUp(kRightButton)) {
        turn += Input::MouseDelta() * (kDegreesPerScreenHeight / Screen::Size().y);
    }
    yaw += turn.x;
    if (turn.y != 0) pitch = Math::Clamp(pitch - turn.y, -kMaxPitch, kMaxPitch);
    Walk();
}

// Level, the way the phone faces, as a child carries it about the room; the walls stop it.
void SimulatedDevices::Walk() {
    const Vec2 keys{Axis(Key::A, Key::D), Axis(Key::S, Key::W)};
    if (keys == Vec2::Zero) return;
    const Vec3 step = Quat::Euler(0, yaw, 0) * Vec3{keys.x, 0, keys.y}.Normalized() * kWalkMetresPerSecond *
                      std::min(Time::UnscaledDelta(), kLongestFrameSeconds);
    constexpr float kReach = SimulatedRoom::kHalfWidth - kWallDistance;
    position.x = Math::Clamp(position.x + step.x, -kReach, kReach);
    position.z = Math::Clamp(position.z + step.z, -kReach, kReach);
}

void SimulatedDevices::AdvanceSound() {
    samplesDue += double{std::min(Time::UnscaledDelta(), kLongestFrameSeconds)} * Audio::OutputSampleRate();
    sounding.assign(static_cast<std::size_t>(samplesDue), 0);
    samplesDue -= static_cast<double>(sounding.size());

    const auto end = comingSound.begin() + std::min(std::ssize(sounding), std::ssize(comingSound));
    std::copy(comingSound.begin(), end, sounding.begin());
    comingSound.erase(comingSound.begin(), end);
}

void SimulatedDevices::CleanUp() {
    yaw = pitch = roll = 0;
    position = {};
    permissionsAsked.clear();
    sharedFiles.clear();
    vibrations = 0;
    comingSound.clear();
    sounding.clear();
}

}  // namespace engine
