/*
 * Lets scene objects hide or show things and lets buttons write progress and currency to the save.
 * The `Describe` functions here register members under string names, so renaming one in C++ alone
 * leaves its registered name unchanged. The click and button handlers keep no state between calls:
 * each acts at once on its target or on the save.
 */
#include "games/match3/location/SmallComponents.h"

#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hotspots/HotspotIdGenerator.h"
#include "platform/core/Timer.h"

namespace Match3 {

void HideAfterDelay::Describe(engine::Type<HideAfterDelay>& type) {
    type.Field("m_delaySeconds", &HideAfterDelay::m_delaySeconds)
        .Method("DeactivateSelf", &HideAfterDelay::DeactivateSelf);
}

void HideAfterDelay::OnStart() {
    engine::Timer::After(m_delaySeconds, {this, &HideAfterDelay::DeactivateSelf}, "DeactivateSelf");
}

void DisableOnClick::Describe(engine::Type<DisableOnClick>& type) {
    type.Field("m_target", &DisableOnClick::m_target).Method("OnClicked", &DisableOnClick::OnClicked);
}
void DisableOnClick::OnClicked() { SetShown(m_target, false); }

void EnableOnClick::Describe(engine::Type<EnableOnClick>& type) {
    type.Field("m_target", &EnableOnClick::m_target).Method("OnClicked", &EnableOnClick::OnClicked);
}
void EnableOnClick::OnClicked() { SetShown(m_target, true); }

void NotificationDisableOnclick::Describe(engine::Type<NotificationDisableOnclick>& type) {
    type.Field("m_target", &NotificationDisableOnclick::m_target)
        .Method("OnClicked", &NotificationDisableOnclick::OnClicked);
}
// Does the same as DisableOnClick but is a separate type, so a change to one does not reach the
// other.
void NotificationDisableOnclick::OnClicked() { SetShown(m_target, false); }

void CompleteHotspots::Describe(engine::Type<CompleteHotspots>& type) {
    type.Method("OnButtonPressed", &CompleteHotspots::OnButtonPressed);
}

void CompleteHotspots::OnButtonPressed() {
    for (const std::string& task : Content().tasks.GetTasks()) {
        // Activity is asked task by task, just before each write, so a write that alters it counts
        // for the tasks after it.
        if (Content().tasks.IsActive(task)) VarnelSave().SetHotspotChoice(task, 1);
    }
}

void CompleteHotspotsHere::Describe(engine::Type<CompleteHotspotsHere>& type) {
    type.Method("OnButtonPressed", &CompleteHotspotsHere::OnButtonPressed);
}

void CompleteHotspotsHere::OnButtonPressed() {
    const std::vector<std::string>* tasks = Content().tasks.GetHotspotIdsForLocation(CurrentLocation());
    // A location without a task list yields null, and the save stays untouched.
    if (!tasks) return;
    for (const std::string& task : *tasks) {
        if (Content().tasks.IsActive(task)) VarnelSave().SetHotspotChoice(task, 1);
    }
}

void CompleteLocations::Describe(engine::Type<CompleteLocations>& type) {
    type.Method("OnButtonPressed", &CompleteLocations::OnButtonPressed);
}

void CompleteLocations::OnButtonPressed() {
    for (const LocationId location : LocationsInUnsignedOrder()) {
        // The overlook opens once the others are finished, so it is left out here. The save takes
        // the enum's integer, so renumbering LocationId would change which entry is marked.
        if (location != LocationId::OVERLOOK) VarnelSave().SetLocationComplete(static_cast<int>(location), true);
    }
}

void SetCoins::Describe(engine::Type<SetCoins>& type) { type.Method("SetPlayerCoins", &SetCoins::SetPlayerCoins); }
// The value is passed on as given; no limit is applied at this level.
void SetCoins::SetPlayerCoins(int value) { VarnelSave().SetCoins(value); }

void SetSpells::Describe(engine::Type<SetSpells>& type) { type.Method("SetPlayerSpells", &SetSpells::SetPlayerSpells); }
void SetSpells::SetPlayerSpells(int value) { VarnelSave().SetSpells(value); }

}  // namespace Match3
