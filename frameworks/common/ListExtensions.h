#pragma once

#include <iterator>
#include <utility>

#include "platform/core/Random.h"

namespace ListExtensions {

/// Shuffles in place with the engine's shared generator: each place from the first to the one before last takes the
/// element drawn from itself and the places after it. Lists of fewer than two elements stay as they are.
template <class List>
void Shuffle(List& list) {
    using std::swap;
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) swap(list[i], list[engine::Random::Range(i, count)]);
}

}  // namespace ListExtensions
