#include "games/kart/world/utils/Shaker.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/Transform.h"

namespace Zipwick {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kAfterTheCamera = 100;  ///< The race camera places itself in its late update; the shake comes after.

}  // namespace

void Shaker::Describe(engine::Type<Shaker>& type) {
    type.Field("decreaseOverTime", &Shaker::decreaseOverTime)
        .Field("maxAmpX", &Shaker::maxAmpX)
        .Field("maxAmpY", &Shaker::maxAmpY)
        .Field("freqX", &Shaker::freqX)
        .Field("freqY", &Shaker::freqY)
        .Field("duration", &Shaker::duration)
        .Field("delay", &Shaker::delay)
        .Method("Shake", &Shaker::Shake)
        .RunOrder(kAfterTheCamera);
}

void Shaker::Shake() {
    if (duration <= 0) return;
    if (freqX == 0) {
        freqX = 1;
        maxAmpX = 0;
    }
    if (freqY == 0) {
        freqY = 1;
        maxAmpY = 0;
    }
    timer = duration;
}

void Shaker::Advance(float dt) {
    timer -= dt;
    if (timer <= 0) {
        currentXOff = currentYOff = 0;
        return;
    }
    const float fade = decreaseOverTime ? timer / duration : 1;
    currentXOff = maxAmpX * std::sin(timer * kTurn / freqX) * fade;
    currentYOff = maxAmpY * std::sin(timer * kTurn / freqY) * fade;
}

void Shaker::OnLateUpdate() {
    if (timer <= 0) return;
    const float dt = engine::Time::Delta();
    if (delay > 0) {
        delay -= dt;
        return;
    }
    engine::Transform& self = transform();
    // Back by the last offsets, unless the object has been placed anew since: then its new place is the rest.
    if (self.position() == leftAt) self.Translate({-currentXOff, -currentYOff, 0});
    Advance(dt);
    self.Translate({currentXOff, currentYOff, 0});
    leftAt = self.position();
}

}  // namespace Zipwick
