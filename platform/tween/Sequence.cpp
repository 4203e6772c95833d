/*
 * Builds a time line step by step. Each call looks up the live `SequencePlayback`, changes it and
 * returns a handle for the next call in the chain; a dead sequence or an empty step changes
 * nothing.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/SequencePlayback.h"
#include "platform/tween/TweenRunner.h"

namespace engine {

Sequence Sequence::Make(Object& owner) { return Use<TweenRunner>().Start(owner, std::make_shared<SequencePlayback>()); }

// Extending by zero moves `lastStart` to the present end, which is where `Join` then puts the
// step.
Sequence Sequence::Append(const Tween& step) const { return step ? AppendInterval(0).Join(step) : *this; }

Sequence Sequence::Join(const Tween& step) const {
    if (const auto live = Live<SequencePlayback>(); live && step) live->Insert(live->lastStart, step.Live());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
    if (const auto live = Live<SequencePlayback>(); live && step) live->Insert(time, step.Live());
    return *this;
}

Sequence Sequence::Prepend(const Tween& step) const {
    const auto first = step.Live();
    if (!first) return *this;
    // Two loops of 1 s after a delay of 0.5 make room for 2.5 s. The step goes in at 0, as
    // inserting adds its delay again.
    return PrependInterval(float(first->delay + first->duration() * std::max(first->loops, 1))).Insert(0, step);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto live = Live<SequencePlayback>()) live->Extend(std::max(0.f, seconds));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (const auto live = Live<SequencePlayback>()) live->Shift(std::max(0.f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    const auto live = Live<SequencePlayback>();
    // A callback is a step of no length that completes as the playhead passes it.
    return live ? Append(Interval(*live->target, 0).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, Callback<> callback) const {
    const auto live = Live<SequencePlayback>();
    return live ? Insert(time, Interval(*live->target, 0).OnComplete(std::move(callback))) : *this;
}

}  // namespace engine
