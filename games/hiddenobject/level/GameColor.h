#pragma once

#include <string_view>

#include "platform/core/math/Color.h"

namespace TrvHidden {

/// The tints of the map's twelve zones, two to a zone. Objects in a zone may be drawn in either.
struct GameColor {
    static constexpr int COLOR_NONE = -1;
    static constexpr float kMainColorChance = 0.7f;

    /// The colour at that index, or white after an error for a zone or index that the table lacks.
    static engine::Color GetColor(std::string_view zone, int index);
    /// 0 seven times in ten, else 1.
    static int GetIndexColorRandom(std::string_view zone);
    /// Any other index of the zone.
    static int GetIndexColorNoMatch(std::string_view zone, int index);
    static int GetMainColorInZone(std::string_view zone);
};

}  // namespace TrvHidden
