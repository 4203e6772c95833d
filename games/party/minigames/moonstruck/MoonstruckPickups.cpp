/*
 * Turns walks into trigger volumes into race progress: three kinds of stone give a player its moon
 * stone, and the beam takes home a player that carries one. Each trigger first looks for a player
 * behind the collider and ignores anything else. A stone spends itself on the first player that
 * enters, while a beam stays in place and passes the arrival on to the minigame, which must have
 * been set by Initialize.
 */
#include "games/party/minigames/moonstruck/MoonstruckPickups.h"

#include "frameworks/pavo/app/AppSounds.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"
#include "games/party/minigames/moonstruck/MoonstruckPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace QEL::Moonstruck {
namespace {

// Searches upward from the collider's object, so a collider on a child of the avatar still leads
// to its player.
engine::Ref<MoonstruckPlayer> PlayerOf(engine::Collider& other) {
    return other.object().GetComponentInParent<MoonstruckPlayer>();
}

// Switches off only the renderers and leaves the objects active, so a pickup effect below the same
// object can still be seen.
void HideMesh(const engine::Ref<engine::SceneObject>& model) {
    if (!model) return;
    for (const engine::Ref<engine::MeshRenderer>& mesh : model->GetComponentsInChildren<engine::MeshRenderer>())
        mesh->SetEnabled(false);
}

void TurnOffTrigger(engine::SceneObject& owner) {
    if (const engine::Ref<engine::Collider> trigger = owner.GetComponent<engine::Collider>())
        trigger->SetEnabled(false);
}

}  // namespace

void MoonstruckGem::Describe(engine::Type<MoonstruckGem>&) {}

void MoonstruckGem::Initialize() {
    m_fxPickUpGem = object().FindChild("FxPickUpGem");
    m_gem = object().FindChild("SM_Moonstruck_Gem");
    FxPickUpGemState(false);
}

void MoonstruckGem::FxPickUpGemState(bool on) { ShowEffect(m_fxPickUpGem, on); }

void MoonstruckGem::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<MoonstruckPlayer> player = PlayerOf(other);
    if (!player) return;
    FxPickUpGemState(true);
    player->CollectMoonstone();
    // Without this, the hidden stone would go on serving later walkers.
    TurnOffTrigger(object());
    HideMesh(m_gem);
}

void MoonstruckMoonStonePiece::Describe(engine::Type<MoonstruckMoonStonePiece>& type) {
    type.Field("fx", &MoonstruckMoonStonePiece::fx).Field("gem", &MoonstruckMoonStonePiece::gem);
}

void MoonstruckMoonStonePiece::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<MoonstruckPlayer> player = PlayerOf(other);
    if (!player) return;
    ShowEffect(fx, true);
    player->CollectMoonstone();
    HideMesh(gem);
    TurnOffTrigger(object());
}

void MoonstruckPieceOfMoonStone::Describe(engine::Type<MoonstruckPieceOfMoonStone>&) {}

void MoonstruckPieceOfMoonStone::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<MoonstruckPlayer> player = PlayerOf(other);
    if (!player) return;
    player->CollectMoonstone();
    // Takes the trigger away with the object, so no separate switch is needed.
    object().SetActive(false);
}

void MoonstruckTeleportBeam::Describe(engine::Type<MoonstruckTeleportBeam>&) {}

void MoonstruckTeleportBeam::Initialize(MoonstruckMinigame& minigame) {
    m_minigame = minigame;
    m_fxTeleportBeam = object().FindChild("FxTeleportBeam");
}

void MoonstruckTeleportBeam::FxTeleportBeamState(bool on) { ShowEffect(m_fxTeleportBeam, on); }

void MoonstruckTeleportBeam::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<MoonstruckPlayer> player = PlayerOf(other);
    // A player without its stone passes through, so crossing the beam on the way out does not
    // count as an arrival.
    if (!player || !player->GemToken() || !m_minigame) return;
    const engine::Vec3 beam = transform().position();
    engine::Transform& walker = player->transform();
    // Centers the player on the beam but keeps its height. This comes before the arrival is
    // reported, because the minigame then reads each player's depth for the ranking.
    walker.SetPosition({beam.x, walker.position().y, beam.z});
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DESCARGARPIEDRA);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_TELETRASPORTAR);
    FxTeleportBeamState(true);
    m_minigame->SetPlayerWhoReachedTheGoal(*player);
}

}  // namespace QEL::Moonstruck
