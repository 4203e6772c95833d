/*
 * Picks out what lies under the middle of the view and activates it after a dwell. Each frame the
 * raycaster writes the target it hits into that kind's controller and raises its interacting or
 * lost event. The radial fill grows while `isIncrementing` is set and, once full, activates what
 * the controllers hold at that moment. The two share those current targets and the reticle, whose
 * `canUse` stops both. Glowing objects take a separate path: they light up at a glance, without a
 * fill.
 */
#include "games/portals/aiming/Reticle.h"

#include <algorithm>

#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/rounds/InteractableController.h"
#include "games/portals/surprise/SurpriseDelight.h"
#include "games/portals/viewing/ItemToView.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kLookSeconds = 0.35f;
constexpr float kSparkleMin = 2;
constexpr float kSparkleMax = 15;

/// Points a controller at the target under the middle, or away from it. Spots and surprises become current even when
/// used, without the event, and are let go before the loss is told; the other kinds keep what they held while the
/// aimed one cools down, and tell of the loss while they still hold the target.
enum class WhileUsed { BecomesCurrent, KeepsPrevious };

// Controllers of different kinds share this logic and the same two events. `current` is the
// controller's own field, so a change here is at once what a completed fill would activate.
template <class Target>
void Aim(SceneObject* hit, Ref<Target>& current, bool (*used)(const Target&), WhileUsed rule,
         const Event<>& interacting, const Event<>& lost, bool allowed = true) {
    // With `allowed` false the hit counts as empty space, so a held target is let go and its loss
    // told, just as if the view had moved away.
    const Ref<Target> target = hit && allowed ? hit->GetComponent<Target>() : nullptr;
    if (!target) {
        // The loss is told once: after it `current` is empty, and further frames without a target
        // end here.
        if (!current) return;
        if (rule == WhileUsed::KeepsPrevious) lost.Raise();
        current = nullptr;
        if (rule == WhileUsed::BecomesCurrent) lost.Raise();
        return;
    }
    // A used spot or surprise is now held, so looking away from it still raises the loss, though
    // aiming at it raised nothing.
    if (used(*target)) {
        if (rule == WhileUsed::BecomesCurrent) current = target;
        return;
    }
    current = target;
    interacting.Raise();
}
}  // namespace

void Reticle::Describe(Type<Reticle>& type) {
    type.Field("tapToCollectGO", &Reticle::tapToCollectGO)
        .Field("reticleUndetected", &Reticle::reticleUndetected)
        .Field("reticleDetected", &Reticle::reticleDetected)
        .Method("InitReticle", &Reticle::InitReticle)
        .Method("SetUse", &Reticle::SetUse)
        .Method("DisableReticleUse", &Reticle::DisableReticleUse)
        .Method("EnableReticleUse", &Reticle::EnableReticleUse)
        .Method("SetDetected", &Reticle::SetDetected)
        .Method("SetUndetected", &Reticle::SetUndetected);
}

// Until this runs, the look setters do nothing, as there is no image to change. A sprite that
// isn't set leaves its size at 0.
void Reticle::InitReticle() {
    reticleIMG = GetComponent<Image>();
    if (reticleUndetected) undetectedSize = reticleUndetected->rect().width;
    if (reticleDetected) detectedSize = reticleDetected->rect().width;
    canUse = true;
    if (reticleIMG) reticleIMG->SetEnabled(true);
}

// Also shows or hides the image, whereas DisableReticleUse and EnableReticleUse change the flag
// alone.
void Reticle::SetUse(bool val) {
    canUse = val;
    if (reticleIMG) reticleIMG->SetEnabled(val);
}

void Reticle::SetLook(const Ref<Sprite>& look, float size, bool detected) {
    // ReticleFill asks for the undetected look on every idle frame; without this check each call
    // would start the resize again.
    if (!reticleIMG || reticleIMG->sprite == look) return;
    reticleIMG->sprite = look;
    // The sprite's width serves for both sides, so a detected sprite 90 wide and 60 high ends as a
    // 90 by 90 square. OutBack overshoots the size a little before settling.
    Tween::Resize(rect(), {size, size}, kLookSeconds).SetEase(Ease::OutBack);
    if (tapToCollectGO && tapToCollectGO->activeSelf() != detected) tapToCollectGO->SetActive(detected);
}

void Reticle::SetDetected() { SetLook(reticleDetected, detectedSize, true); }

void Reticle::SetUndetected() { SetLook(reticleUndetected, undetectedSize, false); }

