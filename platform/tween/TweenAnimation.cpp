/*
 * Makes a tween from the fields of a component. `tween` builds it on the first call, with
 * `MakeMotion` choosing the kind and the helpers above it choosing the component to colour or
 * fade, then applies the settings and passes the tween's callbacks on to the component's own
 * events. The handle stays in `made`, which later calls return and `OnDestroy` uses to kill the
 * tween.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/scene/RectTransform.h"

namespace engine {
namespace {

/// The first component with a colour; failing that the object itself, of which the tween will complain.
Object& Tintable(SceneObject& subject) {
    for (int i = 0; i < subject.ComponentCount(); ++i) {
        // The order of the components decides when several have a colour.
        if (Property::Find(subject.ComponentAt(i), "color")) return subject.ComponentAt(i);
    }
    return subject;
}

/// A canvas group comes before a graphic, since it fades the children too.
Object& Fadeable(SceneObject& subject) {
    for (int i = 0; i < subject.ComponentCount(); ++i) {
        const TypeInfo* type = subject.ComponentAt(i).typeInfo();
        // Type information may be null, so it is checked before the name. The search covers all
        // components before falling back to a colour, so a group wins even if it stands after a
        // graphic.
        if (type && type->name() == "CanvasGroup") return subject.ComponentAt(i);
    }
    return Tintable(subject);
}

}  // namespace

// Described names are strings of their own, so renaming a member in the code doesn't rename it
// here.
void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Field("target", &TweenAnimation::target)
        .Field("kind", &TweenAnimation::kind)
        .Field("value", &TweenAnimation::value)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("curve", &TweenAnimation::curve)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("from", &TweenAnimation::from)
        .Field("relative", &TweenAnimation::relative)
        .Field("unscaled", &TweenAnimation::unscaled)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("onStart", &TweenAnimation::onStart)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Field("onRewind", &TweenAnimation::onRewind)
        .Method("Play", &TweenAnimation::Play)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("PlayForward", &TweenAnimation::PlayForward)
        .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("RestartFromHere", &TweenAnimation::RestartFromHere)
        .Method("Rewind", &TweenAnimation::Rewind)
        .Method("Complete", &TweenAnimation::Complete)
        .Method("Kill", &TweenAnimation::Kill);
}

Tween TweenAnimation::tween() {
    // The tween is made once. Fields changed later don't reach it, and after it has died this
    // still returns the dead handle instead of making another.
    if (made) return *made;
    // The kept handle and `motion` stand for the same tween, so the settings below apply to both.
    const Tween motion = *(made = MakeMotion(target ? *target : object()));
    // Relies on the order of `Kind`: punches and shakes come from `PunchPosition` on. They swing
    // around the start value and have no goal, so ease, `relative` and `from` are passed over for
    // them.
    const bool hasGoal = kind < Kind::PunchPosition;
    if (hasGoal) {
        curve.keys.empty() ? motion.SetEase(ease) : motion.SetEase(curve);
        motion.SetRelative(relative);
        // `From` jumps to the goal at once, so whether the goal is an offset is settled before it.
        if (from) motion.From();
    }
    // A tween starts by itself at the next tween update, so pausing it here keeps it from moving
    // at all.
    if (!autoPlay) motion.Pause();
    return motion.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetUnscaled(unscaled)
        .SetAutoKill(autoKill)
        .OnStart({this, [this] { onStart.Raise(); }})
        .OnComplete({this, [this] { onComplete.Raise(); }})
        .OnRewind({this, [this] { onRewind.Raise(); }});
}

// The target may be another object that outlives this component. The tween's callbacks refer to
// this component, so it must not play on.
void TweenAnimation::OnDestroy() {
    if (made) made->Kill();
}

Tween TweenAnimation::MakeMotion(SceneObject& subject) const {
    Transform& place = subject.transform();
    const float number = float(value.number());
    // A single number stands for every component: 2 becomes (2, 2, 2), which gives an even scale.
    const Vec3 vector = value.IsNumber() ? Vec3::One * number : value.vector().xyz();
    // White stands in when the value can't be read as a colour.
    const Color color = value.To<Color>().value_or(Color::White);
    // clang-format off
    switch (kind) {
        case Kind::Move:          return Tween::Move(place, vector, duration);
        case Kind::LocalMove:     return Tween::LocalMove(place, vector, duration);
        case Kind::AnchoredMove:  return Tween::AnchoredMove(subject.rect(), vector.xy(), duration);
        case Kind::Resize:        return Tween::Resize(subject.rect(), vector.xy(), duration);
        // Literal angles allow whole turns: 360 goes once round, where the shortest way would not
        // move at all.
        case Kind::Rotate:        return Tween::Rotate(place, vector, duration, Turn::Literal);
        case Kind::LocalRotate:   return Tween::LocalRotate(place, vector, duration, Turn::Literal);
        case Kind::Scale:         return Tween::Scale(place, vector, duration);
        case Kind::Tint:          return Tween::Tint(Tintable(subject), color, duration);
        case Kind::Fade:          return Tween::Fade(Fadeable(subject), number, duration);
        // Punches and shakes use the default `Swing`, 10 per second with an elasticity of 1, as
        // the component passes none.
        case Kind::PunchPosition: return Tween::PunchPosition(place, vector, duration);
        case Kind::PunchRotation: return Tween::PunchRotation(place, vector, duration);
        case Kind::PunchScale:    return Tween::PunchScale(place, vector, duration);
        case Kind::ShakePosition: return Tween::ShakePosition(place, vector, duration);
        case Kind::ShakeRotation: return Tween::ShakeRotation(place, vector, duration);
        case Kind::ShakeScale:    return Tween::ShakeScale(place, vector, duration);
    }
    // clang-format on
    throw FormatError("there is no such kind of tween");
}

}  // namespace engine
