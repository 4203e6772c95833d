/*
 * Moves a draggable character in the fixed step. While mouse button 0 is held it follows the
 * pointer, by position or by velocity; otherwise it picks one of the areas that contain it and, if
 * that area snaps, heads for it. Velocity is set to the remaining offset, so movement slows as the
 * gap closes. Trigger contact stops the body and switches its gravity off, and leaving a trigger
 * switches it back on.
 */
#include "games/playset/characters/CharacterV1.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace Playset {

void StandableAreaV1::Describe(engine::Type<StandableAreaV1>& type) {
    type.Field("AreaOfInfluence", &StandableAreaV1::AreaOfInfluence)
        .Field("SnapToPosition", &StandableAreaV1::SnapToPosition)
        .Field("Weight", &StandableAreaV1::Weight);
}

// Sorts the corners on each axis first, so a rect from x = 3 with width -2 is tested as 1 to 3.
bool StandableAreaV1::Influences(engine::Vec2 position) const {
    const engine::Vec2 corner = AreaOfInfluence.min(), far = AreaOfInfluence.max();
    return engine::Rect::MinMax(engine::Min(corner, far), engine::Max(corner, far)).Contains(position);
}

void CharacterV1::Describe(engine::Type<CharacterV1>& type) {
    type.Field("EnableThrowing", &CharacterV1::EnableThrowing);
}

void CharacterV1::OnCreate() {
    // Gathered once: an area created later is not considered, and one destroyed since is skipped
    // by the null check in SettleInArea.
    m_standableAreas = engine::FindComponents<StandableAreaV1>();
    m_rigidBody2D = GetComponent<engine::Rigidbody2D>();
}

void CharacterV1::OnFixedUpdate() {
    if (engine::Input::MouseHeld(0)) {
        FollowPointer();
    } else {
        SettleInArea();
    }
}

void CharacterV1::FollowPointer() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 pointer =
        camera->ScreenToWorldPoint(engine::Input::MousePosition().WithZ(camera->nearClipPlane)).xy();
    if (!EnableThrowing) {
        transform().SetPosition(pointer.WithZ(0));
    } else if (m_rigidBody2D) {
        // A pointer 3 units to the right gives 3 units per second, falling as the character closes
        // in.
        m_rigidBody2D->SetVelocity(pointer - transform().position().xy());
    }
}

void CharacterV1::SettleInArea() {
    const engine::Vec2 at = transform().position().xy();
    std::vector<engine::Ref<StandableAreaV1>> inside;
    for (const engine::Ref<StandableAreaV1>& area : m_standableAreas)
        if (area && area->Influences(at)) inside.push_back(area);
    if (inside.empty()) return;
    if (inside.size() > 1) engine::Log::Info("hitting multiple AOI");
    // The heaviest wins; of equal weights the nearest, and the first of equally near ones.
    const StandableAreaV1* chosen = inside.front().Get();
    // With weights 1, 2, 2 at distances 0.5, 3, 1, the second area replaces the first by weight
    // and the third replaces the second by distance.
    for (const engine::Ref<StandableAreaV1>& area : inside) {
        const float nearer = engine::Distance(area->transform().position().xy(), at);
        const float current = engine::Distance(chosen->transform().position().xy(), at);
        if (area->Weight > chosen->Weight || (area->Weight == chosen->Weight && nearer < current)) chosen = area.Get();
    }
    if (chosen->SnapToPosition) MoveTowards(*chosen);
}

void CharacterV1::MoveTowards(const StandableAreaV1& area) {
    if (m_rigidBody2D) m_rigidBody2D->SetVelocity(area.transform().position().xy() - transform().position().xy());
}

void CharacterV1::OnTriggerStay2D(engine::Collider2D& /*other*/) {
    if (!m_rigidBody2D) return;
    m_rigidBody2D->gravityScale = 0;
    m_rigidBody2D->SetVelocity({});
}

void CharacterV1::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (!m_rigidBody2D) return;
    m_rigidBody2D->gravityScale = 1;
    m_rigidBody2D->SetVelocity({});
}

}  // namespace Playset
