/*
 * Gives the tests a rig running the sample and the moves of a player, from opening the selfie to
 * shooting villains. The helpers for the scenes build on each other: `OpenRangeAs` runs through
 * selfie, photo and keeping it, after which a range can be placed and a round started. They wait
 * on what the screen or the control shows, and share the simulated phone, whose pitch and yaw stay
 * as the last helper left them.
 */
#pragma once

#include <gmock/gmock.h>

#include "games/herosar/Register.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/scene/Scenes.h"
#include "testing/rig/Rig.h"

namespace com::lantermoss::kestroar {

/// A child with the sample: fingers on the screen, and a phone to turn.
class Herosar : public testing::Test {
protected:
    explicit Herosar(rig::RigOptions options = {}) : rig(Register, options) {}

    void OpenSelfie() {
        rig.Launch("herosar");
        rig.Screenshot("title");
        rig.Tap("Start");
        rig.RunUntilScene("CharacterSelectScene");
        rig.Step(2);
    }

    void PhotographAs(const std::string& hero) {
        rig.Tap("Pick" + hero);
        rig.RunFor(2);
        rig.Tap("Shutter");
        rig.RunFor(1);
    }

    void KeepPhoto() {
        rig.Tap("Keep");
        rig.RunUntilScene("TargetRangeScene");
        rig.Step(5);
    }

    void OpenRangeAs(const std::string& hero) {
        OpenSelfie();
        PhotographAs(hero);
        KeepPhoto();
    }

    void PlaceRange() {
        // Looks down at the floor until the prompt comes, and levels out again once the tap has
        // placed the range.
        phone().pitch = 40;
        rig.RunUntilShown("TapPrompt");
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        phone().pitch = 0;
        rig.RunFor(2.5f);
        rig.Screenshot("placed");
        rig.Tap("Accept");
    }

    void StartRound() {
        rig.RunUntil([&] { return control().playButton->interactable() && rig.IsShown("Go"); });
        rig.Tap("Go");
        // `Shoot` returns at once while no round is active, so this waits until one is.
        rig.RunUntil([&] { return control().rounds.IsActive(); });
    }

    /// A round without AR, in which only the test brings targets.
    void StartEmptyRoundAs(const std::string& hero) {
        phone().supportsAr = false;
        OpenRangeAs(hero);
        StartRound();
        // Comes after the start, so that no further targets join those a test spawns.
        control().spawner->SetSpawnerActive(false);
        phone().pitch = -80;
    }

    TargetRangeTarget& Spawn(engine::Ref<TargetRangeTarget> prefab) {
        TargetRangeTarget& target = *control().spawner->SpawnTarget(prefab, 10);
        rig.RunFor(0.6f);
        return target;
    }

    void AimAt(const TargetRangeTarget& target) {
        const engine::Vec3 eye = control().GetActiveCamera().transform().position();
        const engine::Vec3 angles = engine::Quat::LookRotation(target.transform().position() - eye).EulerAngles();
        // Euler angles may come as 350 where the pitch should be -10; `DeltaAngle` brings them
        // within half a turn of 0.
        phone().pitch = engine::Math::DeltaAngle(0, angles.x);
        phone().yaw = angles.y;
    }

    /// Follows the oldest villain for that long, or to the round's end.
    void Shoot(float seconds = 60) {
        // Counts 60 steps to the second, so the default allows 3600.
        for (int frames = static_cast<int>(seconds * 60); frames > 0 && control().rounds.IsActive(); --frames) {
            const auto targets = engine::FindComponents<TargetRangeTarget>();
            const auto foe = std::ranges::find_if(
                targets, [](const auto& target) { return !target->isPenalty && !target->IsDown(); });
            // With no villain standing, the phone keeps its direction and time still moves on.
            if (foe != targets.end()) AimAt(**foe);
            rig.Step();
        }
    }

    // Looked up on each call, so it is only of use once the range's scene is open.
    TargetRangeControl& control() { return rig.Find<TargetRangeControl>(); }
    engine::SimulatedDevices& phone() { return engine::Use<engine::SimulatedDevices>(); }

    rig::Rig rig;
};

}  // namespace com::lantermoss::kestroar
