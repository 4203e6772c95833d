/*
 * Blends a value read through a getter towards a goal and writes it back through a setter, doing
 * the arithmetic on four components. `Show` finds both ends the first time it runs at time zero or
 * later, so a delayed tween starts from the value of that moment. `StartFrom` and `Reverse` fix
 * the start instead and write the first value at once.
 */
#include "platform/tween/ValuePlayback.h"

namespace engine {
namespace {

Vec4 ComponentsOf(const Value& value) { return value.IsNumber() ? Vec4::One * float(value.number()) : value.vector(); }

}  // namespace

ValuePlayback::ValuePlayback(std::function<Value()> get, std::function<void(const Value&)> set, const Value& goal,
                             float seconds)
    : get(std::move(get)),
      set(std::move(set)),
      kind(this->get().kind()),
      goal(ComponentsOf(goal)),
      seconds(seconds > 0 ? seconds : 0) {}

void ValuePlayback::Reverse() {
    reversed = true;
    StartFrom(get());
}

void ValuePlayback::StartFrom(const Value& value) {
    fixedStart = ComponentsOf(value);
    JumpToStart();
}

void ValuePlayback::SetRelative(bool value) {
    relative = value;
    if (fixedStart) JumpToStart();
}

void ValuePlayback::ForgetStartValues() {
    if (relative && !fixedStart) hasEnds = false;
}

void ValuePlayback::Show(double time, int laps, bool) {
    if (time < 0) {
        if (hasEnds) Write(start);
        return;
    }
    if (!hasEnds) FindEnds();
    const float progress = EasedProgress(time < seconds ? float(time / seconds) : 1);
    if (course) {
        const Vec3 value = course(start.xyz(), progress);
        Write({value.x, value.y, value.z, 0});
    } else {
        // Laps carry the motion past the goal: from 0 to 4, with one lap and progress 0.25, it
        // writes 5. A plain end is written as it stands, free of rounding.
        Write(progress == 1 && laps == 0 ? end : LerpUnclamped(start, end, progress + float(laps)));
    }
}

void ValuePlayback::FindEnds() {
    start = fixedStart ? *fixedStart : ComponentsOf(get());
    end = relative ? start + goal : goal;
    if (isShortestTurn && !relative) {
        // Replaces the goal by the nearest equal angle: from 0 to 270 the difference is -90, so
        // the end becomes -90.
        for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + Math::DeltaAngle(start[axis], end[axis]);
    }
    if (reversed) std::swap(start, end);
    hasEnds = true;
}

void ValuePlayback::ChangeEndValue(const Value& value) {
    goal = ComponentsOf(value);
    if (!hasEnds) return;
    Vec4& towards = reversed ? start : end;
    const Vec4& from = reversed ? end : start;
    towards = relative ? from + goal : goal;
}

void ValuePlayback::JumpToStart() {
    FindEnds();
    Write(start);
}

void ValuePlayback::Write(Vec4 value) const {
    if (kind == Value::Kind::Vector) return set(value);
    set(kind == Value::Kind::Integer ? Value(Math::RoundToInt(value.x)) : Value(value.x));
}

}  // namespace engine
