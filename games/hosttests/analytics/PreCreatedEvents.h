#pragma once

#include "platform/scene/Component.h"

namespace OSTRIN::AnalyticsTest {

/// One ready-made event, which it writes on the first label below its object.
class EventData final : public engine::Component {
public:
    static void Describe(engine::Type<EventData>& type);

    std::string GameTitle;
    std::string ShowName;
    std::string GameEvent;

private:
    void OnCreate() override;
};

/// Makes each active button at or below its object send the `EventData` beside that button.
class PreCreatedEvents final : public engine::Component {
private:
    void OnCreate() override;

    static void SendAnalyticsEvent(engine::Ref<EventData> data);
};

}  // namespace OSTRIN::AnalyticsTest
