#pragma once

#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {

/// A tween that is set up in a scene. It is made when the component is created, and ends with the component.
/// Changing a field afterwards has no effect.
class TweenAnimation final : public Component {
public:
    /// Content stores these by number.
    enum class Kind {
        Move,
        LocalMove,
        AnchoredMove,
        Resize,
        Rotate,
        LocalRotate,
        Scale,
        Tint,
        Fade,
        PunchPosition,
        PunchRotation,
        PunchScale,
        ShakePosition,
        ShakeRotation,
        ShakeScale,
    };

    static void Describe(Type<TweenAnimation>& type);

    /// Made now if the object has never been active.
    Tween tween();

    void Play() { tween().Play(); }
    void Pause() { tween().Pause(); }
    void PlayForward() { tween().PlayForward(); }
    void PlayBackwards() { tween().PlayBackwards(); }
    void Restart() { tween().Restart(); }
    void RestartFromHere() { tween().RestartFromHere(); }
    void Rewind() { tween().Rewind(); }
    void Complete() { tween().Complete(); }
    void Kill() { tween().Kill(); }

    Ref<SceneObject> target;  ///< May be absent: the own object.
    Kind kind = Kind::Scale;
    Value value;  ///< The goal, or the strength of a punch or shake. A number stands for every axis.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< If it has keys, it takes the place of `ease`.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool from = false;  ///< Starts at `value`, and ends where the target was.
    bool relative = false;
    bool unscaled = false;
    bool autoPlay = true;
    bool autoKill = false;
    Event<> onStart, onComplete, onRewind;

private:
    void OnCreate() override { tween(); }
    void OnDestroy() override;

    Tween MakeMotion(SceneObject& subject) const;

    std::optional<Tween> made;
};

}  // namespace engine
