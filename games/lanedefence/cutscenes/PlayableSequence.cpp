/*
 * Plays the timeline on the same object and turns its stop notice into an end report, sent through
 * a stored callback and then an event. Starting the timeline sets directorStarted, and
 * OnDirectorStopped uses that mark up, so a notice counts as an end only after a play made here
 * that StopSequence has not cancelled. OnCreate has to run first, because it finds the timeline
 * and subscribes to its notice.
 */
#include "games/lanedefence/cutscenes/PlayableSequence.h"

#include "games/lanedefence/session/GameTime.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Time.h"

namespace Wobbletons {

void PlayableSequence::Describe(engine::Type<PlayableSequence>& type) {
    type.Field("_direction", &PlayableSequence::_direction)
        .Field("_isTimeFrozen", &PlayableSequence::_isTimeFrozen)
        .Field("EventSequencePlay", &PlayableSequence::EventSequencePlay)
        .Field("EventSequenceEnd", &PlayableSequence::EventSequenceEnd)
        .Method("PlaySequence", static_cast<void (PlayableSequence::*)()>(&PlayableSequence::PlaySequence))
        .Method("StopSequence", &PlayableSequence::StopSequence)
        .Method("Pause", &PlayableSequence::Pause)
        .Method("Resume", &PlayableSequence::Resume);
}

void PlayableSequence::OnCreate() {
    _director = GetComponent<engine::TimelinePlayer>();
    if (_director) _director->stopped.Add(this, &PlayableSequence::OnDirectorStopped);
}

void PlayableSequence::PlaySequence() {
    if (_isTimeFrozen) engine::Time::SetScale(0);
    // Raised before the timeline is touched, so listeners hear of a start even on an object
    // without a timeline.
    EventSequencePlay.Raise();
    PlayDirector(true);
}

void PlayableSequence::PlaySequence(engine::Callback<> onEnd) {
    if (_isTimeFrozen) GameTime::StopTime();
    // Set ahead of the event, so that a listener asking isSequencePlaying already gets true.
    _isSequencePlaying = true;
    EventSequencePlay.Raise();
    PlayDirector(false);
    if (onEnd) _onSequenceEndCallback = std::move(onEnd);
}

void PlayableSequence::PlayDirector(bool fromStart) {
    if (!_director) return;
    if (fromStart) _director->SetTime(0);
    // Marked before Play, so that a stop notice arriving from inside that call still counts.
    directorStarted = true;
    _director->Play();
}

void PlayableSequence::StopSequence() {
    if (_isTimeFrozen) GameTime::ResumeTime();
    _isSequencePlaying = false;
    // The clock and the flag are settled above this test, so both are handled even when no
    // timeline is running.
    if (!_director || !_director->IsPlaying()) return;
    // The stop is ours: the timeline's own notice of it is not an end.
    directorStarted = false;
    _director->Stop();
    EventSequenceEnd.Raise();
}

void PlayableSequence::OnDirectorStopped() {
    // The exchange clears the mark as it reads it: a second notice for the same play ends here.
    if (!std::exchange(directorStarted, false)) return;
    // A scene put away while it plays has been left, not finished.
    if (!object().activeSelf() || !object().IsActive()) return;
    _isSequencePlaying = false;
    // A copy is called, because the callback may start the sequence again and replace the stored
    // one while it runs. The stored one stays for later ends.
    const engine::Callback<> call = _onSequenceEndCallback;
    if (call) call();
    EventSequenceEnd.Raise();
}

void PlayableSequence::Pause() {
    if (_director) _director->Pause();
}

void PlayableSequence::Resume() {
    // Without this test, regaining focus could start a timeline that was never paused.
    if (_director && _director->IsPaused()) _director->Resume();
}

void PlayableSequence::OnApplicationFocus(bool focused) {
    if (focused)
        Resume();
    else
        Pause();
}

double PlayableSequence::currentTime() const { return _director ? _director->time() : -1; }

}  // namespace Wobbletons
