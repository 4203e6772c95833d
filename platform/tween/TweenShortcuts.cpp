// The tweens of transforms, rectangles and described fields.
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeInfo.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Courses.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValuePlayback.h"

namespace engine {
namespace {

/// A vector behind a getter and a setter, and the kinds of tween that can be made of it.
template <class Target, class Vector>
struct Channel {
    Vector (Target::*get)() const;
    void (Target::*set)(Vector);

    Tween To(Target& target, Vector to, float seconds, Turn turn = Turn::Literal) const {
        auto playback = Make(target, to, seconds);
        // The flag is read when the ends are worked out, which is at the first showing, so it can
        // still be set here.
        playback->isShortestTurn = turn == Turn::Shortest;
        return Use<TweenRunner>().Start(target, std::move(playback));
    }

    // Each write reads the whole vector again and replaces one component. That lets a `MoveX` and
    // a `MoveY` run on the same transform at once, since neither puts back an old value of the
    // other's axis.
    Tween AxisTo(Target& target, int axis, float to, float seconds) const {
        const auto read = [&target, axis, *this] { return Value((target.*get)()[axis]); };
        const auto write = [&target, axis, *this](const Value& value) {
            Vector vector = (target.*get)();
            vector[axis] = float(value.number());
            (target.*set)(vector);
        };
        return Tween::Drive(target, read, write, to, seconds);
    }

    Tween Along(Target& target, Course course, float seconds) const {
        // The goal is left at zero because a course takes its place: `Show` hands the course the
        // start value and the eased progress, and writes what it returns.
        auto playback = Make(target, {}, seconds);
        playback->course = std::move(course);
        return Use<TweenRunner>().Start(target, std::move(playback));
    }

