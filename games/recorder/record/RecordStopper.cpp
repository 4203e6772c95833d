/*
 * Stops a running capture when this component is enabled, then switches the timeline off and
 * rewinds it.
 */
#include "games/recorder/record/RecordStopper.h"

namespace SigilIDCreator {

using namespace engine;

void RecordStopper::Describe(Type<RecordStopper>& type) {
    type.Field("screenRecorderController", &RecordStopper::screenRecorderController)
        .Field("timelineDirector", &RecordStopper::timelineDirector)
        .Method("ResetTimeline", &RecordStopper::ResetTimeline);
}

void RecordStopper::OnEnable() {
    // The object may also be enabled before OnStart hides it, with no recording to end.
    if (!screenRecorderController->IsRecording()) return;
    screenRecorderController->StopRecording();
    ResetTimeline();
    timelineDirector->SetTime(0);
    timelineDirector->Pause();
}

}  // namespace SigilIDCreator
