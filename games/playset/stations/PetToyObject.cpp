/*
 * Passes hover events on to the tool involved: the querier tells this target what is over it, and
 * a ToolObject among those gets the call back with this object as its target. Other objects are
 * ignored. Registration lasts from OnStart to OnDestroy.
 */
#include "games/playset/stations/PetToyObject.h"

#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/stations/ToolObject.h"

namespace Playset {

void PetToyObject::Describe(engine::Type<PetToyObject>& type) {
    type.Base<FerritObject>()
        .Field("m_isPet", &PetToyObject::m_isPet)
        .Field("m_healFX", &PetToyObject::m_healFX)
        .Field("Priority", &PetToyObject::m_priority)
        .Method("HealFX", &PetToyObject::HealFX);
}

void PetToyObject::OnStart() {
    FerritObject::OnStart();
    SceneObjectQuerier::Instance()->RegisterHoverTarget(*this);
}

void PetToyObject::OnDestroy() {
    FerritObject::OnDestroy();
    // Unlike OnStart, which needs the querier to exist, this skips unregistering when there is
    // none.
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnRegisterHoverTarget(*this);
}

void PetToyObject::OnHoverEnter(FerritObject* object) {
    if (auto* tool = dynamic_cast<ToolObject*>(object)) tool->OnHoverEnter(*this);
}

void PetToyObject::OnHoverExit(FerritObject* object) {
    if (auto* tool = dynamic_cast<ToolObject*>(object)) tool->OnHoverExit(*this);
}

}  // namespace Playset
