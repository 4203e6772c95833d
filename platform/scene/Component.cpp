/*
 * Gives components their path, their enabled state, their routines and the default bodies of the
 * per-frame hooks. A default body runs only where a class does not override that hook, and then
 * notes this in the `HookLists`.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/HookLists.h"
#include "platform/scene/SceneTree.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::enabled, &Component::SetEnabled)
        .Method("StopAllRoutines", &Component::StopAllRoutines);
}

// `owner` is null until the component is attached, as in its constructor, so the path is then its
// own part alone.
std::string Component::Path() const { return owner ? owner->Path() + ":" + Object::Path() : Object::Path(); }

// Setting the value that it already has does nothing, so no hook runs twice.
void Component::SetEnabled(bool enabled) {
    // Before its first hook, whoever is adding or activating the component settles it.
    if (std::exchange(wantsEnabled, enabled) != enabled && isCreated) SceneTree::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (owner->IsActive()) return engine::StartRoutine(*this, std::move(routine), name);
    Log::Warning("{}: a routine cannot start on an inactive object", Path());
    return {};
}

void Component::OnFixedUpdate() { Use<HookLists>().NoteUnused(*this, kFixedUpdate); }
void Component::OnUpdate() { Use<HookLists>().NoteUnused(*this, kUpdate); }
void Component::OnLateUpdate() { Use<HookLists>().NoteUnused(*this, kLateUpdate); }
void Component::OnGui() { Use<HookLists>().NoteUnused(*this, kGui); }

}  // namespace engine
