#pragma once

#include "platform/core/math/Vec.h"

namespace QEL::Toads {

/// The minigame whose arena the toads hop in: its centre, and what it hears of them.
class ToadHost {
public:
    virtual engine::Vec3 GetCenterPos() const = 0;
    /// A toad of colour `condition` entered (or left) a trigger volume.
    virtual void OnToadChange(bool enteredCenter, int condition) = 0;
    /// A toad's seek to the centre has ended.
    virtual void CheckCenterToads() = 0;

protected:
    ~ToadHost() = default;
};

}  // namespace QEL::Toads
