#pragma once

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace Zipwick {

/// Shakes its object, the race camera, for `duration` seconds: it moves it in its own x and y by two sine waves of
/// `maxAmpX` and `maxAmpY` units, one oscillation every `freqX` and `freqY` seconds, fading to nothing over the shake
/// when `decreaseOverTime`, and leaves it exactly where it was. Whatever else places the object meanwhile keeps its
/// place: the shake rides on top of it. Its settings come with the scene.
///
///     camera.Shaker()->Shake();  // the child's kart tumbles
///
/// It moves the object after every other update of the frame.
class Shaker final : public engine::Component {
public:
    static void Describe(engine::Type<Shaker>& type);

    /// Starts the shake again from its full length. Without a duration nothing shakes. An axis of frequency 0 is
    /// still, for this shake and every later one.
    void Shake();
    bool Shaking() const { return timer > 0; }
    engine::Vec2 Offset() const { return {currentXOff, currentYOff}; }

    bool decreaseOverTime = true;
    float maxAmpX = 0, maxAmpY = 0;
    float freqX = 1, freqY = 1;  ///< Seconds an oscillation.
    float duration = 0;
    float delay = 0;  ///< Seconds before the first shake moves anything; once in the shaker's life.

private:
    void OnLateUpdate() override;
    /// The offsets after `dt` more seconds of the shake.
    void Advance(float dt);

    float currentXOff = 0, currentYOff = 0;
    float timer = 0;
    engine::Vec3 leftAt;  ///< Where the last step put the object, to tell whether someone has placed it since.
};

}  // namespace Zipwick
