#pragma once

#include <string>
#include <vector>

#include "frameworks/qzv/tween/PropertyReference.h"

namespace QZV {

/// Swings described float properties endlessly around the values that they had at the start.
///
///     curves.Start(*balloon, 2, 15, CurveTracker::TYPE::SIN, {"y"});
class CurveTracker {
public:
    enum class TYPE { SIN, COS };

    /// `rate` is in radians a second. A name that the target lacks is logged and skipped.
    void Start(engine::Object& target, float rate, float amp, TYPE type, const std::vector<std::string>& properties);
    void Update(float dt);
    /// The properties keep their last values.
    void Stop(const engine::Object& target);

private:
    struct PropertyCurve {
        PropertyReference property;
        TYPE type;
        float rate;
        float amp;
        float phase = 0;
    };

    std::vector<PropertyCurve> curves;
};

}  // namespace QZV
