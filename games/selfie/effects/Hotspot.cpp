/*
 * Puts a decoration into a slot and records it in variables. InsertIntoHotspot finds the
 * decoration through its instance variables, marks it and the slot as filled, removes the previous
 * occupant and then moves the new one into place. m_target carries the occupant from one call to
 * the next.
 */
#include "games/selfie/effects/Hotspot.h"

#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {

void Hotspot::Describe(engine::Type<Hotspot>& type) {
    type.Field("m_currentHotspotState", &Hotspot::m_currentHotspotState)
        .Field("m_emptyHotspotState", &Hotspot::m_emptyHotspotState)
        .Field("m_occupiedHotspotState", &Hotspot::m_occupiedHotspotState)
        .Field("m_currentDecorationState", &Hotspot::m_currentDecorationState)
        .Field("m_decorationInSlotState", &Hotspot::m_decorationInSlotState)
        .Field("m_decorationParent", &Hotspot::m_decorationParent)
        .Field("m_target", &Hotspot::m_target)
        .Method("InsertIntoHotspot", &Hotspot::InsertIntoHotspot);
}

void Hotspot::InsertIntoHotspot(engine::SceneObject& target) {
    const engine::Ref<Variables::InstanceVariables> instances =
        target.GetComponentInParent<Variables::InstanceVariables>(engine::Inactive::Include);
    if (!instances) return;
    // The shared variable serves as the key to the decoration's own copy; only that copy is set,
    // so other decorations keep their state.
    if (const auto shared = m_currentDecorationState.m_variable)
        if (const auto own = instances->GetInstance(shared)) own->SetValue(m_decorationInSlotState.Value());
    Variables::Write(m_currentHotspotState, m_occupiedHotspotState.Value());
    engine::SceneObject& decoration = instances->object();
    // The previous occupant must be read before m_target is overwritten. Inserting the same
    // decoration again must not destroy it, hence the comparison.
    if (const auto held = m_target.Variable())
        if (const engine::Ref<engine::SceneObject> previous = held->Value(); previous && previous.Get() != &decoration)
            engine::Destroy(*previous);
    Variables::Write(m_target, engine::Ref<engine::SceneObject>(decoration));
    Variables::GameObjectUtility::SetLayerRecursively(decoration, object().layer());
    if (m_decorationParent) decoration.transform().SetParent(*m_decorationParent);
    // Zero is relative to the parent, so this has to come after SetParent.
    decoration.transform().SetLocalPosition({});
}

}  // namespace Selfie
