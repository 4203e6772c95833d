#pragma once

#include "games/flyingrunner/app/ConstantsEvent.h"
#include "platform/particles/ParticleSystem.h"

namespace Jetvane {

class CameraManager;
class Cutscenes;
class MagnetCollider;
class Player;

/// The power-up that the flyer holds. Goggles and the magnet end when their time is up, or when another is taken.
class Powerups final : public engine::Object {
public:
    Powerups(Player& player, CameraManager& camera, Cutscenes& cutscenes);

    /// `BONUS` is no business of this class.
    void Apply(POWERUP_TYPE type, float time);
    /// The magnet's time runs only from its first catch.
    void OnMagnetGrab();
    void Update(float dt);
    void PlaceBoostLines(engine::Vec3 cameraPos);

private:
    void EndEffect();

    engine::Ref<Player> player;
    engine::Ref<CameraManager> camera;
    engine::Ref<Cutscenes> cutscenes;
    engine::Ref<MagnetCollider> magnet;
    engine::Ref<engine::ParticleSystem> boostLines;
    POWERUP_TYPE current = POWERUP_TYPE::BONUS;
    float timeLeft = 0;
    bool isCountingDown = false;
};

}  // namespace Jetvane
