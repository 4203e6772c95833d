/*
 * Moves and dresses what stands on the shell game's table: shells that lift and swing, tokens that
 * appear and vanish, and stands with their characters and arrows. A shell's movement is begun by
 * StartLift or StartMoving and then advances only through Step, while InTransition and IsMoving
 * tell whether it still runs. SetCharacter and ShellAvatar::Init find or clone the scene objects
 * and keep references for the later calls. A missing object is skipped, so an incomplete scene
 * loses visuals but the calls still return.
 */
#include "games/party/minigames/shell/ShellTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/minigames/shell/ShellMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Shell {
namespace {

constexpr float kLiftSeconds = 1;
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kSwingDepth = 0.5f;  // How far a swap swings out towards or away from the players, by its radius.

// A token's character is smaller the larger its size class.
constexpr float kTokenScales[] = {1, 0.75f, 0.7f, 0.65f};

float TokenScale(int sizeClass) {
    // A size class outside the table falls back to full size instead of reading past the array.
    return sizeClass >= 0 && sizeClass < static_cast<int>(std::size(kTokenScales))
               ? kTokenScales[static_cast<std::size_t>(sizeClass)]
               : 1.f;
}

void PlayEffect(engine::Ref<engine::SceneObject> fx) {
    if (!fx) return;
    if (const auto particles = fx->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void SetShown(engine::Ref<engine::SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShellElement::Describe(engine::Type<ShellElement>&) {}

// Only the height changes: x and z are taken from where the shell stands now, so a lift has to
// start after a swing has ended.
void ShellElement::StartLift(float height) {
    m_startPos = transform().localPosition();
    m_targetPos = {m_startPos.x, height, m_startPos.z};
    m_lerpT = 0;
    m_onTransition = true;
}

void ShellElement::StartMoving(engine::Vec3 destination, float rotationSign, float speed) {
    m_initPosition = transform().localPosition();
    m_destination = destination;
    m_moveRight = destination.x > m_initPosition.x;
    // The full distance serves as the final radius because the swing turns around the starting
    // point, not around the middle between the two places.
    m_finalRadius = engine::Distance(m_initPosition, destination);
    m_currentAngle = 0;
    m_currentSpeed = speed;
    m_rotationSign = rotationSign;
    m_isMoving = true;
}

void ShellElement::Step(float s) {
    // Both steps write the whole local position, so if both ran at once the swing, stepped second,
    // would win.
    if (m_onTransition) StepLift(s);
    if (m_isMoving) StepSwing(s);
}

void ShellElement::StepLift(float s) {
    m_lerpT += s / kLiftSeconds;
    transform().SetLocalPosition(engine::Lerp(m_startPos, m_targetPos, std::clamp(m_lerpT, 0.f, 1.f)));
    if (m_lerpT < 1) return;
    m_onTransition = false;
    // Decided only when the lift ends, so IsDown keeps its previous answer during the movement. A
    // target height of 0 or below counts as down.
    m_hiddenToken = m_targetPos.y <= 0;
}

void ShellElement::StepSwing(float s) {
    // The speed must not be 0, or the angle never reaches the half turn and IsMoving stays true.
    m_currentAngle += m_rotationSign * m_currentSpeed * s;
    if (std::abs(m_currentAngle) >= kHalfTurn) {
        // The last step rarely lands exactly on the half turn, so the shell is put on its
        // destination and no error builds up over many swaps.
        transform().SetLocalPosition(m_destination);
        m_isMoving = false;
        return;
    }
    // The radius grows with the angle. From x = -1.25 to 1.25 it is 1.25 at the quarter turn,
    // where the cosine is 0 and only z is displaced, by 0.625; at the half turn it is 2.5 and the
    // shell arrives.
    const float radius = m_finalRadius * std::abs(m_currentAngle) / kHalfTurn;
    // Mirrors the path for the opposite direction, so two shells that trade places with the same
    // rotationSign pass on opposite sides in z.
    const float side = m_moveRight ? -1.f : 1.f;
    transform().SetLocalPosition({m_initPosition.x + side * std::cos(m_currentAngle) * radius, m_initPosition.y,
                                  m_initPosition.z + side * kSwingDepth * std::sin(m_currentAngle) * radius});
}

void ShellElement::PlayGood(float drop) {
    const engine::Ref<engine::SceneObject> fx = object().FindChild("FxGood");
    if (!fx) return;
    const engine::Vec3 at = fx->transform().position();
    fx->transform().SetPosition({at.x, at.y - drop, at.z});
    PlayEffect(fx);
}

void ShellToken::Describe(engine::Type<ShellToken>& type) {
    type.Field("posOnTable", &ShellToken::posOnTable)
        .Field("turnRightEuler", &ShellToken::turnRightEuler)
        .Field("turnLeftEuler", &ShellToken::turnLeftEuler);
}

// Has to run before Show, which without it has no model, ring or effect to switch.
void ShellToken::SetCharacter(int slot, int charId) {
    engine::Ref<engine::SceneObject> pivot = object().FindChild("Pivot");
    engine::Transform& parent = pivot ? pivot->transform() : transform();
    if (const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(Global::GetCharBundleName(charId),
                                                                          Global::GetCharMinigamePrefab(charId))) {
        engine::SceneObject& model = engine::Clone(*prefab, parent);
        Global::DressStandIn(model, charId, slot);
        model.transform().SetLocalPosition({});
        model.transform().SetLocalRotation({});
        model.transform().SetLocalScale(engine::Vec3::One * TokenScale(Global::GetCharSize(charId)));
        m_char = model;
        m_anim = model.GetComponentInChildren<engine::Animator>();
        model.SetActive(false);
    }
    if (const auto fx = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "FxChange"))
        m_fx = engine::Clone(*fx, parent);
    // All four rings are hidden and just the player's own is kept for Show: slot 2 keeps
    // "CircleP3".
    for (int n = 1; n <= BaseMinigame::kPlayers; ++n) {
        const engine::Ref<engine::SceneObject> circle = object().FindChild("CircleP" + std::to_string(n));
        SetShown(circle, false);
        if (n == slot + 1) m_circle = circle;
    }
}

void ShellToken::Show(bool on) {
    // The effect plays both when the token appears and when it vanishes.
    PlayEffect(m_fx);
    SetShown(m_char, on);
    SetShown(m_circle, on);
    if (!on || !m_anim) return;
    m_anim->Play("Base Layer.Stand_Idle");
    m_anim->SetBool("intro_Picado", true);
}

void ShellToken::PlayWin() {
    if (m_anim) m_anim->Play("Base Layer.WIN");
}

void ShellAvatar::Describe(engine::Type<ShellAvatar>&) {}

void ShellAvatar::Init(int slot, ShellMinigame& minigame) {
    m_playerId = slot;
    const engine::Ref<engine::SceneObject> pivot = object().FindChild("Pivot");
    if (pivot) m_avatar = minigame.SetupAvatar(slot, pivot->transform(), engine::Vec3::One);
    // Collected once here, so that ShowCharacter can switch every mesh of the character without
    // searching again.
    if (m_avatar) m_renderers = m_avatar->GetComponentsInChildren<engine::Renderer>();
    m_arrowPivot = pivot ? pivot->FindChild("ArrowPivot") : nullptr;
    if (!m_arrowPivot) return;
    const std::string arrowName = "Arrow_P" + std::to_string(slot + 1);
    if (const auto arrow = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, arrowName)) {
        engine::SceneObject& made = engine::Clone(*arrow, m_arrowPivot->transform());
        made.transform().SetLocalPosition({});
        made.transform().SetLocalRotation({});
        made.transform().SetLocalScale(engine::Vec3::One);
        m_arrow = made;
    }
    ShowArrow(false);
}

void ShellAvatar::ShowCharacter(bool shown) {
    PlayEffect(object().FindChild("FxShellCharacter"));
    // Only unseen: the character stays active, so that its animator keeps its state and flags for the end, when it
    // celebrates on the stand. Every renderer goes, so that a character made of several meshes leaves none behind.
    for (const engine::Ref<engine::Renderer>& renderer : m_renderers)
        if (renderer) renderer->SetEnabled(shown);
    if (m_avatar) SetShown(m_avatar->FindChild("BlobShadowProjector"), shown);
    SetShown(object().FindChild("CircleP" + std::to_string(m_playerId + 1)), shown);
}

void ShellAvatar::ShowArrow(bool shown) { SetShown(m_arrow, shown); }

void ShellAvatar::PointAt(int index, engine::Vec3 tablePosition) {
    // Stored even when there is no arrow to move, so the chosen position stays valid without the
    // visual.
    currentIndex = index;
    if (!m_arrowPivot) return;
    const engine::Vec3 at = m_arrowPivot->transform().position();
    m_arrowPivot->transform().SetPosition({tablePosition.x, at.y, tablePosition.z});
}

void ShellAvatar::PlayGood() {
    if (m_arrowPivot) PlayEffect(m_arrowPivot->FindChild("FxGood"));
}

// The 0 returned without an arrow pivot lies 1.25 from the nearest table position, which is beyond
// kPickReach.
float ShellAvatar::ArrowX() const { return m_arrowPivot ? m_arrowPivot->transform().position().x : 0.f; }

}  // namespace QEL::Shell
