#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace QEL::Moonstruck {

class MoonstruckMinigame;

/// One player of moonstruck: it walks out backwards to its moon stone, picks it up and walks back to its beam. While
/// its shield is up, and for half a second after, it stands still and a real pulse only bounces off; otherwise the
/// pulse leaves it dizzy for a while.
class MoonstruckPlayer final : public engine::Component {
public:
    static constexpr float DELAY_TO_RESET_STUN = 0.85f;  ///< Seconds of recovery after the dizzy time.
    static constexpr float DELAY_TO_WALK = 0.5f;         ///< Seconds from a release to walking on.

    static void Describe(engine::Type<MoonstruckPlayer>& type);

    void Initialize(MoonstruckMinigame& minigame, int playerId);
    /// A frame of play: the walk, unless the player has finished, is dizzy or holds.
    void GameUpdate(float seconds);
    /// A frame that is not paused, during play or after it: the waits after a release and after a stun.
    void TickWaits(float seconds);

    /// The button: raises the shield, unless the player has finished, is stunned or still holds.
    void OnPlayerTap();
    void OnPlayerRelease() { Stand(); }
    void ProtectWithShield();
    /// Lowers the shield (whether or not it was up) and walks on after `DELAY_TO_WALK`.
    void Stand();
    void CollectMoonstone();
    /// A real pulse: bounces off while the player holds, else leaves it dizzy.
    void Stun();
    void Finish();
    void OnStart();
    void Celebrate();

    void OverwriteAiSpeed(float speed) { m_speed = speed; }
    int Score(int points) { return m_score += points; }
    int Score() const { return m_score; }
    bool IsFinished() const { return m_finished; }
    bool IsStunned() const { return m_stunned; }
    bool IsHolding() const { return m_hold; }
    bool GemToken() const { return m_gemToken; }
    int GetId() const { return m_playerId; }
    float Direction() const { return m_direction; }
    bool ShieldUp() const;
    /// The chance of a voice line: a whole number drawn from 0 to 100 above 50.
    static bool ShouldVO();

private:
    void Flag(std::string_view name, bool value) const;
    void Fire(std::string_view trigger) const;

    engine::Ref<MoonstruckMinigame> m_minigame;
    engine::Ref<engine::SceneObject> m_fxStun, m_fxHit, m_fxHiddenInBox, m_fxShieldHit;
    engine::Ref<engine::SceneObject> m_shield, m_arrow;
    int m_playerId = 0;
    int m_score = 0;
    bool m_hold = false;
    bool m_stunned = false;
    bool m_finished = false;
    bool m_gemToken = false;
    float m_speed = 0;
    float m_direction = -1;    ///< -1 on the way out, +1 on the way back.
    float m_waitForMove = 0;   ///< Seconds left before walking on after a release; 0 when none runs.
    float m_dizzyLeft = 0;     ///< Seconds of the dizzy time left.
    float m_recoveryLeft = 0;  ///< Seconds of the recovery after it.
};

}  // namespace QEL::Moonstruck
