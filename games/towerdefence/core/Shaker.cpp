#include "games/towerdefence/core/Shaker.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/Transform.h"

namespace Kz9Tower {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The offset of one axis with `timer` seconds left: its amplitude falls off linearly to 0.
float Wave(float timer, float maxAmp, float duration, float period) {
    return timer * maxAmp / duration * std::sin(kTurn * timer / period);
}

}  // namespace

void Shaker::Describe(engine::Type<Shaker>&) {}

void Shaker::Shake(float ampX, float ampY, float periodX, float periodY, float seconds, float wait) {
    if (seconds <= 0) return;
    maxAmpX = periodX == 0 ? 0 : ampX;
    freqX = periodX == 0 ? 1 : periodX;
    maxAmpY = periodY == 0 ? 0 : ampY;
    freqY = periodY == 0 ? 1 : periodY;
    duration = timer = seconds;
    delay = wait;
}

engine::Vec2 Shaker::Step(float dt) {
    if (timer <= 0) return {currentXOff, currentYOff};
    if (delay > 0) {
        delay -= dt;
        return {currentXOff, currentYOff};
    }
    timer -= dt;
    if (timer <= 0) {
        currentXOff = currentYOff = 0;
    } else {
        currentXOff = Wave(timer, maxAmpX, duration, freqX);
        currentYOff = Wave(timer, maxAmpY, duration, freqY);
    }
    return {currentXOff, currentYOff};
}

void Shaker::OnLateUpdate() {
    if (timer <= 0 || delay > 0) {
        Step(engine::Time::Delta());
        return;
    }
    engine::Transform& self = transform();
    // Back by the last offsets, unless the object has been placed anew since: then its new place is the rest.
    if (self.position() == leftAt) self.Translate({-currentXOff, -currentYOff, 0});
    const engine::Vec2 offset = Step(engine::Time::Delta());
    self.Translate({offset.x, offset.y, 0});
    leftAt = self.position();
}

}  // namespace Kz9Tower
