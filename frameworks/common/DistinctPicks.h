#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Random.h"

namespace Common {

/// Up to `count` distinct elements, in the order drawn. Each draw that repeats one already drawn counts as a miss, and
/// drawing stops after as many misses as the list is long, so a list with repeats, or bad luck, can give fewer.
template <class T>
std::vector<T> DrawDistinct(const std::vector<T>& list, int count) {
    std::vector<T> drawn;
    for (std::size_t misses = 0; std::ssize(drawn) < count && misses < list.size();) {
        const T& pick = engine::Random::Pick(list);
        if (std::ranges::find(drawn, pick) == drawn.end()) {
            drawn.push_back(pick);
        } else {
            ++misses;
        }
    }
    return drawn;
}

}  // namespace Common
