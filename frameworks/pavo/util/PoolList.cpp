/*
 * Guards the pool's indices; an `end` of 0 rejects every index.
 */
#include "frameworks/pavo/util/PoolList.h"

#include <fmt/format.h>

namespace Pavo {

void CheckPoolIndex(int index, int end) {
    if (index < 0 || index >= end) throw std::out_of_range(fmt::format("index {} outside [0, {})", index, end));
}

}  // namespace Pavo
