/*
 * Adds the target to the scene's `SceneObjectQuerier` when it starts and takes it out when it is
 * destroyed, each time only if a querier exists, so it runs without one.
 */
#include "games/playset/targets/PassingDropTarget.h"

#include "games/playset/objects/SceneObjectQuerier.h"

namespace Playset {

void PassingDropTarget::Describe(engine::Type<PassingDropTarget>& type) {
    type.Field("m_priority", &PassingDropTarget::m_priority);
}

void PassingDropTarget::OnStart() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->RegisterDropTarget(*this);
}

void PassingDropTarget::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnRegisterDropTarget(*this);
}

}  // namespace Playset
