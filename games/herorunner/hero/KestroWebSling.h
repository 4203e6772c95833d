#pragma once

#include "games/herorunner/hero/Kestro.h"

namespace Kestro {
class CurvedLineRenderer;
}

namespace Kestro::Player {

/// The swing before a web-swing room: the hero leaves the ground, is held at a fixed height, bobs in time with the
/// swing clip and runs on, changing lanes but neither jumping nor sliding, while its two web lines shoot ahead.
class KestroWebSling final : public KestroModule {
public:
    static void Describe(engine::Type<KestroWebSling>& type);

    static constexpr float WANTED_HEIGHT = 1.5f;
    static constexpr float kStopDelay = 0.25f;  ///< After a web-jump marker.

    float SwingSpeed() const { return swingSpeed; }
    void StartWebSling();
    void StopWebSling(float delay);
    /// Ends the swing on the bob's way down, `delay` seconds on.
    engine::Routine StopDelayed(float delay);
    /// Only while swinging, unless forced.
    void ThrowWebSling(bool isRightSide, bool force);
    void WebSwingGoUp() { IsSwingWaveUp = true; }
    void WebSwingGoDown() { IsSwingWaveUp = false; }

    engine::Ref<CurvedLineRenderer> webSlingLT, webSlingRT;
    float swingSpeed = 1;
    float swingWaveRange = 1;
    float swingWaveUpSmoothTime = 1;
    float swingWaveDownSmoothTime = 1;
    float smoothVel = 0;
    bool IsActive = false;
    bool IsSwingWaveUp = false;

private:
    engine::Routine Swing();
};

}  // namespace Kestro::Player
