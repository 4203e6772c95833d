/*
 * Compares this step's touching pairs with those of the step before, both sorted by pair so that
 * each lookup is a binary search.
 */
#include "platform/physics/world/ContactLog.h"

#include <algorithm>

namespace engine::physics {
namespace {

bool Contains(const std::vector<Touch>& sorted, const Touch& touch) {
    const auto found = std::ranges::lower_bound(sorted, touch.pair(), {}, &Touch::pair);
    // A pair that changes between trigger and solid counts as a new touch: it exits as the one and
    // enters as the other.
    return found != sorted.end() && found->pair() == touch.pair() && found->isTrigger == touch.isTrigger;
}

}  // namespace

std::vector<ContactLog::Notice> ContactLog::Advance(std::vector<Touch> touches) {
    // Stable, so that equal pairs keep their given order and the erase below spares the first.
    std::ranges::stable_sort(touches, {}, &Touch::pair);
    touches.erase(std::ranges::unique(touches, {}, &Touch::pair).begin(), touches.end());

    std::vector<Notice> notices;
    for (const Touch& touch : current) {
        if (!Contains(touches, touch)) notices.push_back({Stage::Exit, touch});
    }
    for (const Touch& touch : touches)
        notices.push_back({Contains(current, touch) ? Stage::Stay : Stage::Enter, touch});
    current = std::move(touches);
    return notices;
}

bool ContactLog::Has(Id a, Id b) const {
    return std::ranges::binary_search(current, Touch{a, b}.pair(), {}, &Touch::pair);
}

}  // namespace engine::physics
