/*
 * Mixes two hashes in unsigned arithmetic, where overflow wraps; swapping them generally changes
 * the result.
 */
#include "frameworks/pavo/util/Pair.h"

namespace Pavo {

std::int32_t CombineHashes(std::int32_t first, std::int32_t second) {
    constexpr std::uint32_t kSpread = 0x79B9;
    const auto h1 = static_cast<std::uint32_t>(first);
    const auto shiftedLeft = h1 << 6;
    // Shifted while still signed: -4 becomes -1, not a large positive number.
    const auto shiftedRight = static_cast<std::uint32_t>(first >> 2);  // Sign-extending.
    return static_cast<std::int32_t>(h1 ^ (shiftedLeft + shiftedRight + static_cast<std::uint32_t>(second) + kSpread));
}

}  // namespace Pavo
