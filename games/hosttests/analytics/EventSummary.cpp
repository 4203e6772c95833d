/*
 * Checks the three typed parts of an analytics event, previews them, and sends them on a click.
 * Each finished edit runs CreateEventSummary, which sets the flag that GetEventData and the send
 * button go by.
 */
#include "games/hosttests/analytics/EventSummary.h"

#include <algorithm>

#include "container/Platform.h"
#include "platform/core/Strings.h"

namespace OSTRIN::AnalyticsTest {

using OrvantContainer::AppPlatform::Platform;

void EventSummary::Describe(engine::Type<EventSummary>& type) {
    type.Field("GameTitleField", &EventSummary::GameTitleField)
        .Field("ShowNameField", &EventSummary::ShowNameField)
        .Field("GameEventField", &EventSummary::GameEventField)
        .Field("EventSummaryText", &EventSummary::EventSummaryText);
}

std::string EventSummary::FormatSummary(const std::string& inputText) {
    // When the platform returns no formatted string, the summary is empty.
    return engine::Strings::Lower(Platform::FormatEventString({inputText}).value_or(""));
}

std::optional<std::vector<std::string>> EventSummary::GetEventData() const {
    return isCorrect ? std::optional(TypedParts()) : std::nullopt;
}

void EventSummary::OnCreate() {
    for (const auto& field : Fields()) {
        if (field) field->onEndEdit.Add(this, &EventSummary::CreateEventSummary);
    }
}

void EventSummary::OnDisable() {
    for (const auto& field : Fields()) {
        if (field) field->onEndEdit.Clear();
    }
}

void EventSummary::CreateEventSummary() {
    const std::vector<std::string> parts = TypedParts();
    // A missing summary text also makes the form incorrect, which is why the next line can use it
    // unchecked.
    isCorrect = EventSummaryText && std::ranges::none_of(parts, &std::string::empty);
    // Parts A, B and C are joined as A_B_C before formatting. An incorrect form leaves the preview
    // as it was.
    if (isCorrect) EventSummaryText->text = FormatSummary(engine::Strings::Join(parts, "_"));
}

std::vector<std::string> EventSummary::TypedParts() const {
    std::vector<std::string> parts;
    // An absent field adds an empty string, so there are always three parts in order and the
    // emptiness check catches the gap.
    for (const auto& field : Fields()) parts.push_back(field ? field->text() : "");
    return parts;
}

void SendEvent::Describe(engine::Type<SendEvent>& type) {
    type.Field("SendEventButton", &SendEvent::SendEventButton)
        .Field("EventSummary", &SendEvent::summary)
        .Method("SendAnalyticsEvent", &SendEvent::SendAnalyticsEvent);
}

void SendEvent::SendAnalyticsEvent() {
    // The method is also registered by name, so it does its own check: an incorrect form yields no
    // parts and nothing is sent.
    if (const auto parts = summary->GetEventData()) Platform::SendAnalyticsEvent(*parts);
}

void SendEvent::OnCreate() {
    if (SendEventButton) SendEventButton->onClick.Add(this, &SendEvent::SendAnalyticsEvent);
}

void SendEvent::OnUpdate() {
    // The button follows the form's flag by asking for it at every update.
    if (SendEventButton) SendEventButton->SetInteractable(summary->IsCorrect());
}

}  // namespace OSTRIN::AnalyticsTest
