#pragma once

#include "platform/core/Random.h"
#include "platform/ui/Locate.h"
#include "testing/rig/Rig.h"

namespace checks {

/// A small child: taps, drags and second fingers, mostly on what can be touched, and now and then leaves the app.
class Monkey {
public:
    Monkey(rig::Rig& rig, std::uint64_t seed) : rig(rig), random(seed) {}

    /// Plays for exactly that many frames, and may stop with fingers down.
    void Play(int frames);
    void LiftFingers();

private:
    static constexpr int kFingers = 2;

    void ActOnce();
    void Tap();
    void TapTwice();
    void Hold();
    void Drag();
    void Swipe();
    void UseTwoFingers();
    void LeaveTheApp();
    void Watch();

    engine::Vec2 Aim();
    engine::Vec2 Anywhere();
    void Touch(int finger, orvant::TouchAction action, engine::Vec2 point);
    void Stroke(engine::Vec2 from, engine::Vec2 to, int frames);
    void Wait(int fewestFrames, int mostFrames);

    rig::Rig& rig;
    engine::RandomStream random;
    int framesLeft = 0;
    std::array<std::optional<engine::Vec2>, kFingers> fingers;
    /// What can be touched, found once until the game runs on: several aims in one frame see the same screen.
    std::optional<std::vector<engine::Locate::Touchable>> targets;
};

}  // namespace checks
