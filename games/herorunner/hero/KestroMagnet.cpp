/*
 * Pulls nearby pick-ups to the hero for a limited time. Collecting a zaptor orber sets an end
 * time; until it passes, each frame of play searches a sphere around the hero and starts a flight
 * routine for the collectibles it finds. ForceGrab starts the same flight for other callers, and
 * with autoCollect the arrival itself pays one bolt and destroys the object.
 */
#include "games/herorunner/hero/KestroMagnet.h"

#include "games/herorunner/app/Progression.h"
#include "games/herorunner/effects/Oscillator.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace Kestro::Player {

void KestroMagnet::Describe(engine::Type<KestroMagnet>& type) {
    type.Field("VFXMagnet", &KestroMagnet::VFXMagnet).Method("EnableMagnetVFX", &KestroMagnet::EnableMagnetVFX);
}

engine::Vec3 KestroMagnet::PlayerPosition() const { return kestro ? kestro->transform().position() : engine::Vec3{}; }

engine::Ref<KestroData> KestroMagnet::PlayerData() const { return kestro ? kestro->data : nullptr; }

bool KestroMagnet::IsEnable() const { return engine::Time::Now() <= enableUntilTime; }

void KestroMagnet::OnStart() {
    if (LevelManager::Exists()) kestro = LevelManager::Instance()->Kestro;
    if (kestro) kestro->OnCollect.Add(this, &KestroMagnet::OnCollect);
    // The particle systems are gathered only from an effect that is active at the start. Otherwise
    // the list stays empty and EnableMagnetVFX has nothing to switch.
    if (VFXMagnet && VFXMagnet->IsActive()) {
        magnetParticleSystems = VFXMagnet->GetComponentsInChildren<engine::ParticleSystem>();
        EnableMagnetVFX(false);
    }
}

void KestroMagnet::EnableMagnetVFX(bool enable) {
    for (const engine::Ref<engine::ParticleSystem>& system : magnetParticleSystems) {
        if (system) system->emissionEnabled = enable;
    }
}

void KestroMagnet::OnCollect(Collectible& collectible) {
    if (collectible.CollectibleType() != Collectible::Type::ZaptorOrber || !PlayerData()) return;
    // A second orber restarts the time and does not add to it: with a duration of 10, orbers taken
    // at 20 and 25 end the magnet at 35, not 40.
    enableUntilTime = engine::Time::Now() + PlayerData()->magnetDuration;
    EnableMagnetVFX(true);
    if (!ProgressionManager::Exists()) return;
    const engine::Ref<ProgressionManager> progression = ProgressionManager::Instance();
    if (!progression->IsZaptorzorberTutorialDone()) progression->CompleteZaptorzorberTutorial();
}

void KestroMagnet::OnUpdate() {
    const bool playing = GameplayManager::Exists() && GameplayManager::Instance()->IsPlaying;
    // Nothing signals the end of the magnet, so the emission is switched off here, on the first
    // frame that finds the time over or play halted.
    if (!IsEnable() || !playing || !PlayerData()) {
        EnableMagnetVFX(false);
        return;
    }
    const std::vector<engine::Ref<engine::Collider>> found = engine::Physics::OverlapSphere(
        PlayerPosition(), PlayerData()->magnetRadius, {KestroUtils::INTERACTABLE_MASK(), true});
    const std::size_t count = std::min<std::size_t>(found.size(), kFound);
    for (std::size_t i = 0; i < count; ++i) {
        if (found[i] && found[i]->object().tag() == KestroUtils::COLLECTIBLE_TAG) {
            ForceGrab(found[i]->object(), false);
        }
    }
}

void KestroMagnet::ForceGrab(engine::SceneObject& target, bool autoCollect) {
    StartRoutine(Pickup(target, autoCollect));
}

engine::Routine KestroMagnet::Pickup(engine::Ref<engine::SceneObject> target, bool autoCollect) {
    if (!target) co_return;
    const engine::Ref<Oscillator> oscillator = target->GetComponent<Oscillator>();
    if (oscillator) oscillator->SetEnabled(false);
    const int layer = target->layer();
    // Off the magnet's layer, so that it is not picked twice.
    target->SetLayer(0);
    const engine::Vec3 start = target->transform().position();
    // The target is tested again each frame, because it may be collected, switched off or
    // destroyed while the routine is waiting.
    for (float progress = 0; progress < 1 && target && target->IsActive();) {
        // magnetSpeed counts flights per second: at 2, a frame of 0.25 seconds adds 0.5, so the
        // flight takes two such frames.
        progress += engine::Time::Delta() * (PlayerData() ? PlayerData()->magnetSpeed : 1.0f);
        const float fraction =
            std::clamp(PlayerData() ? PlayerData()->magnetCurve.Evaluate(progress) : progress, 0.0f, 1.0f);
        // Blends from the fixed start to where the hero is now, so the object still arrives when
        // the hero runs on. A fraction of 0.5 puts it halfway, and 1 exactly on the hero.
        target->transform().SetPosition(start + (PlayerPosition() - start) * fraction);
        co_await engine::EndOfFrame();
    }
    if (target) {
        target->SetLayer(layer);
        if (autoCollect) {
            AudioUtils::Play("UI_Gameplay_Coin");
            if (kestro && kestro->HealthModule) kestro->HealthModule->GiveBolts(1);
            engine::Destroy(*target);
        }
    }
    if (oscillator) oscillator->SetEnabled(true);
}

// Sets the flag that KestroMovement::Jump reads before playing a jump line. Objects without a
// Kestro component are ignored.
void IgnoreJumpVoCollider::Set(engine::Collider& other, bool ignore) {
    const engine::Ref<Kestro> hero = other.object().GetComponent<Kestro>();
    if (hero && hero->MovementModule) hero->MovementModule->IgnoreJumpVO = ignore;
}

}  // namespace Kestro::Player
