/*
 * Starts a collected power-up's effect, runs its clock and undoes it. Apply ends the former effect
 * before starting the new one, and Update counts down only while the clock is on. Boost and
 * goggles start it at once, the magnet at its first grab. The time left is published to the store
 * as it changes.
 */
#include "games/flyingrunner/world/Powerups.h"

#include "container/Debug.h"
#include "frameworks/qzv/Cloud.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/player/Magnet.h"
#include "games/flyingrunner/player/Player.h"
#include "games/flyingrunner/world/Cutscenes.h"
#include "platform/render/Shader.h"

namespace Jetvane {

using namespace engine;

using enum POWERUP_TYPE;

namespace {
constexpr float kPickupBlur = 0.25f;
constexpr float kBoostBlur = 2;
constexpr float kBoostBlurHold = 0.25f;
constexpr float kBoostShakeSeconds = 1;
constexpr float kBoostLinesAhead = 30;
}  // namespace

Powerups::Powerups(Player& player, CameraManager& camera, Cutscenes& cutscenes)
    : player(player),
      camera(camera),
      cutscenes(cutscenes),
      magnet(Named<MagnetCollider>("MagnetCollider")),
      boostLines(Named<ParticleSystem>("PlayerBoostLines")) {}

void Powerups::Apply(POWERUP_TYPE type, float time) {
    // Has to come before `current` is overwritten, because EndEffect reads it to know what to
    // undo. Taking goggles while holding the magnet, for example, first switches the magnet off.
    EndEffect();
    current = type;
    timeLeft = time;
    isCountingDown = type == BOOST || type == GOGGLES;
    QZV::Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, time);
    cutscenes->ShowRadialBlur(type == BOOST ? kBoostBlur : kPickupBlur, type == BOOST ? kBoostBlurHold : 0);

    switch (type) {
        case MAGNET:
            magnet->Activate(*player);
            player->ShowMagnet();
            break;
        case BOOST:
            player->DoBoost(time);
            boostLines->Play();
            camera->ScreenShake(kBoostShakeSeconds);
            cutscenes->Boost(time);
            break;
        case GOGGLES:
            Shader::Globals().SetFloat(kObstacleEffect, 1);
            cutscenes->Goggles();
            break;
        case PILLOW: player->ActivatePillows(); break;
        case BONUS: break;
    }
}

void Powerups::OnMagnetGrab() {
    Debug::Log("GRAB");
    if (current == MAGNET) isCountingDown = true;
}

void Powerups::Update(float dt) {
    if (!isCountingDown) return;
    // Clamping makes the test for zero below exact: 0.01 left and a step of 0.02 give 0, not
    // -0.01.
    timeLeft = std::max(timeLeft - dt, 0.f);
    QZV::Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, timeLeft);
    if (timeLeft == 0) EndEffect();
}

// Boost has nothing to undo here, since the player and the cutscene were each handed its duration
// at the start.
void Powerups::EndEffect() {
    isCountingDown = false;
    if (current == GOGGLES) Shader::Globals().SetFloat(kObstacleEffect, 0);
    if (current == MAGNET) {
        magnet->Deactivate();
        player->HideMagnet();
    }
}

void Powerups::PlaceBoostLines(Vec3 cameraPos) {
    boostLines->transform().SetPosition(cameraPos + Vec3::Forward * kBoostLinesAhead);
}

}  // namespace Jetvane
