/*
 * Registers the two base classes with the engine, linking SceneBase to ComponentBase and exposing
 * their members by name.
 */
#include "games/colouring/app/SceneBase.h"

namespace VelmoraColoring {

void ComponentBase::Describe(engine::Type<ComponentBase>& type) { type.Method("Init", &ComponentBase::Init); }

void SceneBase::Describe(engine::Type<SceneBase>& type) {
    type.Base<ComponentBase>().Field("isActive", &SceneBase::isActive);
}

}  // namespace VelmoraColoring