    // A tween is never shown once its target is gone, so these references cannot dangle.
    std::shared_ptr<ValuePlayback> Make(Target& target, Vector to, float seconds) const {
        // The constructor calls the getter once to learn the kind of value, so the target must
        // already be readable here. The start is read separately, when the tween is first shown.
        return std::make_shared<ValuePlayback>(
            [&target, *this] { return Value((target.*get)()); },
            [&target, *this](const Value& value) { (target.*set)(*value.To<Vector>()); }, to, seconds);
    }
};

constexpr Channel kPosition{&Transform::position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Channel kAngles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel kScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr Channel kAnchoredPosition{&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition};
constexpr Channel kSize{&RectTransform::sizeDelta, &RectTransform::SetSizeDelta};

// The values 0, 1 and 2 index the vector in `AxisTo`. The channels of two components may only be
// given X or Y.
enum Axis { X, Y, Z };

Course Shake(Vec3 strength, float seconds, Swing swing) {
    return ShakeCourse(strength, seconds, swing, Use<TweenRunner>().shakes());
}

}  // namespace

Tween Tween::Move(Transform& target, Vec3 to, float seconds) { return kPosition.To(target, to, seconds); }

Tween Tween::MoveX(Transform& target, float to, float seconds) { return kPosition.AxisTo(target, X, to, seconds); }

Tween Tween::MoveY(Transform& target, float to, float seconds) { return kPosition.AxisTo(target, Y, to, seconds); }

Tween Tween::MoveZ(Transform& target, float to, float seconds) { return kPosition.AxisTo(target, Z, to, seconds); }

Tween Tween::LocalMove(Transform& target, Vec3 to, float seconds) { return kLocalPosition.To(target, to, seconds); }

Tween Tween::LocalMoveX(Transform& target, float to, float seconds) {
    return kLocalPosition.AxisTo(target, X, to, seconds);
}

Tween Tween::LocalMoveY(Transform& target, float to, float seconds) {
    return kLocalPosition.AxisTo(target, Y, to, seconds);
}

Tween Tween::LocalMoveZ(Transform& target, float to, float seconds) {
    return kLocalPosition.AxisTo(target, Z, to, seconds);
}

Tween Tween::Scale(Transform& target, Vec3 to, float seconds) { return kScale.To(target, to, seconds); }

// One number becomes the goal for all three axes: 2 stands for (2, 2, 2).
Tween Tween::Scale(Transform& target, float to, float seconds) { return Scale(target, Vec3::One * to, seconds); }

Tween Tween::ScaleX(Transform& target, float to, float seconds) { return kScale.AxisTo(target, X, to, seconds); }

Tween Tween::ScaleY(Transform& target, float to, float seconds) { return kScale.AxisTo(target, Y, to, seconds); }

Tween Tween::ScaleZ(Transform& target, float to, float seconds) { return kScale.AxisTo(target, Z, to, seconds); }

Tween Tween::AnchoredMove(RectTransform& target, Vec2 to, float seconds) {
    return kAnchoredPosition.To(target, to, seconds);
}

Tween Tween::AnchoredMoveX(RectTransform& target, float to, float seconds) {
    return kAnchoredPosition.AxisTo(target, X, to, seconds);
}

Tween Tween::AnchoredMoveY(RectTransform& target, float to, float seconds) {
    return kAnchoredPosition.AxisTo(target, Y, to, seconds);
}

Tween Tween::Resize(RectTransform& target, Vec2 to, float seconds) { return kSize.To(target, to, seconds); }

// The angles are blended axis by axis in degrees. From 0 to 270, `Turn::Shortest` passes through
// -45 at half-way, while `Turn::Literal` passes through 135.
Tween Tween::Rotate(Transform& target, Vec3 to, float seconds, Turn turn) {
    return kAngles.To(target, to, seconds, turn);
}

Tween Tween::LocalRotate(Transform& target, Vec3 to, float seconds, Turn turn) {
    return kLocalAngles.To(target, to, seconds, turn);
}

// The points don't include the place where the target stands, as the course is given that as its
// start. No ease is set here, so the tween's usual one applies and a steady speed needs
// `Ease::Linear`.
Tween Tween::Path(Transform& target, std::span<const Vec3> points, float seconds, PathShape shape) {
    return kPosition.Along(target, PathCourse(points, shape), seconds);
}

Tween Tween::LocalPath(Transform& target, std::span<const Vec3> points, float seconds, PathShape shape) {
    return kLocalPosition.Along(target, PathCourse(points, shape), seconds);
}

// The length is passed twice, to the course and to the playback, and the two must agree. The
// linear ease keeps progress in step with time, so that the swings come when the course puts them
// and aren't bent by a second easing. The same holds for the other punches and shakes.
Tween Tween::PunchPosition(Transform& target, Vec3 amount, float seconds, Swing swing) {
    return kLocalPosition.Along(target, PunchCourse(amount, seconds, swing), seconds).SetEase(Ease::Linear);
}

Tween Tween::PunchRotation(Transform& target, Vec3 amount, float seconds, Swing swing) {
    return kLocalAngles.Along(target, PunchCourse(amount, seconds, swing), seconds).SetEase(Ease::Linear);
}

Tween Tween::PunchScale(Transform& target, Vec3 amount, float seconds, Swing swing) {
    return kScale.Along(target, PunchCourse(amount, seconds, swing), seconds).SetEase(Ease::Linear);
}

Tween Tween::ShakePosition(Transform& target, Vec3 strength, float seconds, Swing swing) {
    return kLocalPosition.Along(target, Shake(strength, seconds, swing), seconds).SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Transform& target, Vec3 strength, float seconds, Swing swing) {
    return kLocalAngles.Along(target, Shake(strength, seconds, swing), seconds).SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(Transform& target, Vec3 strength, float seconds, Swing swing) {
    return kScale.Along(target, Shake(strength, seconds, swing), seconds).SetEase(Ease::Linear);
}

// Works on anything that describes a field called "color". The whole colour is written, its alpha
// included, so a `Fade` that runs alongside must be made after it to have its say.
Tween Tween::Tint(Object& target, Color to, float seconds) { return Field(target, "color", to, seconds); }

// An "alpha" of the target's own comes first, and otherwise the alpha inside its colour is used,
// which leaves red, green and blue alone. If neither exists, `Field` reports "color.a" as the
// missing path.
Tween Tween::Fade(Object& target, float to, float seconds) {
    return Field(target, Property::Find(target, "alpha") ? "alpha" : "color.a", to, seconds);
}

Tween Tween::Volume(Object& source, float to, float seconds) { return Field(source, "volume", to, seconds); }

Tween Tween::Field(Object& target, std::string_view path, const Value& to, float seconds) {
    const Property property = Property::Find(target, path);
    if (!property) {
        // An absent target gives an empty handle without a message; only a present one that lacks
        // the path is logged.
        if (target.IsPresent()) Log::Error("{} has no \"{}\" to tween", target.Path(), Strings::Excerpt(path));
        return {};
    }
    // The property is looked up once, and each function keeps its own copy, so no path is searched
    // while the tween runs.
    return Drive(
        target, [property] { return property.Get(); }, [property](const Value& value) { property.Set(value); }, to,
        seconds);
}

}  // namespace engine
