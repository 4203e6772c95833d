/*
 * Passes events and simple switches between the objects of a menu, mostly through methods and
 * events that are registered in Describe. IncludeChecker reads its target's flag once, at
 * creation, and raises one of two events. Builder is the one that remembers something between
 * calls: the object it showed last.
 */
#include "frameworks/musicvideo/menus/Relays.h"

namespace MusicVideo {

using namespace engine;

void IncludeCheck::Describe(Type<IncludeCheck>& type) { type.Field("include", &IncludeCheck::include); }

void IncludeChecker::Describe(Type<IncludeChecker>& type) {
    type.Base<CopyComponent>()
        .Field("target", &IncludeChecker::target)
        .Field("OnIncluded", &IncludeChecker::OnIncluded)
        .Field("OnNotIncluded", &IncludeChecker::OnNotIncluded)
        .Method("Included", &IncludeChecker::Included)
        .Method("NotIncluded", &IncludeChecker::NotIncluded);
}

// A later change of the flag has no effect here, so it must have its value before this object is
// created.
void IncludeChecker::OnCreate() { target->RequireComponent<IncludeCheck>().include ? Included() : NotIncluded(); }

void IncludeChecker::NotIncluded() {
    // Raised before the object is hidden, so listeners run before this call deactivates it.
    OnNotIncluded.Raise();
    if (copy().hidesExcluded) object().SetActive(false);
}

void Builder::Describe(Type<Builder>& type) { type.Method("ShowHide", &Builder::ShowHide); }

void Builder::ShowHide(SceneObject& target) {
    // Hiding comes before showing, so a second call with the same target leaves it shown. Before
    // the first call nothing is remembered, and an object that the scene shows from the start is
    // not hidden.
    if (lastActive) lastActive->SetActive(false);
    lastActive = target;
    target.SetActive(true);
}

void DisableInteraction::Describe(Type<DisableInteraction>& type) {
    type.Field("buttonToDisable", &DisableInteraction::buttonToDisable)
        .Method("DisableButton", &DisableInteraction::DisableButton);
}

void FullScreenButtonOverride::Describe(Type<FullScreenButtonOverride>& type) {
    type.Field("targetButton", &FullScreenButtonOverride::targetButton)
        .Method("ExecuteTargetButtonOnClick", &FullScreenButtonOverride::ExecuteTargetButtonOnClick);
}

void OrvantEventHelper::Describe(Type<OrvantEventHelper>& type) {
    type.Field("_OnStart", &OrvantEventHelper::onStart)
        .Field("_OnEnable", &OrvantEventHelper::onEnable)
        .Field("_OnDisable", &OrvantEventHelper::onDisable);
}

}  // namespace MusicVideo
