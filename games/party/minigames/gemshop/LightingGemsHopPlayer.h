#pragma once

#include <array>
#include <optional>

#include "games/party/minigames/gemshop/HopRules.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace QEL::GemsHop {

class LightingGemsHopGem;
class LightingGemsHopMinigame;

/// A player on the board. Arrows show the free platforms around it and the light walks them; a press hops to the lit
/// one in 0.4 s. A player that stays on one platform too long calls a strike onto it, a struck one is stunned for a
/// while, and two that meet both hop back to where they came from.
class LightingGemsHopPlayer final : public engine::Component {
public:
    static constexpr float WAIT_TO_CAN_MOVE = 0.15f;  ///< Seconds from a landing to the next press.
    static constexpr float kHopTime = 0.4f;           ///< Seconds in the air.
    static constexpr int PATH_INDEX = 0;              ///< The nearest gem leads.

    static void Describe(engine::Type<LightingGemsHopPlayer>& type);

    void Initialize(LightingGemsHopMinigame& minigame, int playerId, Platform start, bool playable);
    /// A frame of play at rest: the idle time and the light. `dt` in milliseconds.
    void GameUpdate(float dt);
    /// A frame that is not paused, during play or after it: the hop, the wait after a landing and the stun.
    void TickMoves(float seconds);

    void OnPlayerTap();
    void OnPlayerRelease() { m_hold = false; }
    /// The free directions around the player, after anyone's landing: the light stays where it is while it is free.
    void SetTargetsPlatform();
    /// Works out the direction of the first step towards the nearest gem.
    void SetCurrentDir();
    void TakeGem(LightingGemsHopGem& gem);
    void Stun();
    /// Once: the player plays no more, and its arrows go.
    void Finished();
    void Celebrate();

    bool CanDir() const { return m_arrowId != -1; }
    bool IsCurrentDir() const { return LeadsToGem(m_arrowId, m_arrows.Lit()); }
    int Score(int points) { return m_score += points; }
    int Score() const { return m_score; }
    int GetId() const { return m_playerId; }
    Platform Position() const { return m_position; }
    std::optional<Direction> Lit() const { return m_arrows.Lit(); }
    int ArrowId() const { return m_arrowId; }
    bool InTheAir() const { return m_moved; }
    bool IsStunned() const { return m_stunned; }
    bool IsFinished() const { return m_finished; }
    static bool ShouldVO();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void Bounce();
    void MoveToPlatform(Platform target);
    void Land();
    void ShowArrows();
    void LightArrow();
    engine::Vec3 WorldOf(Platform platform) const;
    void Flag(std::string_view name, bool value) const;

    engine::Ref<LightingGemsHopMinigame> m_minigame;
    std::array<engine::Ref<engine::SceneObject>, kDirections> m_arrowObjects;
    engine::Ref<engine::SceneObject> m_arrowParent, m_skin, m_fxStun, m_fxLightningHit;
    HopArrows m_arrows;
    std::optional<HopClock> m_clock;
    std::optional<Platform> m_prevTargetPlatform;  ///< The platform left with the last hop.
    Platform m_position;
    Platform m_target;
    engine::Vec3 m_currentPosition, m_targetPosition;
    engine::Vec3 m_playableScale{1.25f, 1, 1.25f};  ///< A human's arrow highlights.
    float m_yPos = 0;
    float m_hopTime = 0;   ///< Seconds into the hop.
    float m_landWait = 0;  ///< Seconds left before the next press after a landing.
    float m_stunLeft = 0;
    int m_arrowId = -1;
    int m_playerId = 0;
    int m_score = 0;
    bool m_hold = false;
    bool m_stunned = false;
    bool m_moved = false;
    bool m_finished = false;
};

}  // namespace QEL::GemsHop
