#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "frameworks/pavo/util/CollectionsUtils.h"
#include "platform/core/Random.h"

/// The party's find, filter, project, pick and extreme-value operations are the framework's; the party adds the
/// shuffle of its roulette.
///
///     const int best = CollectionsUtils::Max(players, [](const Player& p) { return p.score; }, INT_MIN);
namespace QEL::Utils {
namespace CollectionsUtils = Pavo::CollectionsUtils;
}  // namespace QEL::Utils

namespace QEL::Utils::ListExtensions {

/// In place, from the engine's generator: n - 1 draws for n elements, none for fewer than two.
template <class List>
void Shuffle(List& ts) {
    using std::swap;
    const int n = static_cast<int>(std::size(ts));
    for (int i = 0; i + 1 < n; ++i)
        swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(engine::Random::Range(i, n))]);
}

}  // namespace QEL::Utils::ListExtensions
