/*
 * Spawns puffs of colour on taps and drives the objects that cast colour onto a named target. The
 * spawner keeps one timestamp, m_lastTap, which both its tap cool-down and its tutorial timer
 * measure from. The other two components each look up their target by name in
 * SharedObjectInventory when they start, turn towards it and put their colour into a projector's
 * material. Both remove their own object: one after a fixed life, the other once its alpha has
 * faded to nothing.
 */
#include "games/selfie/effects/ColourPuffs.h"

#include "games/selfie/scene/SharedObjectInventory.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

constexpr const char* kColour = "_Color";

/// Turns to the shared object of that name, if the scene has one.
void AimAt(engine::Transform& transform, const std::string& name, engine::Vec3 offset) {
    // The offset is added to the target's world position. An unknown name leaves the rotation as
    // it is.
    if (const engine::Ref<engine::SceneObject> target = SharedObjectInventory::Lookup(name))
        transform.LookAt(target->transform().position() + offset);
}

// A variable that is not assigned counts as a share of 0, so it does not raise the interface's
// edge.
float ValueOf(const engine::Ref<Variables::FloatVariable>& variable) { return variable ? variable->Value() : 0; }

}  // namespace

void NivraColorPuffs::Describe(engine::Type<NivraColorPuffs>& type) {
    type.Field("m_colorFX", &NivraColorPuffs::m_colorFX)
        .Field("m_animator", &NivraColorPuffs::m_animator)
        .Field("m_tutorialCooldown", &NivraColorPuffs::m_tutorialCooldown)
        .Field("m_tapCooldown", &NivraColorPuffs::m_tapCooldown)
        .Field("m_panelOffset", &NivraColorPuffs::m_panelOffset)
        .Field("m_hudPercent", &NivraColorPuffs::m_hudPercent);
}

void NivraColorPuffs::OnCreate() {
    // Both cool-downs count from creation. Measured from zero, a clock already far along could
    // start the tutorial on the first update.
    m_lastTap = engine::Time::Now();
    SpawnPuff();
}

void NivraColorPuffs::SpawnPuff() {
    if (!m_colorFX) return;
    const engine::Vec3 at = transform().position() + engine::Random::OnSphere() * kPuffDistance;
    // Without a parent the puff stays where it was placed, whatever this object does afterwards.
    engine::Clone(*m_colorFX, engine::Placement{.parent = nullptr, .position = at, .rotation = engine::Quat::Identity});
}

bool NivraColorPuffs::TappedAboveInterface() const {
    const float height = engine::Screen::Size().y;
    if (height <= 0) return false;
    // Touch heights are compared as shares of the screen. With an offset of 0.1 and a HUD share of
    // 0.4 the edge lies at 0.3, so on a screen 2000 high a touch at 900 (0.45) passes and one at
    // 500 (0.25) does not.
    const float interfaceTop = ValueOf(m_panelOffset) + ValueOf(m_hudPercent) * 0.5f;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began && touch.position.y / height > interfaceTop) return true;
    }
    return false;
}

void NivraColorPuffs::OnUpdate() {
    const float now = engine::Time::Now();
    // A tap during the cool-down is dropped and does not move m_lastTap, so rapid tapping cannot
    // postpone the next puff.
    if (TappedAboveInterface() && now - m_lastTap > m_tapCooldown) {
        if (m_animator) m_animator->SetTrigger("ExitTut");
        m_lastTap = now;
        SpawnPuff();
    }
    // Runs after the tap check, so a tap accepted in this frame has already reset the wait.
    // Setting m_lastTap here makes the tutorial repeat at the same interval, and also holds back
    // taps for m_tapCooldown after it begins.
    if (now - m_lastTap > m_tutorialCooldown) {
        m_lastTap = now;
        if (m_animator) m_animator->SetTrigger("PlayTut");
    }
}

