/*
 * Implements the handle's side of tweens: new ones are handed to `TweenRunner`, and the other
 * calls look up the playback behind a weak pointer and change or read it. Calls that go through
 * `Live` also reach a step of a sequence, while those through `Controllable` do not, since the
 * sequence alone decides when its steps move. Either lookup gives null for a dead tween, so a
 * chain of settings simply falls through.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/math/Curve.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValuePlayback.h"

namespace engine {

Tween Tween::Drive(Object& owner, std::function<Value()> get, std::function<void(const Value&)> set, const Value& to,
                   float seconds) {
    return Use<TweenRunner>().Start(owner,
                                    std::make_shared<ValuePlayback>(std::move(get), std::move(set), to, seconds));
}

Tween Tween::Interval(Object& owner, float seconds) {
    // The value runs from 0 to 0 and the setter ignores it, so only the time and the callbacks
    // remain.
    return Between(owner, 0.f, 0.f, seconds, [](float) {});
}

std::vector<Tween> Tween::AllOf(const Object& target) { return Use<TweenRunner>().AllOf(target); }

void Tween::KillAll(const Object& target, bool completeFirst) {
    // `AllOf` returns a list of handles, so a callback that kills another tween in it is harmless:
    // that handle then does nothing.
    for (const Tween& tween : AllOf(target)) tween.Kill(completeFirst);
}

bool Tween::IsAnyPlaying(const Object& target) { return std::ranges::any_of(AllOf(target), &Tween::IsPlaying); }

Tween Tween::SetEase(Ease ease) const {
    if (const auto live = Live()) {
        live->ease = ease;
        // A custom ease takes precedence in `EasedProgress`, so one left from an earlier call
        // would hide the new ease.
        live->customEase = nullptr;
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
    if (const auto live = Live()) live->customEase = [=](float k) { return Eased(ease, k, shape); };
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    const auto live = Live();
    // `front` below needs at least one key.
    if (!live || curve.keys.empty()) return *this;
    // The tween never reads outside the keys, so the curve's wrapping would only bend its last value back.
    Curve keys = curve;
    keys.wrap = Curve::Wrap::Clamp;
    const float start = keys.keys.front().time;
    // The function owns its copy of the curve, so the caller's may change or go away.
    live->customEase = [keys = std::move(keys), start](float k) {
        // With keys from time 1 to 3, a progress of 0.25 reads the curve at 1.5.
        return keys.Evaluate(Math::LerpUnclamped(start, keys.EndTime(), k));
    };
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A step's delay was added to its start time when it joined the sequence, so changing it
    // afterwards is refused.
    if (const auto live = Controllable()) live->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto live = Controllable()) {
        // Zero loops would leave nothing to play, so it counts as one. A negative count means
        // endless.
        live->loops = count == 0 ? 1 : count;
        live->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (const auto live = Live<ValuePlayback>()) live->SetRelative(relative);
    return *this;
}

Tween Tween::ChangeEndValue(const Value& goal) const {
    if (const auto live = Live<ValuePlayback>()) live->ChangeEndValue(goal);
    return *this;
}

int Tween::CompletedLoops() const {
    const auto live = Controllable();
    return live ? live->CompletedLoops() : 0;
}

Tween Tween::From() const {
    if (const auto live = Live<ValuePlayback>()) live->Reverse();
    return *this;
}

Tween Tween::From(const Value& start) const {
    if (const auto live = Live<ValuePlayback>()) live->StartFrom(start);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (const auto live = Live()) live->unscaled = unscaled;
    return *this;
}

Tween Tween::SetSpeed(float factor) const {
    // Speed can't turn the direction round, which is what `backwards` is for. A negative factor
    // becomes 0, and the tween stands still.
    if (const auto live = Live()) live->speed = std::max(0.f, factor);
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (const auto live = Live()) live->autoKill = autoKill;
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
    if (const auto live = Live()) live->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (const auto live = Live()) live->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnLoop(Callback<> callback) const {
    if (const auto live = Live()) live->onLoop = std::move(callback);
    return *this;
}

Tween Tween::OnRewind(Callback<> callback) const {
    if (const auto live = Live()) live->onRewind = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback<> callback) const {
    if (const auto live = Live()) live->onKill = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    // Completion callbacks are a list, unlike the others, so replacing means clearing it first. An
    // empty callback leaves the list empty.
    if (const auto live = Live()) live->onComplete.Clear();
    return Then(std::move(callback));
}

Tween Tween::Then(Callback<> callback) const {
    if (const auto live = Live(); live && callback) live->onComplete.Add(std::move(callback));
    return *this;
}

Tween Tween::Play() const {
    // Resumes only if there is way left in the direction of play: backwards until the playhead is
    // before the start, forwards until the tween is complete.
    if (const auto live = Controllable()) live->playing = live->backwards ? live->position >= 0 : !live->complete;
    return *this;
}

Tween Tween::Pause() const {
    if (const auto live = Controllable()) live->playing = false;
    return *this;
}

void Tween::PlayForward() const {
    if (const auto live = Controllable()) live->backwards = false;
    Play();
}

void Tween::PlayBackwards() const {
    if (const auto live = Controllable()) live->backwards = true;
    Play();
}

void Tween::Restart() const {
    // The rewind also clears `complete` and the delay that has passed; otherwise `Play` would
    // refuse a finished tween.
    if (const auto live = Controllable()) live->Rewind();
    PlayForward();
}

void Tween::RestartFromHere() const {
    if (const auto live = Controllable()) live->ForgetStartValues();
    Restart();
}

void Tween::Rewind() const {
    const auto live = Controllable();
    if (!live) return;
    // Has to be read first, as the rewind puts the position before the start.
    const bool hadBegun = live->position >= 0;
    live->Rewind();
    live->playing = live->backwards = false;
    // `Playback::Rewind` is quiet, so the callback is called here, and only if the tween had left
    // its start. It comes last, so that a callback may start the tween again without being paused
    // afterwards.
    if (hadBegun) live->onRewind();
}

void Tween::Complete() const {
    const auto live = Controllable();
    // An endless tween is left out because its total is infinite. The move isn't quiet, so the
    // loops on the way and the completion call their callbacks.
    if (live && live->loops > 0) live->MoveTo(live->totalDuration());
}

void Tween::Kill(bool completeFirst) const {
    if (completeFirst) Complete();
    // Completing may already have killed the tween through `autoKill`. The new lookup then gives
    // null, and `onKill` doesn't run twice.
    if (const auto live = Controllable()) live->Kill();
}

bool Tween::IsAlive() const {
    const auto held = playback.lock();
    return held && held->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto live = Live();
    return live && live->playing;
}

bool Tween::IsComplete() const {
    const auto live = Live();
    return live && live->complete;
}

float Tween::duration() const {
    const auto live = Live();
    // This is infinity for an endless tween that has a length.
    return live ? float(live->totalDuration()) : 0;
}

float Tween::elapsed() const {
    const auto live = Live();
    // The position before the start is negative, and is reported as 0.
    return live ? float(std::max(live->position, 0.0)) : 0;
}

std::shared_ptr<Playback> Tween::Controllable() const {
    const auto live = Live();
    return live && !live->nested ? live : nullptr;
}

}  // namespace engine
