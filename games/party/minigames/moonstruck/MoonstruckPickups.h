#pragma once

#include "platform/scene/Component.h"

namespace QEL::Moonstruck {

class MoonstruckMinigame;

/// A moon stone on a lane, used up by the first player that walks into it; a player that already carries its stone
/// passes it by with nothing gained.
class MoonstruckGem final : public engine::Component {
public:
    static void Describe(engine::Type<MoonstruckGem>& type);

    /// Finds its effect "FxPickUpGem" (and hides it) and its model "SM_Moonstruck_Gem".
    void Initialize();
    void FxPickUpGemState(bool on);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> m_fxPickUpGem, m_gem;
};

/// The same, with its effect and model set in the scene.
class MoonstruckMoonStonePiece final : public engine::Component {
public:
    static void Describe(engine::Type<MoonstruckMoonStonePiece>& type);

    engine::Ref<engine::SceneObject> fx;   ///< Shown as the stone is taken.
    engine::Ref<engine::SceneObject> gem;  ///< Its mesh goes.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The same, whose whole object goes once a player takes it.
class MoonstruckPieceOfMoonStone final : public engine::Component {
public:
    static void Describe(engine::Type<MoonstruckPieceOfMoonStone>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A lane's goal: a player that walks into it with its stone is beamed away and takes the next free place.
class MoonstruckTeleportBeam final : public engine::Component {
public:
    static void Describe(engine::Type<MoonstruckTeleportBeam>& type);

    void Initialize(MoonstruckMinigame& minigame);
    void FxTeleportBeamState(bool on);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<MoonstruckMinigame> m_minigame;
    engine::Ref<engine::SceneObject> m_fxTeleportBeam;
};

}  // namespace QEL::Moonstruck
