/*
 * Small tasks that copy one property of an accessory's data into a variable or raise the tutorial
 * event that suits it, and a component that raises such an event when its button is clicked. Each
 * task does its work at once in OnExecute and ends with success, even when its input is missing.
 */
#include "games/selfie/accessories/AccessoryTasks.h"

#include "frameworks/variables/events/GameEvent.h"
#include "games/selfie/microgames/Microgames.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Selfie {
namespace {

void Raise(const engine::Ref<Variables::GameEvent>& event) {
    if (event) event->Dispatch();
}

}  // namespace

void GetAccessoryEnumeration::Describe(engine::Type<GetAccessoryEnumeration>& type) {
    type.Field("data", &GetAccessoryEnumeration::data).Field("saveAs", &GetAccessoryEnumeration::saveAs);
}

void GetAccessoryEnumeration::OnExecute() {
    // Without an accessory nothing is written, so saveAs keeps its earlier value.
    if (const engine::Ref<AccessoryData> accessory = Read(data)) Write(saveAs, accessory->GameState());
    EndAction(true);
}

void GetAccessoryIcon::Describe(engine::Type<GetAccessoryIcon>& type) {
    type.Field("data", &GetAccessoryIcon::data).Field("saveAs", &GetAccessoryIcon::saveAs);
}

void GetAccessoryIcon::OnExecute() {
    if (const engine::Ref<AccessoryData> accessory = Read(data)) Write(saveAs, accessory->Icon());
    EndAction(true);
}

void GetAccessoryIsEditable::Describe(engine::Type<GetAccessoryIsEditable>& type) {
    type.Field("data", &GetAccessoryIsEditable::data).Field("saveAs", &GetAccessoryIsEditable::saveAs);
}

void GetAccessoryIsEditable::OnExecute() {
    // A stored false may mean not editable, or may be left over from before when there was no
    // accessory to read.
    if (const engine::Ref<AccessoryData> accessory = Read(data)) Write(saveAs, accessory->IsEditable());
    EndAction(true);
}

void DispatchTutorial::Describe(engine::Type<DispatchTutorial>& type) {
    type.Field("OnMinigameScreen", &DispatchTutorial::OnMinigameScreen)
        .Field("OnAccessoryScreen", &DispatchTutorial::OnAccessoryScreen)
        .Field("Data", &DispatchTutorial::Data);
}

void DispatchTutorial::OnExecute() {
    const engine::Ref<AccessoryData> accessory = Read(Data);
    // A missing accessory counts as not being a minigame, so the accessory screen's event is
    // raised.
    Raise(accessory && accessory->IsMinigame() ? Read(OnMinigameScreen) : Read(OnAccessoryScreen));
    EndAction(true);
}

void DispatchTutorialOnClick::Describe(engine::Type<DispatchTutorialOnClick>& type) {
    type.Field("m_prefab", &DispatchTutorialOnClick::m_prefab)
        .Field("m_filterTutorial", &DispatchTutorialOnClick::m_filterTutorial)
        .Field("m_minigameTutorial", &DispatchTutorialOnClick::m_minigameTutorial);
}

// Found once here, because OnEnable and OnDisable both need the same button to add and remove the
// handler.
void DispatchTutorialOnClick::OnCreate() { m_button = GetComponent<engine::Button>(); }

void DispatchTutorialOnClick::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &DispatchTutorialOnClick::OnClick);
}

// Mirrors OnEnable, so that switching the component off and on does not leave two handlers and
// raise the event twice per click.
void DispatchTutorialOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &DispatchTutorialOnClick::OnClick);
}

void DispatchTutorialOnClick::OnClick() {
    // Read at click time, so the choice follows the template that the variable holds then.
    const engine::Ref<engine::SceneObject> prefab = m_prefab.Value();
    // Decides by the IMinigame component on the template, not by the IsMinigame flag that
    // DispatchTutorial reads. With no template, the filter tutorial is raised.
    const bool isMinigame = prefab && prefab->GetComponent<IMinigame>();
    Raise(isMinigame ? m_minigameTutorial : m_filterTutorial);
}

}  // namespace Selfie
