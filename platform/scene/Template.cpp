/*
 * Gives each template an unlinked top object, and destroys it with the template.
 */
#include "platform/scene/Template.h"

#include "platform/scene/SceneTree.h"

namespace engine {

Template::Template() : top(SceneTree::MakeObject({})) {}

Template::~Template() { DestroyNow(top); }

void Template::OnDisable() { DestroyNow(top); }

}  // namespace engine
