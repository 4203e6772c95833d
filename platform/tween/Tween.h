#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/tween/Ease.h"

namespace engine {

class Playback;
class RectTransform;
class Transform;
struct Curve;

enum class LoopType {
    Restart,
    Yoyo,         ///< Every second loop runs backwards.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// How the Euler angles of a rotation's goal are meant.
enum class Turn { Shortest, Literal };

enum class PathShape { Straight, Smooth };

/// How a punch or a shake swings.
struct Swing {
    int perSecond = 10;
    float elasticity = 1;  ///< Punches only: how far it swings to the other side, from 0 to 1.
};

/// Changes a value over time. A tween plays by itself from the next tween update, which follows `OnUpdate`, and
/// reads its start value when its delay has passed. Its ease is `OutQuad` unless another is set.
///
///     Tween::Scale(transform(), 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Star::Twinkle});
///     co_await Tween::Fade(*image, 0, 0.5f);
///
/// This class is a handle: copy it or drop it freely. The engine owns the tween, which dies when it completes (see
/// `SetAutoKill`), is killed, or its target is destroyed. On a dead or empty handle every operation does nothing.
/// Of several tweens on one value, the latest made wins.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Transforms.
    static Tween Move(Transform& target, Vec3 to, float seconds);
    static Tween MoveX(Transform& target, float to, float seconds);
    static Tween MoveY(Transform& target, float to, float seconds);
    static Tween MoveZ(Transform& target, float to, float seconds);
    static Tween LocalMove(Transform& target, Vec3 to, float seconds);
    static Tween LocalMoveX(Transform& target, float to, float seconds);
    static Tween LocalMoveY(Transform& target, float to, float seconds);
    static Tween LocalMoveZ(Transform& target, float to, float seconds);
    static Tween Scale(Transform& target, Vec3 to, float seconds);
    static Tween Scale(Transform& target, float to, float seconds);
    static Tween ScaleX(Transform& target, float to, float seconds);
    static Tween ScaleY(Transform& target, float to, float seconds);
    static Tween ScaleZ(Transform& target, float to, float seconds);
    /// To Euler angles. A relative rotation is always literal.
    static Tween Rotate(Transform& target, Vec3 to, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Transform& target, Vec3 to, float seconds, Turn turn = Turn::Shortest);
    /// From where the target is through the points; at even speed if the ease is linear.
    static Tween Path(Transform& target, std::span<const Vec3> points, float seconds, PathShape shape = {});
    static Tween LocalPath(Transform& target, std::span<const Vec3> points, float seconds, PathShape shape = {});

    // A punch springs out by `amount`; a shake jitters by up to `strength`. Both die away at the local start value.
    static Tween PunchPosition(Transform& target, Vec3 amount, float seconds, Swing swing = {});
    static Tween PunchRotation(Transform& target, Vec3 amount, float seconds, Swing swing = {});
    static Tween PunchScale(Transform& target, Vec3 amount, float seconds, Swing swing = {});
    static Tween ShakePosition(Transform& target, Vec3 strength, float seconds, Swing swing = {});
    static Tween ShakeRotation(Transform& target, Vec3 strength, float seconds, Swing swing = {});
    static Tween ShakeScale(Transform& target, Vec3 strength, float seconds, Swing swing = {});