// The kinds don't exclude each other: if a spot and a puck slot are both current, one fill
// activates both. Used flags aren't looked at here.
void AimTargets::ActivateAll() const {
    if (ic && ic->currentInteractable) ic->currentInteractable->GetInteractable();
    if (sdc && sdc->currentSurpriseDelight) sdc->currentSurpriseDelight->ActivateSurpriseDelight();
    if (psc && psc->currentPuckSlot) psc->currentPuckSlot->Activate();
    if (itvc && itvc->currentItemToView) itvc->currentItemToView->Activate();
    if (wtc && wtc->currentWendleInteraction) wtc->currentWendleInteraction->Activate();
}

void ReticleFill::Describe(Type<ReticleFill>& type) {
    type.Field("reticle", &ReticleFill::reticle)
        .Field("ic", &ReticleFill::ic)
        .Field("sdc", &ReticleFill::sdc)
        .Field("psc", &ReticleFill::psc)
        .Field("itvc", &ReticleFill::itvc)
        .Field("wtc", &ReticleFill::wtc)
        .Alias("ftc", "wtc")
        .Field("incrementSpeed", &ReticleFill::incrementSpeed)
        .Field("isIncrementing", &ReticleFill::isIncrementing)
        .Method("ResetReticleFill", &ReticleFill::ResetReticleFill);
}

void ReticleFill::OnStart() { indicatorIMG = GetComponent<Image>(); }

// Ends any fill, finished or broken off. It looks up the image itself because it can be called by
// name before OnStart has run.
void ReticleFill::ResetReticleFill() {
    if (!indicatorIMG) indicatorIMG = GetComponent<Image>();
    if (indicatorIMG) {
        indicatorIMG->SetEnabled(false);
        indicatorIMG->fillAmount = 0;
    }
    if (reticle) reticle->SetUndetected();
}

void ReticleFill::ActivateTargets() {
    targets().ActivateAll();
    isIncrementing = false;
}

// A fill completes on the first frame that finds it full, one frame after it got there.
void ReticleFill::OnUpdate() {
    const Ref<GameManager> manager = GameManager::Instance();
    // Leaving here skips the reset below as well, so a pause in mid-fill keeps the amount, and the
    // fill goes on from there.
    if (!manager || manager->isPaused || !reticle || !reticle->canUse || !indicatorIMG) return;
    if (isIncrementing) {
        // The reset disables the image, so a disabled one marks the first frame of a new fill.
        if (!indicatorIMG->enabled()) {
            indicatorIMG->SetEnabled(true);
            reticle->SetDetected();
        }
        if (indicatorIMG->fillAmount < 1) {
            // At an `incrementSpeed` of 0.5, a frame of 0.1 s adds 0.05; an amount of 0.98 would
            // pass 1 and is capped there. The next frame then activates the targets.
            indicatorIMG->fillAmount = std::min(1.f, indicatorIMG->fillAmount + Time::Delta() * incrementSpeed);
            // Falling through to the reset would empty the image again and lose the progress.
            if (isIncrementing) return;
        } else {
            ActivateTargets();
        }
    }
    // Reached on idle frames and right after an activation, so the next fill starts from 0.
    ResetReticleFill();
}

void Raycaster::Describe(Type<Raycaster>& type) {
    type.Field("OnInteracting", &Raycaster::OnInteracting)
        .Field("NotInteracting", &Raycaster::NotInteracting)
        .Field("ic", &Raycaster::ic)
        .Field("sdc", &Raycaster::sdc)
        .Field("psc", &Raycaster::psc)
        .Field("itvc", &Raycaster::itvc)
        .Field("wtp", &Raycaster::wtp)
        .Alias("ftp", "wtp")
        .Field("reticle", &Raycaster::reticle)
        .Field("targetRayCastLayer", &Raycaster::targetRayCastLayer)
        .Field("glowLayer", &Raycaster::glowLayer)
        .Field("puckLayer", &Raycaster::puckLayer)
        .Field("itemLayer", &Raycaster::itemLayer)
        .Field("wendleLayer", &Raycaster::wendleLayer);
}

void Raycaster::OnStart() { cam = GetComponent<Camera>(); }

// Tests the given layers alone, so things on other layers don't block the ray. Null means no
// camera or no hit.
SceneObject* Raycaster::Cast(LayerMask layers) const {
    if (!cam) return nullptr;
    const auto hit = Physics::Raycast(cam->ViewportPointToRay({0.5f, 0.5f}), Math::kInfinity, {.layers = layers});
    return hit ? &hit->object() : nullptr;
}

void Raycaster::OnUpdate() {
    // The controllers keep their current targets while the reticle is off, and no loss is told.
    if (!reticle || !reticle->canUse) return;
    // The kinds report in this order within one frame. When the view jumps from a spot to a puck
    // slot, the spot's loss is raised first and the slot's interacting event after it.
    AimSpots();
    AimSurprises();
    AimGlow();
    AimPucks();
    AimItems();
    AimWendle();
}

