#pragma once

#include "games/recorder/capture/ScreenRecorderController.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Ends the recording when its object is activated, which the recording's timeline does at its end.
class RecordStopper final : public engine::Component {
public:
    static void Describe(engine::Type<RecordStopper>& type);

    void ResetTimeline() { timelineDirector->object().SetActive(false); }

    engine::Ref<ScreenRecorderController> screenRecorderController;
    engine::Ref<engine::TimelinePlayer> timelineDirector;

private:
    void OnEnable() override;
    void OnStart() override { object().SetActive(false); }
};

}  // namespace SigilIDCreator
