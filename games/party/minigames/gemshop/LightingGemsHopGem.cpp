/*
 * Spins a gem and passes its contacts on, to the player that touched it or to the minigame that
 * moves it.
 */
#include "games/party/minigames/gemshop/LightingGemsHopGem.h"

#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"
#include "platform/physics/Collider.h"

namespace QEL::GemsHop {

void LightingGemsHopGem::Describe(engine::Type<LightingGemsHopGem>& type) {
    type.Field("speed", &LightingGemsHopGem::speed);
}

void LightingGemsHopGem::Initialize(LightingGemsHopMinigame& minigame, int id) {
    m_minigame = minigame;
    m_gemId = id;
    m_angle = 0;
}

void LightingGemsHopGem::OnUpdated(float seconds) {
    m_angle += seconds * speed;
    if (m_angle > 360) m_angle = 0;
    transform().SetRotation(engine::Quat::Euler(0, m_angle, 0));
}

void LightingGemsHopGem::OnTriggerEnter(engine::Collider& other) {
    // Contacts before Initialize are ignored, as there is no minigame yet to move the gem.
    if (!m_minigame) return;
    if (const auto player = other.object().GetComponentInParent<LightingGemsHopPlayer>()) player->TakeGem(*this);
    // This recycles just this gem; the other one jumps through its own trigger event.
    if (other.object().GetComponentInParent<LightingGemsHopGem>()) m_minigame->RecycleGem(*this);
}

}  // namespace QEL::GemsHop
