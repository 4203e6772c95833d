#pragma once

#include "platform/tween/Tween.h"

namespace engine {

/// Tweens, waits and callbacks on one time line. Like any tween it plays by itself from the next tween update, so it
/// can be extended until then, also by whoever it is returned to.
///
///     Sequence::Make(*this)
///         .Append(Tween::Scale(card, 1.2f, 0.2f))
///         .Join(Tween::Fade(group, 1, 0.2f))
///         .AppendInterval(1)
///         .AppendCallback({this, &Dealer::DealNext});
///
/// Set a tween's delay and loops before adding it (endless loops count as one). From then on it obeys only the
/// sequence. An empty handle adds nothing, and a step whose target is gone is skipped but keeps its time.
/// The callbacks of steps run only while the sequence moves forwards.
class Sequence : public Tween {
public:
    /// An empty handle. `Make` gives a sequence.
    Sequence() = default;
    /// So that a chain that ends in a setting, such as `SetLoops`, can still be kept as a sequence.
    Sequence(const Tween& sequence) : Tween(sequence) {}

    /// The sequence ends with `owner`, and `Tween::KillAll(owner)` kills it.
    static Sequence Make(Object& owner);

    /// Adds a step at the end.
    Sequence Append(const Tween& step) const;
    /// Adds a step that begins together with the one appended last.
    Sequence Join(const Tween& step) const;
    /// Adds a step at a time from the beginning.
    Sequence Insert(float time, const Tween& step) const;
    /// Adds a step at the beginning, and moves the others back.
    Sequence Prepend(const Tween& step) const;

    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    Sequence InsertCallback(float time, Callback<> callback) const;
};

}  // namespace engine
