#pragma once

#include "games/herosar/tessik/TessikFile.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vec.h"

namespace com::lantermoss::kestroar {

/// Which of a layer's own colour values win over the animation's.
enum class TessikSpriteColorMode { Normal, OverrideColor, OverrideAlpha, OverrideColorAndAlpha };

/// What shows one layer of an animation.
class ITessikSprite {
public:
    /// The symbol's registration offset. It takes effect with the next `SetTransform`.
    virtual void SetOffset(engine::Vec2 offset) = 0;
    virtual void SetTransform(const TessikMatrix& matrix, bool forced) = 0;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(float a, engine::Color tintColor, float tintPercent) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual TessikSpriteColorMode GetColorMode() const = 0;

protected:
    ~ITessikSprite() = default;
};

}  // namespace com::lantermoss::kestroar
