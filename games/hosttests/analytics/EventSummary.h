#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace OSTRIN::AnalyticsTest {

/// The form in which a tester types an event's three parts, with a preview of what the host will hear.
class EventSummary final : public engine::Component {
public:
    static void Describe(engine::Type<EventSummary>& type);
    static std::string FormatSummary(const std::string& inputText);

    /// Whether all three parts were there when the last edit ended.
    bool IsCorrect() const { return isCorrect; }
    /// The title, the show and the event as they were typed; none unless the form is correct.
    std::optional<std::vector<std::string>> GetEventData() const;

    // Each may be absent, which leaves the form incorrect.
    engine::Ref<engine::InputField> GameTitleField;
    engine::Ref<engine::InputField> ShowNameField;
    engine::Ref<engine::InputField> GameEventField;
    engine::Ref<engine::Text> EventSummaryText;

private:
    void OnCreate() override;
    void OnStart() override { CreateEventSummary(); }
    void OnDisable() override;

    void CreateEventSummary();
    std::array<engine::Ref<engine::InputField>, 3> Fields() const {
        return {GameTitleField, ShowNameField, GameEventField};
    }
    std::vector<std::string> TypedParts() const;

    bool isCorrect = false;
};

/// The form's send button, which works only while the form is correct.
class SendEvent final : public engine::Component {
public:
    static void Describe(engine::Type<SendEvent>& type);

    void SendAnalyticsEvent();

    engine::Ref<engine::Button> SendEventButton;  ///< May be absent.
    engine::Ref<EventSummary> summary;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace OSTRIN::AnalyticsTest
