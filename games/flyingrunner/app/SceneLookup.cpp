/*
 * Turns a failed scene lookup into an `AbsentObject` exception, so that callers get a reference
 * and need no null check.
 */
#include "games/flyingrunner/app/SceneLookup.h"

#include <fmt/format.h>

namespace Jetvane {

using namespace engine;

SceneObject& Named(std::string_view name) {
    const Ref<SceneObject> found = SceneObject::Find(name);
    if (!found) throw AbsentObject(fmt::format("the scene has no \"{}\"", name));
    return *found;
}

SceneObject& ChildOf(const SceneObject& parent, std::string_view name) {
    const Ref<SceneObject> found = parent.FindChild(name);
    if (!found) throw AbsentObject(fmt::format("{} has no child \"{}\"", parent.Path(), name));
    return *found;
}

// Throws as the two lookups do, if either "Elements" or the template is absent.
SceneObject& GetNewElement(std::string_view name) { return Clone(ChildOf(Named("Elements"), name)); }

}  // namespace Jetvane
