/*
 * Applies the comparison that an Ordering names to two doubles.
 */
#include "frameworks/variables/values/Ordering.h"

namespace Variables {

std::optional<bool> Compare(Ordering ordering, double left, double right) {
    switch (ordering) {
        case Ordering::LESS_THAN: return left < right;
        case Ordering::GREATER_THAN: return left > right;
        case Ordering::EQUAL_TO: return left == right;
        case Ordering::LESS_THAN_OR_EQUAL_TO: return left <= right;
        case Ordering::GREATER_THAN_OR_EQUAL_TO: return left >= right;
    }
    // A number outside 0 to 4, such as 7, matches no case and ends here.
    return std::nullopt;
}

}  // namespace Variables
