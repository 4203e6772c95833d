#pragma once

namespace Dj {

/// The bar arithmetic of a song: four beats a bar, positions in samples of the click track.
namespace BarClock {

inline constexpr int kBeatsPerBar = 4;
/// Lead time of a scheduled start: a bar start closer than this is skipped, so that every source starts on one sample.
inline constexpr double kScheduleLeadSeconds = 0.25;

/// Beats since the click track began. Zero for a song without a sample rate or tempo.
double Beats(int sampleTime, int frequency, double bpm);
/// The position inside the bar, in beats, 0 up to but not including 4.
double BarProgress(int sampleTime, int frequency, double bpm);
/// Seconds from this position to the next bar start that is at least the lead time away.
double SecondsToNextUsableBar(int sampleTime, int frequency, double bpm);

}  // namespace BarClock
}  // namespace Dj
