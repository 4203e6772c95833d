/*
 * Chooses a slot for a dropped object and sums up capacities. The slots are only read, so counting
 * a new object as held is left to the caller.
 */
#include "games/playset/rules/Slots.h"

#include <algorithm>
#include <limits>

namespace Playset {

std::optional<std::size_t> NearestOpenSlot(std::span<const Slot> slots, engine::Vec2 finger) {
    std::optional<std::size_t> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].IsOpen()) continue;
        const float distance = (slots[i].position - finger).Length();
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int MaximumItems(std::span<const Slot> slots) {
    int total = 0;
    // Capacities 3, 2 and -1 give 4, so the total alone does not reveal an unlimited slot.
    for (const Slot& slot : slots) total += slot.capacity;
    return total;
}

bool HasUnlimitedSlot(std::span<const Slot> slots) { return std::ranges::any_of(slots, &Slot::IsUnlimited); }

}  // namespace Playset
