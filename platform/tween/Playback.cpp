/*
 * Moves a playhead over a time line of loops. `Advance` turns a frame's time into a goal by speed,
 * direction and delay; `MoveTo` then shows the loops on the way through `CrossLoops` and
 * `ShowLoop` and raises the callbacks. A callback may itself move, rewind or kill the playback, so
 * `moves` counts such calls, and a move that finds the count changed stops there.
 */
#include "platform/tween/Playback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// A long frame over a very short endless loop skips the loops before these.
constexpr int kMostLoopsInOneMove = 64;
/// Frame times are floats, so six frames of 1/60 s may add up to a hair under 0.1 s.
constexpr double kTimeSlack = 1e-6;

}  // namespace

double Playback::totalDuration() const {
    if (duration() <= 0) return 0;
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration() * loops;
}

void Playback::Advance(double seconds) {
    seconds *= speed;
    if (backwards) {
        const double goal = position - seconds;
        MoveTo(goal > kTimeSlack ? goal : kBeforeStart);
        return;
    }
    if (delayPassed < delay) {
        delayPassed += seconds;
        if (delayPassed < delay) return;
        // With a delay of 0.5, of which 0.4 had passed, a frame of 0.2 leaves 0.1 to play now.
        seconds = delayPassed - delay;
    }
    MoveTo(std::max(position, 0.0) + seconds);
}

void Playback::MoveTo(double goal, bool quiet) {
    if (!IsAlive()) return;
    const double total = totalDuration();
    const bool reachesEnd = goal >= total - kTimeSlack;
    if (reachesEnd ? complete : goal < 0 && position < 0) return;
    goal = reachesEnd ? total : goal < 0 ? kBeforeStart : goal;

    const unsigned move = ++moves;
    const auto overtaken = [&] { return moves != move || !IsAlive(); };
    if (!quiet && !std::exchange(started, true)) onStart();
    if (overtaken()) return;

    const int loop = LoopAt(goal);
    const int previousLoop = LoopAt(std::exchange(position, goal));
    if (!CrossLoops(previousLoop, loop, quiet)) return;
    ShowLoop(loop, goal - loop * duration(), quiet);
    if (overtaken()) return;
    complete = reachesEnd;
    if (quiet) return;

    onUpdate();
    if (overtaken() || !(complete || goal < 0)) return;
    playing = false;
    // `CrossLoops` reports only loops that are left behind. The last one never is, so its end is
    // reported here.
    if (complete) onLoop();
    if (!overtaken()) complete ? onComplete.Raise() : onRewind();
    // A completion callback that restarts the tween changes `moves`, which keeps it from being
    // killed here.
    if (complete && autoKill && !nested && moves == move) Kill();
}

void Playback::Rewind() {
    MoveTo(kBeforeStart, true);
    // `MoveTo` returns early while the playhead is before the start, as it is during `onStart`.
    // Counting here still stops the move that raised the callback.
    ++moves;
    delayPassed = 0;
    started = false;
}

void Playback::Kill() {
    if (std::exchange(killed, true)) return;
    ++moves;
    onKill();
}

float Playback::EasedProgress(float progress) const {
    return customEase ? customEase(progress) : Eased(ease, progress);
}

int Playback::LoopAt(double time) const {
    if (time <= 0 || duration() <= 0) return 0;
    const int last = loops < 0 ? std::numeric_limits<int>::max() - 1 : loops - 1;
    // The exact end belongs to the last loop: with 3 loops of 2 s, time 6 gives 3, which is capped
    // to 2.
    return int(std::min<double>(time / duration(), last));
}

void Playback::ShowLoop(int loop, double time, bool quiet) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        time = duration() - time;
        if (time < kTimeSlack) time = kBeforeStart;
    }
    Show(time, loopType == LoopType::Incremental ? loop : 0, quiet);
}

bool Playback::CrossLoops(int from, int to, bool quiet) {
    const unsigned move = moves;
    const bool forwards = to > from;
    if (std::abs(to - from) > kMostLoopsInOneMove) from = to + (forwards ? -1 : 1) * kMostLoopsInOneMove;
    for (int loop = from; loop != to; loop += forwards ? 1 : -1) {
        ShowLoop(loop, forwards ? duration() : 0, quiet);
        if (forwards && !quiet && moves == move) onLoop();
        if (moves != move || !IsAlive()) return false;
        // A yoyo goes on from where it turned, so it needs no reset.
        if (forwards && loopType != LoopType::Yoyo) RestartLoop();
    }
    return true;
}

}  // namespace engine