void NivraColorPuffs_VFX::Describe(engine::Type<NivraColorPuffs_VFX>& type) {
    type.Field("m_Projector", &NivraColorPuffs_VFX::m_Projector)
        .Field("m_particleSystem", &NivraColorPuffs_VFX::m_particleSystem)
        .Field("m_subparticleSystem", &NivraColorPuffs_VFX::m_subparticleSystem)
        .Field("m_Colors", &NivraColorPuffs_VFX::m_Colors)
        .Field("m_objectName", &NivraColorPuffs_VFX::m_objectName)
        .Field("LookOffset", &NivraColorPuffs_VFX::LookOffset);
}

void NivraColorPuffs_VFX::OnStart() {
    AimAt(transform(), m_objectName, LookOffset);
    // Cast towards the face, never away from it.
    const engine::Vec3 forward = transform().forward();
    // Must follow AimAt, whose result it corrects. Only the z part is mirrored: a forward of (0.6,
    // 0, -0.8) becomes (0.6, 0, 0.8).
    if (forward.z < 0) transform().SetRotation(engine::Quat::LookRotation({forward.x, forward.y, -forward.z}));
    if (!m_Colors.empty()) {
        // Drawn once, so that both particle systems and the projector show the same colour. With
        // an empty list there is nothing to draw from, and they keep the colours they have.
        const engine::Color colour = m_Colors.at(engine::Random::Range(0, static_cast<int>(m_Colors.size())));
        for (const engine::Ref<engine::ParticleSystem>& particles : {m_particleSystem, m_subparticleSystem})
            if (particles) particles->startColor = colour;
        if (m_Projector) m_Projector->material().SetColor(kColour, colour);
    }
    engine::Destroy(object(), kLifeSeconds);
}

void AttachProjectorToObject::Describe(engine::Type<AttachProjectorToObject>& type) {
    type.Field("m_ProjectorAlpha", &AttachProjectorToObject::m_ProjectorAlpha)
        .Field("m_objectName", &AttachProjectorToObject::m_objectName)
        .Field("LookOffset", &AttachProjectorToObject::LookOffset)
        .Field("ColorAppearSpeed", &AttachProjectorToObject::ColorAppearSpeed)
        .Field("ColorDisappearSpeed", &AttachProjectorToObject::ColorDisappearSpeed)
        .Field("m_fadeIn", &AttachProjectorToObject::m_fadeIn);
}

void AttachProjectorToObject::OnCreate() {
    m_Projector = object().GetComponent<engine::Projector>();
    if (m_Projector) instancedMat = m_Projector->material();
}

void AttachProjectorToObject::OnStart() {
    const engine::Ref<engine::SceneObject> target = SharedObjectInventory::Lookup(m_objectName);
    if (target) {
        // The turn comes before the attachment, and Keep::World preserves it under the new parent.
        // From then on the projector moves with the target.
        transform().LookAt(target->transform().position() + LookOffset);
        transform().SetParent(target->transform(), engine::Keep::World);
    }
    if (!instancedMat) return;
    m_color = instancedMat->GetColor(kColour);
    // Only the alpha is faded; red, green and blue stay as the material had them. Writing the zero
    // at once keeps the projector from showing at full strength before the first update.
    m_color.a = 0;
    instancedMat->SetColor(kColour, m_color);
}

void AttachProjectorToObject::OnUpdate() {
    const float delta = engine::Time::Delta();
    // Each frame runs one of the two phases. With an alpha of 1, an appear speed of 2 and a
    // disappear speed of 1, the colour takes half a second to come and a second to go. If m_fadeIn
    // starts out false, the alpha drops from 0 and the object goes on its first update.
    if (m_fadeIn) {
        m_color.a += delta * ColorAppearSpeed;
        if (m_color.a >= m_ProjectorAlpha) m_fadeIn = false;
    } else {
        m_color.a -= delta * ColorDisappearSpeed;
        if (m_color.a <= 0) engine::Destroy(object());
    }
    // m_color carries the alpha from frame to frame, so the fade keeps its timing even without a
    // material to write to.
    if (instancedMat) instancedMat->SetColor(kColour, m_color);
}

}  // namespace Selfie
