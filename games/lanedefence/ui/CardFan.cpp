/*
 * Turns the settings of a fan into a position, angle and scale for each active card, by working
 * out where the first one goes and stepping on from it by fixed offsets.
 */
#include "games/lanedefence/ui/CardFan.h"

namespace Wobbletons {
namespace {

float FirstX(const CardFan& fan, int count) {
    switch (fan.alignment) {
        // Five active cards 100 apart start at -200, so the row runs from -200 to 200 about the
        // middle.
        case CardFan::Alignment::Centre: return -static_cast<float>(count - 1) * fan.offsetX / 2;
        case CardFan::Alignment::Left: return fan.leftPadding - fan.width / 2;
        case CardFan::Alignment::Right: return 0;
    }
    return 0;
}

float FirstAngle(const CardFan& fan, int count) {
    // Five cards at 10 degrees start at -20, which leaves the third upright.
    float angle = fan.centreAngle ? -fan.offsetAngle * static_cast<float>(count / 2) : 0;
    if (fan.reverseAngle) angle -= static_cast<float>(count - 1) * fan.offsetAngle;
    return angle;
}

}  // namespace

std::vector<std::optional<CardPlacement>> LayOut(const CardFan& fan, const std::vector<bool>& active) {
    const int count = static_cast<int>(active.size());
    CardPlacement next{{FirstX(fan, count), fan.centreY ? -static_cast<float>(count - 1) * fan.offsetY / 2 : 0},
                       FirstAngle(fan, count)};
    std::vector<std::optional<CardPlacement>> placed(active.size());
    for (int i = 0; i < count; ++i) {
        if (!active[i]) continue;
        CardPlacement card = next;
        // The place in the row counts inactive cards too. A lone card skips this, since count - 1
        // would divide by zero.
        if (count >= 2)
            card.position.y = fan.elevation(static_cast<float>(i) / static_cast<float>(count - 1)) * fan.offsetY;
        placed[i] = card;
        next.position += {fan.offsetX, fan.offsetY};
        next.angle += fan.offsetAngle;
        next.scale += fan.offsetScale;
    }
    return placed;
}

}  // namespace Wobbletons
