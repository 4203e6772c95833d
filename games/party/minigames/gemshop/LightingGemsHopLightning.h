#pragma once

#include "platform/scene/Component.h"

namespace QEL::GemsHop {

class LightingGemsHopMinigame;

/// A lightning strike on a platform: a warning while its ring lives, then the strike, which stuns a player in it from
/// a second after it begins until its hit has died away; once its sparks are gone it goes back to the pool.
class LightingGemsHopLightning final : public engine::Component {
public:
    static constexpr float TIME_TO_ENABLE_COLLIDER = 1;  ///< Seconds from the strike to its trigger turning on.

    static void Describe(engine::Type<LightingGemsHopLightning>& type);

    /// Taken from the pool: the object comes on, with its warning first (on a fresh object, whose effects are not
    /// looked up yet, only its sound).
    void Activate();
    void Initialize(LightingGemsHopMinigame& minigame);
    /// A frame of play of `seconds`.
    void StepStrike(float seconds);
    /// The warning and the strike go, and the trigger goes off.
    void Finished();
    bool Striking() const;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void SetTrigger(bool on);
    static bool Alive(const engine::Ref<engine::SceneObject>& effect);

    engine::Ref<LightingGemsHopMinigame> m_minigame;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::SceneObject> m_fxPreLightingHazard, m_fxPreLightingHazardRing;
    engine::Ref<engine::SceneObject> m_fxLightingHazard, m_fxLightingHazardHit, m_fxLightingHazardSparksOut;
    float m_enableIn = 0;  ///< Seconds until the trigger turns on; 0 when it is not waiting.
};

}  // namespace QEL::GemsHop
