#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {

/// What a `Tween` handle stands for: a playhead that moves over a number of loops and reports what it passes.
/// Subclasses say what one loop shows. Private to this folder.
class Playback {
public:
    /// Any negative position is before the start, which matters to something that takes no time.
    static constexpr double kBeforeStart = -1;

    virtual ~Playback() = default;

    /// The length of one loop.
    virtual double duration() const = 0;
    /// The length of all loops, without the delay. Infinite for endless loops.
    double totalDuration() const;
    bool IsAlive() const { return !killed && target; }
    /// The loops played to their end; the last one counts once the tween is complete.
    int CompletedLoops() const { return complete ? loops : LoopAt(position); }

    /// Moves the playhead by a frame's time, in the direction of play.
    void Advance(double seconds);
    /// Puts the playhead at a position, passing everything on the way. A quiet move calls no callback.
    void MoveTo(double goal, bool quiet = false);
    /// Goes quietly back to the start, as if never played.
    void Rewind();
    void Kill();

    /// Makes relative tweens read their start values again.
    virtual void ForgetStartValues() {}

    Ref<Object> target;  ///< It ends with this object.
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;
    double delay = 0;
    double delayPassed = 0;
    double position = kBeforeStart;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float speed = 1;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool unscaled = false;
    bool autoKill = true;
    bool nested = false;  ///< A sequence moves it, not the engine.
    Callback<> onStart, onUpdate, onLoop, onRewind, onKill;
    Event<> onComplete;

protected:
    /// Shows one loop at `time`, which is negative before the start. `laps` counts the incremental loops done.
    virtual void Show(double time, int laps, bool quiet) = 0;
    /// Gets ready to play a loop from its beginning again.
    virtual void RestartLoop() {}

    float EasedProgress(float progress) const;
    /// Changes whenever the playhead is moved or killed, so that a move can tell that a callback overtook it.
    unsigned moveCount() const { return moves; }

private:
    int LoopAt(double time) const;
    void ShowLoop(int loop, double time, bool quiet);
    bool CrossLoops(int from, int to, bool quiet);

    bool started = false;
    bool killed = false;
    unsigned moves = 0;
};

}  // namespace engine
