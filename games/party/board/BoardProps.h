#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace QEL::PartyBoard {

/// A board object whose toggled state outlives the board scene: the layout keeps it under the prop's id and gives it
/// back at every load, before `Init`.
class BoardProp : public engine::Component {
public:
    static void Describe(engine::Type<BoardProp>& type);

    void SetInfo(int id, bool active);
    /// Toggles the state and saves it.
    void ChangeStatus();
    virtual void Init() {}

    int m_propId = -1;
    bool m_active = false;
};

/// A two-armed gate at a fork; its animator's bool "isLeft" swings the arms.
class BoardObstacleGate final : public BoardProp {
public:
    static void Describe(engine::Type<BoardObstacleGate>& type);

    void Init() override;
    void OpenArm(bool left);
    void ToggleArms();

    bool defaultLeft = false;  ///< The left arm is the open one by default.
    bool isLeftOpen = false;
    engine::Ref<engine::Animator> animator;
};

/// A sign that turns half a turn about its vertical axis, and back, to show the way.
class BoardPropArrows final : public BoardProp {
public:
    static void Describe(engine::Type<BoardPropArrows>& type);

    void Init() override;
    void StartRotation();
    /// `dt` in milliseconds. A turn lasts a second.
    void Rotate(float dt);
    bool InAction() const { return m_inAction; }

    bool defaultLeft = false;  ///< Turns by +180 degrees, else by -180.
    engine::Vec3 startEuler, targetEuler;
    bool reverse = false;
    bool rotating = false;
    float lerpT = 0;

private:
    void OnCreate() override;

    engine::Vec3 m_eulerA, m_eulerB;
    bool m_inAction = false;
};

/// The sign that spins while a player is teleported; its animator's bool "SignRotation".
class SignTeleportSpecialTile final : public engine::Component {
public:
    static void Describe(engine::Type<SignTeleportSpecialTile>& type);

    void RotateInTeleportation();
    void StopRotation();

    engine::Ref<engine::Animator> m_animator;

private:
    void OnCreate() override;
};

}  // namespace QEL::PartyBoard