    // Rectangles: the anchored position and the size delta.
    static Tween AnchoredMove(RectTransform& target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(RectTransform& target, float to, float seconds);
    static Tween AnchoredMoveY(RectTransform& target, float to, float seconds);
    static Tween Resize(RectTransform& target, Vec2 to, float seconds);

    /// Anything with a described "color": a graphic, a sprite renderer, a light.
    static Tween Tint(Object& target, Color to, float seconds);
    /// The "alpha" of a canvas group, or else the alpha of the target's "color".
    static Tween Fade(Object& target, float to, float seconds);
    static Tween Volume(Object& source, float to, float seconds);
    /// Any described number, vector or colour, such as "fillAmount" or "size.x". Logs an error if there is none.
    static Tween Field(Object& target, std::string_view path, const Value& to, float seconds);

    /// A number, vector or colour that lives as long as `owner`, usually a member of it. Integers are rounded.
    template <class T>
    static Tween To(Object& owner, T& variable, std::type_identity_t<T> to, float seconds) {
        return Drive(
            owner, [&variable] { return Value(variable); },
            [&variable](const Value& value) { variable = *value.To<T>(); }, to, seconds);
    }
    /// Hands each value on the way to `set`, while `owner` is present.
    ///
    ///     Tween::Between(*glow, 0.f, 1.f, 2, [glow](float amount) { glow->SetFloat("_Dissolve", amount); });
    template <class T, class Setter>
    static Tween Between(Object& owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        return Drive(
            owner, [from] { return Value(from); }, [set](const Value& value) { set(*value.To<T>()); }, to, seconds);
    }
    /// A value behind a getter and a setter.
    static Tween Drive(Object& owner, std::function<Value()> get, std::function<void(const Value&)> set,
                       const Value& to, float seconds);
    /// Changes nothing: it is there for its callbacks.
    static Tween Interval(Object& owner, float seconds);

    // By target. A scene object stands for all of its components, and a rectangle for its transform. Tweens inside a
    // sequence are not reached: the sequence's target is its owner.
    static std::vector<Tween> AllOf(const Object& target);
    static void KillAll(const Object& target, bool completeFirst = false);
    static bool IsAnyPlaying(const Object& target);

    // Settings, to be made before the tween starts.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Ease ease, EaseShape shape) const;
    /// The curve's keys, from the first to the last, are stretched over the duration, and its value is the share of the
    /// way as it stands: one whose value runs from 0.2 to 0.8 starts a fifth of the way along and stops short of the
    /// goal. A curve without keys leaves the ease as it was.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  ///< Or `kForever`.
    /// The goal is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// A new goal for a tween of a number, vector or colour, also while it runs: its start and its length stay.
    Tween ChangeEndValue(const Value& goal) const;
    /// The loops that it has played to their end: 0 during the first.
    int CompletedLoops() const;
    /// Jumps to the goal now, and tweens back to the present value.
    Tween From() const;
    /// Jumps to `start` now, and tweens to the goal. For a vector, a number stands for every component.
    Tween From(const Value& start) const;
    Tween SetUnscaled(bool unscaled = true) const;  ///< Ignores the time scale.
    Tween SetSpeed(float factor) const;
    /// When false it outlives its completion, to be restarted or played backwards.
    Tween SetAutoKill(bool autoKill) const;

    // Each replaces the callback that was set before.
    Tween OnStart(Callback<> callback) const;  ///< After the delay.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnLoop(Callback<> callback) const;  ///< At the end of every loop.
    Tween OnComplete(Callback<> callback) const;
    Tween OnRewind(Callback<> callback) const;  ///< Back at the start, by playing backwards or by `Rewind`.
    Tween OnKill(Callback<> callback) const;
    /// Adds a completion callback to those that are there.
    Tween Then(Callback<> callback) const;

    Tween Play() const;  ///< Resumes, in the direction it had.
    Tween Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    /// Plays from the start values again, with the delay.
    void Restart() const;
    /// Like `Restart`, but a relative tween takes the present value as its new start.
    void RestartFromHere() const;
    void Rewind() const;    ///< Returns to the start values, and pauses.
    void Complete() const;  ///< Jumps to the end, with its callbacks. An endless tween has none.
    void Kill(bool completeFirst = false) const;

    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsComplete() const;                                    ///< False once it is dead.
    bool IsDone() const { return !IsAlive() || IsComplete(); }  ///< What a routine waits for.
    float duration() const;                                     ///< Of all loops, without the delay.
    float elapsed() const;

protected:
    friend class Sequence;
    friend class TweenRunner;

    explicit Tween(const std::shared_ptr<Playback>& playback) : playback(playback) {}

    /// The tween as a `Kind`, or null if it is dead or of another kind.
    template <class Kind = Playback>
    std::shared_ptr<Kind> Live() const {
        return IsAlive() ? std::dynamic_pointer_cast<Kind>(playback.lock()) : nullptr;
    }

private:
    /// Like `Live`, but null also for a step of a sequence.
    std::shared_ptr<Playback> Controllable() const;

    std::weak_ptr<Playback> playback;
};

}  // namespace engine
