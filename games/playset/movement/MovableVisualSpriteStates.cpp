/*
 * Swaps a prop's sprite whenever its movable reports a new standing state, and fits the polygon
 * collider to the new picture. Creation looks up the components, reports what is missing or in
 * conflict, and subscribes to the state event. The handler then works from the references and the
 * flag that creation left behind.
 */
#include "games/playset/movement/MovableVisualSpriteStates.h"

#include <fmt/format.h>

#include <stdexcept>

#include "games/playset/events/SpriteStateEvent.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/ObjectHelper.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {
namespace {
constexpr std::string_view kClass = "MovableVisualSpriteStates";
// The diagnostics name the step Awake, although the method that reports it is OnCreate.
constexpr std::string_view kStep = "Awake";
}  // namespace

void MovableVisualSpriteStates::Describe(engine::Type<MovableVisualSpriteStates>& type) {
    type.Field("m_standingOnFloorSprite", &MovableVisualSpriteStates::m_standingOnFloorSprite)
        .Field("m_standingOnShelfSprite", &MovableVisualSpriteStates::m_standingOnShelfSprite)
        .Field("m_heldByCharacterSprite", &MovableVisualSpriteStates::m_heldByCharacterSprite)
        .Field("m_heldByDropTargetSprite", &MovableVisualSpriteStates::m_heldByDropTargetSprite)
        .Field("m_floatingSprite", &MovableVisualSpriteStates::m_floatingSprite);
}

// Setup goes on after most problems, so one run can report several of them. The flag is only ever
// lowered here, so one blocking problem turns the swapping off for the life of the component.
void MovableVisualSpriteStates::OnCreate() {
    // Both would change the picture, each for its own reason.
    if (GetComponent<SpriteStateEvent>()) {
        Diagnostics::SetUp(*this, kClass, kStep,
                           fmt::format("Detected an component of type {}, this component is not compatible, remove it!",
                                       FullTypeName("SpriteStateEvent")));
        // The subscription below still takes place in this case; the handler checks the flag and
        // leaves the picture alone.
        m_canFunction = false;
    }
    m_transformMovable = GetComponent<TransformMovable>();
    if (!m_transformMovable) {
        Diagnostics::SetUp(
            *this, kClass, kStep,
            fmt::format("Failed to detect an component of type {}, add it!", FullTypeName("TransformMovable")));
        m_canFunction = false;
        // Nothing further can be set up without the movable, since the next line subscribes to its
        // event.
        return;
    }
    m_transformMovable->OnPropStandingStateChanged.Add(this, &MovableVisualSpriteStates::OnStandingStateChanged);
    m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!m_spriteRenderer) {
        Diagnostics::SetUp(*this, kClass, kStep,
                           "Could not find an component of type SpriteRenderer, Prop Will fail sprite swap");
        m_canFunction = false;
    }
    // A missing collider is reported but doesn't lower the flag: the picture still changes with
    // the standing state.
    m_collider2D = GetComponent<engine::PolygonCollider2D>();
    if (!m_collider2D)
        Diagnostics::SetUp(*this, kClass, kStep,
                           fmt::format("Could not find an component of type PolygonCollider2D on {}.",
                                       engine::Strings::Excerpt(name())),
                           true);
}

// An unset picture comes back as null, which the caller reads as no change. The exception is
// reached only by a value outside the listed states, so a new state needs its own case here.
engine::Ref<engine::Sprite> MovableVisualSpriteStates::SpriteFor(PropStandingState state) const {
    switch (state) {
        case PropStandingState::NONE: return m_floatingSprite;
        case PropStandingState::ON_FLOOR: return m_standingOnFloorSprite;
        case PropStandingState::ON_SHELF: return m_standingOnShelfSprite;
        case PropStandingState::HELD_BY_CHARACTER: return m_heldByCharacterSprite;
        case PropStandingState::ATTACHED_TO_DROP_TARGET: return m_heldByDropTargetSprite;
    }
    throw std::out_of_range("newState");
}

void MovableVisualSpriteStates::OnStandingStateChanged(PropStandingState state) {
    if (!m_canFunction || !m_spriteRenderer) return;
    const engine::Ref<engine::Sprite> sprite = SpriteFor(state);
    // Leaving early for an unset or already shown sprite also saves refitting the collider. If the
    // floor and shelf pictures are the same sprite, moving between the two does nothing.
    if (!sprite || sprite == m_spriteRenderer->sprite) return;
    m_spriteRenderer->sprite = sprite;
    ObjectHelper::UpdateShapeToSprite(m_collider2D.Get(), sprite.Get());
}

}  // namespace Playset
