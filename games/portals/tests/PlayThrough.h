#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "games/portals/Register.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/rig/CameraRig.h"
#include "testing/rig/Rig.h"

namespace Portals {

/// A child who plays a sample by touches: turns the view by finger drags across the sky, double-taps the hub's door
/// and waits for the dolly, and aims with the reticle.
class PlayThrough : public testing::Test {
protected:
    /// The samples turn the view by a tenth of a degree for each pixel that a finger drags.
    static constexpr float kPixelsPerDegree = 10;
    /// World 1's finds stand this far apart, as the view turns.
    static constexpr float kFindDegrees = 15;

    explicit PlayThrough(rig::RigOptions screen = {}) : rig(Register, screen) {}

    bool Sent(std::string_view event) const {
        return std::ranges::find(rig.host.events, event) != rig.host.events.end();
    }
    bool ReticleInUse() { return rig.Find<Reticle>().canUse; }

    /// Turns the view by a finger's drag across empty sky.
    void Turn(float degrees) {
        const engine::Vec2 from = rig.ScreenPoint(degrees > 0 ? 0.2f : 0.8f, 0.75f);
        rig.Drag(from, from + engine::Vec2{degrees * kPixelsPerDegree, 0}, 0.5f);
        rig.Step(2);
    }
    /// Turns round by several drags, as far as the screen allows each.
    void TurnRound(float degrees) {
        constexpr float kMostADrag = 55;
        for (float left = degrees; left != 0;) {
            const float now = std::clamp(left, -kMostADrag, kMostADrag);
            Turn(now);
            left -= now;
        }
    }
    void DoubleTapDoor() {
        rig.Tap(rig.PositionOf("DOOR"));
        rig.Tap(rig.PositionOf("DOOR"));
    }
    void WaitForTheDolly() {
        rig.RunUntil([&] { return !rig.Find<CameraDolly>().isMoving; });
        rig.RunFor(0.6f);
    }

    rig::Rig rig;
};

}  // namespace Portals
