#pragma once

namespace Pavo {

/// A place on a circle of circumference `max`, always in [0, max): a lap distance, or a camera angle in degrees. It
/// says how far behind or ahead another place lies, which way is shorter, and blends the shorter way round.
///
///     CircularFloat kart(lapLength);
///     kart.Value(lapLength - 1);                             // just before the finish line
///     kart.Distance(3, CircularFloat::Side::RIGHT);          // 4: ahead, across the line
///
/// Whether `Distance` and `MinAbsDistance` wrap the place that they are given first is chosen at construction: a
/// lap distance is wrapped, while a camera angle is measured as given.
class CircularFloat {
public:
    enum class Side { LEFT = 0, RIGHT = 1, NONE = 2 };  ///< Behind (towards lower values), ahead, or neither.
    enum class Places { Wrapped, AsGiven };             ///< How `Distance` and `MinAbsDistance` take their place.

    explicit CircularFloat(float circumference, Places places = Places::Wrapped) : max(circumference), places(places) {}

    float Value() const { return value; }
    void Value(float x) { value = Modded(x); }
    operator float() const { return value; }
    float Percentage() const { return value / max; }
    float Max() const { return max; }

    float Modded(float x) const { return Modded(x, max); }
    /// Into [0, max).
    static float Modded(float value, float max);
    static int Modded(int value, int max);

    /// From the value to `x` one way round.
    float Distance(float x, Side side) const { return Distance(Place(x), value, side); }
    /// From `from` to `x` one way round; neither is wrapped.
    float Distance(float x, float from, Side side) const;
    /// `x` wrapped: whether it lies within `distance` behind, or else ahead.
    bool IsAtMostDistance(float x, float distance, bool orEqual) const;
    bool IsAtMostDistance(float x, Side side, float distance, bool orEqual) const;
    /// `x` wrapped: the side on which it is nearer; `NONE` for a tie.
    Side NearestSide(float x) const { return NearestSide(Modded(x), value); }
    /// Measured from `from`; neither is wrapped.
    Side NearestSide(float x, float from) const;
    /// The offset of `x` (wrapped) the shorter way round: negative behind; a tie is ahead.
    float MinSignedDistance(float x) const;
    float MinAbsDistance(float x) const;
    /// From `from` to `to` the shorter way round; a tie goes downwards. Not wrapped: a crossing of 0 may end at
    /// exactly `max`.
    float Lerp(float from, float to, float t) const;

private:
    float Place(float x) const { return places == Places::Wrapped ? Modded(x) : x; }

    float max;  ///< More than 0.
    Places places;
    float value = 0;
};

}  // namespace Pavo
