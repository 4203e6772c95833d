/*
 * Registers the fields of the magical secret's trigger markers with the engine's type system, each
 * marker adding its own to those of EditorStaticObject.
 */
#include "games/kart/world/markers/EditorMagicalSecrets.h"

#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

// The order inside objectsToShowAndHidde carries meaning, and a vector may hold fewer than two
// entries, so check its size before indexing. The odd spelling is part of the registered name:
// data saved under it depends on it.
void EditorTriggerMagicalSecret::Describe(engine::Type<EditorTriggerMagicalSecret>& type) {
    type.Base<EditorStaticObject>()
        .Field("isActivated", &EditorTriggerMagicalSecret::isActivated)
        .Field("tpAnimators", &EditorTriggerMagicalSecret::tpAnimators)
        .Field("tpCoinsMagicalSecret", &EditorTriggerMagicalSecret::tpCoinsMagicalSecret)
        .Field("tpPortalToMagicalSecret", &EditorTriggerMagicalSecret::tpPortalToMagicalSecret)
        .Field("tpChangeMaterial", &EditorTriggerMagicalSecret::tpChangeMaterial)
        .Field("tpHazardsToHide", &EditorTriggerMagicalSecret::tpHazardsToHide)
        .Field("tpParticleSystems", &EditorTriggerMagicalSecret::tpParticleSystems)
        .Field("objectsToShowAndHidde", &EditorTriggerMagicalSecret::objectsToShowAndHidde);
}

// typePet is an enum with fixed numbers; keep 0 and 1 as they are if values are stored as numbers.
void EditorTriggerSmirkle::Describe(engine::Type<EditorTriggerSmirkle>& type) {
    type.Base<EditorStaticObject>()
        .Field("isActivated", &EditorTriggerSmirkle::isActivated)
        .Field("smirkle", &EditorTriggerSmirkle::smirkle)
        .Field("typePet", &EditorTriggerSmirkle::typePet);
}

// Has no fields of its own, but the base call is still needed to register the inherited ones.
void EditorTriggerPopUpMagicalSecret::Describe(engine::Type<EditorTriggerPopUpMagicalSecret>& type) {
    type.Base<EditorStaticObject>();
}

void EditorTriggerDiscoSpotLight::Describe(engine::Type<EditorTriggerDiscoSpotLight>& type) {
    type.Base<EditorStaticObject>();
}

// Holds effect names, not objects; the list may be empty.
void EditorTriggerInstantiateVFX::Describe(engine::Type<EditorTriggerInstantiateVFX>& type) {
    type.Base<EditorStaticObject>().Field("sObjectsToInstantiate", &EditorTriggerInstantiateVFX::sObjectsToInstantiate);
}

}  // namespace Zipwick
