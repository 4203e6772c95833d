#pragma once

#include "platform/core/Object.h"

namespace Pavo {

/// A game's effect that travels over a screen, which owns it. See `SScreen::AddTrailFx`.
class ScreenTrail : public engine::Object {
public:
    virtual void Update(float dt) = 0;
    virtual void Free() = 0;

    bool isAwaitingDelete = false;
};

}  // namespace Pavo
