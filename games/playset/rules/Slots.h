#pragma once

#include <optional>
#include <span>

#include "platform/core/math/Vec.h"

namespace Playset {

/// One slot of a multi-object container, as its choice sees it.
struct Slot {
    engine::Vec2 position;  ///< World position of the slot's transform.
    int capacity = -1;      ///< Negative: unlimited.
    int held = 0;

    bool IsUnlimited() const { return capacity < 0; }
    bool IsOpen() const { return IsUnlimited() || held < capacity; }
};

/// The open slot nearest to the finger that dropped the object, in x and y; of equally near slots the first wins.
/// None when every slot is full.
std::optional<std::size_t> NearestOpenSlot(std::span<const Slot> slots, engine::Vec2 finger);

/// The sum of the capacities, an unlimited slot adding -1.
int MaximumItems(std::span<const Slot> slots);

/// Whether any slot takes any number of objects.
bool HasUnlimitedSlot(std::span<const Slot> slots);

}  // namespace Playset
