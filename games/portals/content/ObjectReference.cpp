/*
 * Registers the fields of two small components by name with the engine's type description, and for
 * the first also its getter.
 */
#include "games/portals/content/ObjectReference.h"

namespace Portals {

void ObjectReference::Describe(engine::Type<ObjectReference>& type) {
    type.Field("target", &ObjectReference::target).Method("GetTargetGO", &ObjectReference::GetTargetGO);
}

void ItemSlotReference::Describe(engine::Type<ItemSlotReference>& type) {
    type.Field("interactableNameReference", &ItemSlotReference::interactableNameReference);
}

}  // namespace Portals
