#pragma once

#include <cstdint>
#include <optional>

namespace Variables {

/// A comparison of a value (left) with a threshold (right), as scenes store it.
enum class Ordering : std::int32_t {
    LESS_THAN = 0,
    GREATER_THAN = 1,
    EQUAL_TO = 2,
    LESS_THAN_OR_EQUAL_TO = 3,
    GREATER_THAN_OR_EQUAL_TO = 4,
};

/// The comparison's result; none for a number that names no comparison.
std::optional<bool> Compare(Ordering ordering, double left, double right);

}  // namespace Variables
