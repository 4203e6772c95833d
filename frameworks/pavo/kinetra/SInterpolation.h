#pragma once

#include "frameworks/pavo/kinetra/LayerPose.h"

namespace Pavo {

/// A layer's glide from one key frame to another, both of which have an element and outlive it. Times are milliseconds.
class SInterpolation {
public:
    SInterpolation(const DataFrame& start, const DataFrame& end, int fps)
        : start(start), end(end), totalTime((float(end.frame) - float(start.frame)) * 1000 / float(fps)) {}

    /// Whether it has now arrived.
    bool Update(float dt) {
        time += dt;
        return HasArrived();
    }
    void UpdateTime(float elapsed) { time = elapsed; }

    /// One that takes no time is at its end from the start.
    LayerPose pose() const { return LayerPose::Between(*start.asset, *end.asset, HasArrived() ? 1 : time / totalTime); }
    bool Fades() const { return start.asset->alpha != end.asset->alpha; }
    int endFrame() const { return end.frame; }

private:
    bool HasArrived() const { return !(time < totalTime); }

    const DataFrame& start;
    const DataFrame& end;
    float totalTime;
    float time = 0;
};

}  // namespace Pavo