void Raycaster::AimSpots() {
    if (!ic) return;
    Aim<Interactable>(
        Cast(targetRayCastLayer), ic->currentInteractable, [](const Interactable& spot) { return spot.wasRetrieved; },
        WhileUsed::BecomesCurrent, OnInteracting, NotInteracting);
}

// Uses the same layers as the spots; the component on the object hit decides which kind it is.
void Raycaster::AimSurprises() {
    if (!sdc) return;
    Aim<SurpriseDelight>(
        Cast(targetRayCastLayer), sdc->currentSurpriseDelight,
        [](const SurpriseDelight& surprise) { return surprise.wasActivated; }, WhileUsed::BecomesCurrent, OnInteracting,
        NotInteracting);
}

void Raycaster::AimPucks() {
    if (!psc) return;
    Aim<PuckSlot>(
        Cast(puckLayer), psc->currentPuckSlot, [](const PuckSlot& slot) { return slot.wasActivated; },
        WhileUsed::KeepsPrevious, OnInteracting, NotInteracting);
}

// While an item is being viewed no other can be aimed at, and the one held is let go.
void Raycaster::AimItems() {
    if (!itvc) return;
    Aim<ItemToView>(
        Cast(itemLayer), itvc->currentItemToView, [](const ItemToView& item) { return item.wasActivated; },
        WhileUsed::KeepsPrevious, OnInteracting, NotInteracting, !itvc->isViewing);
}

void Raycaster::AimWendle() {
    if (!wtp) return;
    const Ref<GameManager> manager = GameManager::Instance();
    // Returns before Aim, so while tapping isn't allowed a held target stays as it is and no event
    // is raised.
    if (!manager || !manager->playerProgress || !manager->playerProgress->data.cookies.isWendleTappable) return;
    Aim<WendleInteraction>(
        Cast(wendleLayer), wtp->currentWendleInteraction,
        [](const WendleInteraction& wendle) { return wendle.wasActivated; }, WhileUsed::KeepsPrevious, OnInteracting,
        NotInteracting);
}

// An object stays listed once lit, so it lights again only after a frame whose ray finds no glowing object.
void Raycaster::AimGlow() {
    SceneObject* const hit = Cast(glowLayer);
    const Ref<Glower> glower = hit ? hit->GetComponent<Glower>() : nullptr;
    if (!glower) {
        for (const Ref<SceneObject>& lit : glowers) {
            if (!lit) continue;
            if (const Ref<Glower> shown = lit->GetComponent<Glower>()) shown->Hide();
        }
        glowers.clear();
        return;
    }
    // Looking from A straight to B and back to A ends here on the return: A stays dark and B lit
    // until a frame finds no glowing object.
    if (std::ranges::find(glowers, Ref<SceneObject>(*hit)) != glowers.end()) return;
    // `lastGlower` outlives the clearing of the list, so after a gap the last object is hidden a
    // second time. Handlers of OnHide must bear the repeat.
    if (lastGlower) {
        if (const Ref<Glower> last = lastGlower->GetComponent<Glower>()) last->Hide();
    }
    glowers.emplace_back(*hit);
    lastGlower = *hit;
    if (!glower->isShowing) glower->Show();
}

void Glower::Describe(Type<Glower>& type) {
    type.Field("OnShow", &Glower::OnShow)
        .Field("OnHide", &Glower::OnHide)
        .Field("glowGO", &Glower::glowGO)
        .Field("sparkleGO", &Glower::sparkleGO)
        .Field("sparkleOff", &Glower::sparkleOff)
        .Method("Show", &Glower::Show)
        .Method("Hide", &Glower::Hide);
}

// The event is raised even without a glow object, but `isShowing` then stays false.
void Glower::Show() {
    OnShow.Raise();
    if (!glowGO) return;
    glowGO->SetActive(true);
    isShowing = true;
}

void Glower::Hide() {
    OnHide.Raise();
    if (!glowGO) return;
    glowGO->SetActive(false);
    isShowing = false;
}

// Seconds until the next sparkle, between 2 and 15.
float Glower::GetRandom() { return Random::Range(kSparkleMin, kSparkleMax); }

void Glower::OnStart() { playSparkleIn = GetRandom(); }

// The sparkle runs on its own timer, whether or not the object is lit. `sparkleOff` halts the
// countdown where it stands.
void Glower::OnUpdate() {
    if (sparkleOff) return;
    if (playSparkleIn > 0) {
        playSparkleIn -= Time::Delta();
        return;
    }
    // With no sparkle object the timer stays run out, and later frames end here too.
    if (!sparkleGO) return;
    if (const Ref<ParticleSystem> sparkle = sparkleGO->GetComponent<ParticleSystem>()) sparkle->Play();
    playSparkleIn = GetRandom();
}

}  // namespace Portals
