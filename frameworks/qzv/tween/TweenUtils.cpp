/*
 * Builds each animation as a short list of moves, which `Chain` queues as consecutive steps on one
 * thread of the tweener. Starting poses are written to the transform directly, before anything is
 * queued. Positions and angles that the moves depend on are also read at the call, not when the
 * delay ends.
 */
#include "frameworks/qzv/tween/TweenUtils.h"

namespace QZV::TweenUtils {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSwollen = 1.1f;
constexpr float kShrunk = 0.1f;

struct Move {
    float seconds;
    EaseDelegate ease;
    std::vector<Prop> props;
};

// Only the first move carries the delay and overwrites the thread. If the later ones overwrote
// too, each would drop the moves queued before it. `moves` must not be empty, as the last step is
// returned by reference.
TweenStep& Chain(GameObjectTween& target, Tweener& tweener, float delay, std::initializer_list<Move> moves,
                 const std::string& thread = "") {
    TweenStep* last = nullptr;
    for (const Move& move : moves) {
        const bool isFirst = last == nullptr;
        last = &tweener.Tween({target, move.seconds, move.ease, isFirst ? delay : 0, isFirst, thread}, move.props);
    }
    return *last;
}

void Show(GameObjectTween& target, engine::Vec3 scale) {
    target.object().SetActive(true);
    target.transform().SetLocalScale(scale);
}

// Narrows x alone. The "scale" property reads x but writes all three axes, so the swelling starts
// from 0.1 and the first write brings y and z into line with x.
void ShowNarrow(GameObjectTween& target) { Show(target, target.transform().localScale().WithX(kShrunk)); }

// Swells to 1.1 in 0.15 seconds, then plays `settle`: with a settling move of 0.15 seconds the
// whole takes about 0.3, after the delay.
TweenStep& Pop(GameObjectTween& target, Tweener& tweener, float delay, Move settle) {
    return Chain(target, tweener, delay, {{kPopSeconds, Ease::Out, {{"scale", kSwollen}}}, settle});
}

TweenStep& Rock(GameObjectTween& target, Tweener& tweener, float delay, float angle, float endScale) {
    return Chain(target, tweener, delay,
                 {{kPopSeconds, Ease::Out, {{"scale", kSwollen}, {"rotationZ", angle}}},
                  {kPopSeconds, Ease::In, {{"scale", endScale}, {"rotationZ", 0}}}});
}

std::vector<Prop> To(engine::Vec2 place) { return {{"x", place.x}, {"y", place.y}}; }

}  // namespace

TweenStep& EaseBounceIn(GameObjectTween& target, Tweener& tweener, bool doInit, float delay) {
    if (doInit) Show(target, {0.01f, kShrunk, kShrunk});
    return Pop(target, tweener, delay, {kPopSeconds, Ease::In, {{"scale", 1}}});
}

// Leaves the object active at a tenth of its size; hiding it is up to the caller, for instance in
// the completion of the returned step.
TweenStep& EaseBounceOut(GameObjectTween& target, Tweener& tweener, bool doInit, float delay) {
    if (doInit) Show(target, engine::Vec3::One);
    return Pop(target, tweener, delay, {kPopSeconds, Ease::In, {{"scale", kShrunk}}});
}

TweenStep& EaseElasticBounceIn(GameObjectTween& target, Tweener& tweener, bool doInit, float delay) {
    if (doInit) ShowNarrow(target);
    return Pop(target, tweener, delay, {0.5f, Ease::ElasticOut, {{"scale", 1}}});
}

TweenStep& EaseRockBounceIn(GameObjectTween& target, Tweener& tweener, float rockAngle, bool doInit, float delay) {
    if (doInit) {
        ShowNarrow(target);
        target.transform().SetEulerAngles(target.transform().eulerAngles().WithZ(0));
    }
    return Rock(target, tweener, delay, rockAngle, 1);
}

TweenStep& EaseRockBounceOut(GameObjectTween& target, Tweener& tweener, float rockAngle, float delay) {
    return Rock(target, tweener, delay, rockAngle, kShrunk);
}

TweenStep& EaseSlideIn(GameObjectTween& target, Tweener& tweener, float startX, float startY, float delay) {
    // Must be read before the next line moves the object, since this is where the slide ends.
    const engine::Vec2 home = target.transform().position().xy();
    target.transform().SetPosition({startX, startY, 0});
    target.object().SetActive(true);
    return Chain(target, tweener, delay, {{kSlideSeconds, Ease::Out, To(home)}});
}

TweenStep& EaseSlideOut(GameObjectTween& target, Tweener& tweener, float destX, float destY, float delay) {
    target.object().SetActive(true);
    return Chain(target, tweener, delay, {{kSlideSeconds, Ease::In, To({destX, destY})}});
}

TweenStep& EaseSlamIn(GameObjectTween& target, Tweener& tweener, float destX, float destY, float delay) {
    constexpr float kReboundShare = 0.15f;
    target.object().SetActive(true);
    const engine::Vec2 dest{destX, destY};
    // The rebound goes 15% of the way back to the place held at the call: coming from x = 100 to x
    // = 0, it returns to 15 before the last move.
    const engine::Vec2 rebound = LerpUnclamped(dest, target.transform().position().xy(), kReboundShare);
    return Chain(
        target, tweener, delay,
        {{0.3f, Ease::In, To(dest)}, {kPopSeconds, Ease::Out, To(rebound)}, {kPopSeconds, Ease::In, To(dest)}});
}

// Swings around the angle held at the call. With a rest of 90 and a magnitude of 1 the targets are
// 100, 80, 95, 85 and 90, over 0.72 seconds. Magnitude scales both the angles and the times; a
// negative one swings the other way first, and its absolute value keeps the times positive.
TweenStep& JiggleRotation(GameObjectTween& target, Tweener& tweener, float magnitude, float delay) {
    const float rest = target.transform().eulerAngles().z;
    const auto swing = [&](float degrees, float seconds) {
        return Move{std::abs(magnitude) * seconds, Ease::InOut, {{"rotationZ", rest + degrees * magnitude}}};
    };
    return Chain(target, tweener, delay,
                 {swing(10, 0.08f), swing(-10, 0.16f), swing(5, 0.16f), swing(-5, 0.16f), swing(0, 0.16f)}, "jiggle");
}

}  // namespace QZV::TweenUtils
