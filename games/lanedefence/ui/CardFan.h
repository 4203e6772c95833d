#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/math/Vec.h"

namespace Wobbletons {

/// How a row of cards spreads out. Each card steps on from the one before by the offsets.
struct CardFan {
    enum class Alignment { Left, Centre, Right };

    Alignment alignment = Alignment::Centre;
    float width = 0;  ///< The layout's own width, for left alignment.
    float leftPadding = 0;
    float offsetX = 0, offsetY = 0;
    float offsetAngle = 0;  ///< Degrees about the screen's normal.
    float offsetScale = 0;
    bool centreY = false, centreAngle = false, reverseAngle = false;
    std::function<float(float)> elevation = [](float) { return 0.0f; };  ///< Height by place in the row, 0 to 1.
};

struct CardPlacement {
    engine::Vec2 position;
    float angle = 0;
    float scale = 1;
};

/// Places each active card; inactive cards count towards the spread but take no place and leave no gap.
std::vector<std::optional<CardPlacement>> LayOut(const CardFan& fan, const std::vector<bool>& active);

}  // namespace Wobbletons
