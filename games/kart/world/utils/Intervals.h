#pragma once

#include <vector>

namespace Zipwick {

/// Free sideways spans, in ascending order, from which stretches are cut out: the lanes that are left past the
/// obstacles ahead. Spans shorter than `minLength` drop out.
///
///     Intervals lanes(kart.width);
///     lanes.Reset(-trackWidth / 2, trackWidth / 2);
///     lanes.Remove(hazard.Left(), hazard.Right());
class Intervals {
public:
    struct Portion {
        float min = 0, max = 0;
        float Length() const { return max - min; }
    };

    explicit Intervals(float minLength);

    void Reset(float min, float max);
    void Remove(float min, float max);

    int Count() const { return static_cast<int>(portions.size()); }
    float Min(int i) const { return portions.at(static_cast<std::size_t>(i)).min; }
    float Max(int i) const { return portions.at(static_cast<std::size_t>(i)).max; }

private:
    std::vector<Portion> portions;
    float minLength;
};

/// An area on the track: a sideways span, and a span along the lap from `top` (the rear) to `bottom` (the front).
struct Rectangle {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

}  // namespace Zipwick
