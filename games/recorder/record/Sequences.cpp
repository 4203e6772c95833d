/*
 * Plays the routine in two variants that share the overlay and timeline handling. Starting either
 * one makes the ears and progress bar transparent; HideOutline swaps the outline for them, and
 * ShowVideo activates the timeline and plays it. The rehearsal loops, while the recording mutes
 * the voice track.
 */
#include "games/recorder/record/Sequences.h"

#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/ui/CanvasGroup.h"

namespace SigilIDCreator {

using namespace engine;

void PerformanceSequence::Describe(Type<PerformanceSequence>& type) {
    type.Field("voleEars", &PerformanceSequence::voleEars)
        .Field("progressBar", &PerformanceSequence::progressBar)
        .Field("personOutline", &PerformanceSequence::personOutline)
        .Field("timelineDirector", &PerformanceSequence::timelineDirector)
        .Method("HideOutline", &PerformanceSequence::HideOutline)
        .Method("ShowVideo", &PerformanceSequence::ShowVideo);
}

void PerformanceSequence::SetVoiceMuted(const TimelinePlayer& player, bool muted) {
    for (Timeline::Track& track : player.timeline()->tracks) {
        // Tracks with another name keep their setting; if none matches, nothing changes.
        if (track.name == "VoiceTrack") track.muted = muted;
    }
}

void PerformanceSequence::HideOutline() {
    personOutline->RequireComponent<CanvasGroup>().alpha = 0;
    // The rehearsal's OnStart switches this object off, so raising its alpha alone would not bring
    // it back.
    voleEars->SetActive(true);
    SetOverlayAlpha(1);
}

void PerformanceSequence::ShowVideo() {
    SetOverlayAlpha(1);
    timelineDirector->object().SetActive(true);
    timelineDirector->Play();
}

void PerformanceSequence::SetOverlayAlpha(float alpha) {
    voleEars->RequireComponent<CanvasGroup>().alpha = alpha;
    progressBar->RequireComponent<CanvasGroup>().alpha = alpha;
}

void RehearsalSequence::OnStart() {
    voleEars->SetActive(false);
    SetOverlayAlpha(0);
}

void RehearsalSequence::ShowVideo() {
    // Set before the base call, which starts playback.
    timelineDirector->wrap = TimelinePlayer::Wrap::Loop;
    PerformanceSequence::ShowVideo();
}

void RecordSequence::Describe(Type<RecordSequence>& type) {
    type.Base<PerformanceSequence>()
        .Method("MuteVOTrack", &RecordSequence::MuteVOTrack)
        .Method("SetupTimeline", &RecordSequence::SetupTimeline);
}

void RecordSequence::OnStart() {
    // Unlike the rehearsal, this leaves the ears active and hides them by alpha alone.
    SetOverlayAlpha(0);
    MuteVOTrack();
    SoundManager::Say(Vo::kReadyToRecord);
}

void RecordSequence::HideOutline() {
    PerformanceSequence::HideOutline();
    SoundManager::Say(Vo::kAction);
}

}  // namespace SigilIDCreator
