#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace QEL::PartyBoard {

class PlayerAvatar;

/// On one board a teleported player travels in a space capsule: its door closes, it takes off, lands on the target
/// square and opens again. Stepped by the party's board update, in milliseconds.
class BigTechCapsule final : public engine::Component {
public:
    static void Describe(engine::Type<BigTechCapsule>& type);

    enum class CapsulePhase : int { Init = 0, CloseDoor, TakeOff, Teleport, Landing, OpenDoor, End, Waiting };

    void OnStart() override;
    /// Sized for the avatar's character.
    void Init(PlayerAvatar& avatar);
    /// The capsule's animation calls it once its door has closed.
    void TakeOff();
    void Teleport(float x, float y, float z);
    float GetOffset() const { return m_offsetY; }
    void GameUpdate(float dt);
    CapsulePhase phase() const { return m_capsulePhase; }

    float m_small = 1, m_medium = 1.1f, m_large = 1.2f, m_xLarge = 1.5f;  ///< Scale by the character's size.
    float m_test = 0;  ///< Carried by the capsule's asset; no rule reads it.

private:
    void OnCreate() override;
    void Step(float seconds);
    void Shake();
    void Show(const engine::Ref<engine::SceneObject>& part, bool shown);

    engine::Ref<PlayerAvatar> m_user;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::SceneObject> m_skinned, m_fxPropulse, m_fxLanding;
    CapsulePhase m_capsulePhase = CapsulePhase::Waiting;
    engine::Vec3 m_startPos, m_targetPos;
    float m_timer = 0;
    float m_lerpTime = 0;
    float m_transitionSpeed = 2;  ///< Legs a second.
    float m_offsetY = 5;          ///< Height of the flight.
    bool m_canShake = false;
    float m_shakeValue = 1.2f;  ///< Degrees.
};

}  // namespace QEL::PartyBoard
