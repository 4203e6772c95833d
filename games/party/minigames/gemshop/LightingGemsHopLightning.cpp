/*
 * Runs one lightning strike from its warning to its return to the minigame. Activate and
 * Initialize prepare it, and StepStrike then moves it on by asking which particle effects are
 * still alive, so the length of the effects sets the pace. The collider opens partway through the
 * strike, and OnTriggerEnter stuns players from then on while the hit effect lives.
 */
#include "games/party/minigames/gemshop/LightingGemsHopLightning.h"

#include "frameworks/pavo/app/AppSounds.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"

namespace QEL::GemsHop {
void LightingGemsHopLightning::Describe(engine::Type<LightingGemsHopLightning>&) {}

// A missing, inactive or particle-free effect counts as dead, so without a ring the strike begins
// on the first step.
bool LightingGemsHopLightning::Alive(const engine::Ref<engine::SceneObject>& effect) {
    const auto particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
    return particles && effect->IsActive() && particles->IsAlive();
}

void LightingGemsHopLightning::SetTrigger(bool on) {
    if (m_collider) m_collider->SetEnabled(on);
}

void LightingGemsHopLightning::Activate() {
    object().SetActive(true);
    ShowEffect(m_fxPreLightingHazard, true);
    if (m_fxLightingHazard) m_fxLightingHazard->SetActive(true);
    SetTrigger(false);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_ANTICIPACION);
}

// On a reused object this must follow Activate, which leaves the strike effect active; StepStrike
// would take that for a strike already under way.
void LightingGemsHopLightning::Initialize(LightingGemsHopMinigame& minigame) {
    m_minigame = minigame;
    // Effects are found by these exact child names, so a rename in the template must be matched
    // here.
    m_fxPreLightingHazard = object().FindChild("FxPreLigtningHazard");
    m_fxPreLightingHazardRing = m_fxPreLightingHazard ? m_fxPreLightingHazard->FindChild("ring") : nullptr;
    m_fxLightingHazard = object().FindChild("FxLightningHazard");
    m_fxLightingHazardHit = m_fxLightingHazard ? m_fxLightingHazard->FindChild("Hit") : nullptr;
    m_fxLightingHazardSparksOut = m_fxLightingHazard ? m_fxLightingHazard->FindChild("Sparks_Out") : nullptr;
    ShowEffect(m_fxLightingHazard, false);
    m_collider = object().GetComponent<engine::Collider>();
    SetTrigger(false);
    m_enableIn = 0;
}

bool LightingGemsHopLightning::Striking() const { return m_fxLightingHazard && m_fxLightingHazard->activeSelf(); }

void LightingGemsHopLightning::StepStrike(float seconds) {
    if (Alive(m_fxPreLightingHazardRing)) return;
    if (!Striking()) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_TRUENO);
        ShowEffect(m_fxLightingHazard, true);
        ShowEffect(m_fxPreLightingHazard, false);
        m_enableIn = TIME_TO_ENABLE_COLLIDER;
        // The countdown starts with the next step: at 0.25 seconds a step, the trigger opens on
        // the fourth one after this.
        return;
    }
    // The first test lets the countdown run out once per strike, as zero means that nothing is
    // waiting.
    if (m_enableIn > 0 && (m_enableIn -= seconds) <= 0) {
        m_enableIn = 0;
        SetTrigger(true);
    }
    if (!Alive(m_fxLightingHazardSparksOut) && m_minigame) m_minigame->RecycleLighting(*this);
}

void LightingGemsHopLightning::Finished() {
    ShowEffect(m_fxPreLightingHazard, false);
    ShowEffect(m_fxLightingHazard, false);
    SetTrigger(false);
    m_enableIn = 0;
}

void LightingGemsHopLightning::OnTriggerEnter(engine::Collider& other) {
    // The trigger stays on while the sparks last, so this check spares players who enter after the
    // hit has faded.
    if (!Alive(m_fxLightingHazardHit)) return;
    if (const auto player = other.object().GetComponentInParent<LightingGemsHopPlayer>()) player->Stun();
}

}  // namespace QEL::GemsHop
