/*
 * Turns a sample position and a tempo into beats, a place in the bar and a waiting time, all
 * without state.
 */
#include "games/dj/music/BarClock.h"

#include <cmath>

namespace Dj::BarClock {

double Beats(int sampleTime, int frequency, double bpm) {
    if (frequency <= 0 || bpm <= 0) return 0;
    return bpm * (static_cast<double>(sampleTime) / frequency / 60.0);
}

double BarProgress(int sampleTime, int frequency, double bpm) {
    const double progress = std::fmod(Beats(sampleTime, frequency, bpm), kBeatsPerBar);
    return progress < 0 ? progress + kBeatsPerBar : progress;
}

double SecondsToNextUsableBar(int sampleTime, int frequency, double bpm) {
    if (bpm <= 0) return kScheduleLeadSeconds;
    const double secondsPerBeat = 60.0 / bpm;
    double wait = (kBeatsPerBar - BarProgress(sampleTime, frequency, bpm)) * secondsPerBeat;
    // At 120 bpm with 3.8 beats of the bar gone, 0.1 s remain, under the 0.25 s lead, so the wait
    // becomes 2.1 s.
    if (wait < kScheduleLeadSeconds) wait += kBeatsPerBar * secondsPerBeat;
    return wait;
}

}  // namespace Dj::BarClock
