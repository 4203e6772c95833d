/*
 * Labels ready-made events and sends the matching one when its button is clicked.
 */
#include "games/hosttests/analytics/PreCreatedEvents.h"

#include "container/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace OSTRIN::AnalyticsTest {

void EventData::Describe(engine::Type<EventData>& type) {
    type.Field("GameTitle", &EventData::GameTitle)
        .Field("ShowName", &EventData::ShowName)
        .Field("GameEvent", &EventData::GameEvent);
}

void EventData::OnCreate() {
    // The label is written once, at creation, and needs a text component at or below the object.
    object().GetComponentInChildren<engine::Text>()->text = GameTitle + "\n" + ShowName + "\n" + GameEvent;
}

void PreCreatedEvents::OnCreate() {
    for (const auto& button : object().GetComponentsInChildren<engine::Button>()) {
        // Each handler captures its own button's event data; a button without any gets an empty
        // reference, and its click sends nothing.
        button->onClick.Add(this, [data = button->GetComponent<EventData>()] { SendAnalyticsEvent(data); });
    }
}

void PreCreatedEvents::SendAnalyticsEvent(engine::Ref<EventData> data) {
    if (data)
        OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({data->GameTitle, data->ShowName, data->GameEvent});
}

}  // namespace OSTRIN::AnalyticsTest
