#pragma once

#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/kinetra/DrawLayerInfo.h"

namespace Pavo {

/// Where a clip's playhead stands.
struct Playhead {
    const DataAnimation& animation;
    int frame;
    float elapsedMs;  ///< Since that frame began.
    bool onScreen;    ///< The clip is a screen's body.
};

/// Draws a clip's layers in one of the ways of `DisplayTraits::Posing`. It is given only layers that have key frames.
class LayerPoser {
public:
    static std::unique_ptr<LayerPoser> For(const DisplayTraits& traits);
    virtual ~LayerPoser() = default;

    /// Playing has reached the frame.
    virtual void Enter(DrawLayerInfo& layer, const Playhead& now) const = 0;
    /// The clip was sent to the frame.
    virtual void Jump(DrawLayerInfo& layer, const Playhead& now) const { Enter(layer, now); }
    /// Time has passed, whether or not the frame will change.
    virtual void Advance(DrawLayerInfo&, const Playhead&, float /*dt*/) const {}
    /// The clip has become a screen's body.
    virtual void Link(DrawLayerInfo&, const Playhead&) const {}
    /// Gives the layer a new offset (y down), and moves it there.
    virtual void Shift(DrawLayerInfo& layer, const Playhead& now, engine::Vec2 offset) const = 0;
};

}  // namespace Pavo
