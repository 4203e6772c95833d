/*
 * Plays lists of bound events for a held object that hovers here. The component registers with the
 * scene's querier on start and leaves it on destruction; in between, its collider answers whether
 * a point lies over it. A drop target found at start, if there is one, decides which objects the
 * events play for.
 */
#include "games/playset/movement/GenericPlayHoverEvents.h"

#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"

namespace Playset {

void GenericPlayHoverEvents::Describe(engine::Type<GenericPlayHoverEvents>& type) {
    type.Field("m_hoverPriority", &GenericPlayHoverEvents::m_hoverPriority)
        .Field("m_playOnHoverEnter", &GenericPlayHoverEvents::m_playOnHoverEnter)
        .Field("m_playOnHoverStay", &GenericPlayHoverEvents::m_playOnHoverStay)
        .Field("m_playOnHoverExit", &GenericPlayHoverEvents::m_playOnHoverExit)
        .Field("m_thisCollider", &GenericPlayHoverEvents::m_thisCollider);
}

void GenericPlayHoverEvents::OnStart() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->RegisterHoverTarget(*this);
    // A collider bound in the scene takes precedence over the lookup. With neither, the component
    // stays registered but no point ever overlaps it.
    if (!m_thisCollider) m_thisCollider = GetComponent<engine::Collider2D>();
    if (!m_thisCollider)
        engine::Log::Error("No Collider component defined in {} on Component GenericPlayHoverEvents! ",
                           engine::Strings::Excerpt(name()));
    // May stay empty; PlayFor then runs the events without asking about the object.
    m_genericDropTarget = GetComponent<IDropTarget>();
}

void GenericPlayHoverEvents::OnDestroy() {
    // Looked up again and tested, so destruction also works when no querier exists.
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnRegisterHoverTarget(*this);
}

bool GenericPlayHoverEvents::IsPointOverlappingCollider(engine::Vec2 pos) {
    return m_thisCollider && ObjectHelper::IsInBounds(m_thisCollider.Get(), pos);
}

// The object's null test has to precede CanAcceptObject, which is given a dereferenced object.
void GenericPlayHoverEvents::PlayFor(FerritObject* object, const std::vector<FerritEvent>& events) {
    // The second exit after a release comes without an object: only a place with no drop target plays for it.
    if (m_genericDropTarget && (!object || !m_genericDropTarget->CanAcceptObject(*object))) return;
    StartRoutine(FerritEvent::InvokeFerritEvents(events));
}

}  // namespace Playset
