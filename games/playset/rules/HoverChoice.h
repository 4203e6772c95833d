#pragma once

#include <optional>
#include <span>

#include "platform/core/math/Vec.h"

namespace Playset {

/// A hover target under a held object's bottom point, as the choice sees it.
struct HoverCandidate {
    bool partOfHeldObject = false;  ///< The held object itself or below it: its own attach points never count.
    bool accepts = false;
    int priority = 0;
    float fingerDistance = 0;  ///< From the finger's world point, not the object's bottom point.
};

/// The highest priority, then the nearest to the finger, then the first registered. Below -1 never.
std::optional<std::size_t> ChooseHoverTarget(std::span<const HoverCandidate> candidates);

/// What a frame's hover update calls, given the target of the last frame and of this one.
enum class HoverCall { None, Enter, Stay, ExitThenEnter, Exit };
HoverCall NextHoverCall(bool hadPrevious, bool hasCurrent, bool sameTarget);

/// Whether a touch at `screen` (pixels) lies in a band along an edge of the screen, where the view pans.
bool IsInPanningArea(engine::Vec2 screen, engine::Vec2 screenSize, float xEdge, float yEdge);

}  // namespace Playset
