#pragma once

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// Shakes its object in its own space, on two sine waves whose amplitude falls to nothing over the shake, and leaves
/// it exactly where it was. Whatever else moves the object meanwhile keeps its move: the shake rides on top of it.
///
///     camera.Shaker()->Shake(1.5f, 0.5f, 0.1f, 1, 0.6f, 0.1f);  // a blast: mostly sideways, for 0.6 s
class Shaker final : public engine::Component {
public:
    static void Describe(engine::Type<Shaker>& type);

    /// `freqX` and `freqY` are the waves' periods in seconds; an axis whose period is 0 does not shake. `delay` is in
    /// seconds before the shake begins. A shake of no duration is ignored; a new one replaces the last.
    void Shake(float maxAmpX, float maxAmpY, float freqX, float freqY, float duration, float delay);
    bool Shaking() const { return timer > 0; }
    engine::Vec2 Offset() const { return {currentXOff, currentYOff}; }

    /// One step of `dt` seconds: the offsets that the object is moved by after it.
    engine::Vec2 Step(float dt);

private:
    void OnLateUpdate() override;

    float currentXOff = 0, currentYOff = 0;
    float maxAmpX = 0, maxAmpY = 0;
    float freqX = 1, freqY = 1;
    float duration = 0, timer = 0, delay = 0;
    engine::Vec3 leftAt;  ///< Where the last step put the object, to tell whether someone has moved it since.
};

}  // namespace Kz9Tower
