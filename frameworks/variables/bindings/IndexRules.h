#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/core/FunctionRef.h"

namespace Variables {

/// What `KeepIndexWithinArray` does at the ends of its array.
enum class IndexKeeping : std::int32_t { CLAMP = 0, WRAP = 1 };

/// A test of an index i against a length n. The first name ends in a zero.
enum class IndiceMonitorType : std::int32_t {
    LESS_THAN_ZER0 = 0,     ///< i > 0: there is an element before it.
    MORE_THAN_SIZE = 1,     ///< i < n - 1: there is one after it.
    GENERALLY_INVALID = 2,  ///< 0 <= i < n: it is inside. Any other stored number tests false.
};

bool TestIndex(IndiceMonitorType test, int index, int length);

/// Brings `index` inside [0, length()) by writing it, reading the length again before each step. Wrapping is no
/// remainder: any index below 0 goes to the last, any at or past the end to 0. With no elements there is no index to
/// bring it to, and nothing is written.
void KeepIndex(IntVariable& index, engine::FunctionRef<int()> length, IndexKeeping keeping);

}  // namespace Variables
