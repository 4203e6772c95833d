/*
 * Refuses bad positions and lengths by throwing before `GenericArrayVariable` touches its
 * elements, so a refused write changes nothing.
 */
#include "frameworks/variables/values/ArrayVariable.h"

#include <stdexcept>

namespace Variables {

void ArrayVariableBase::CheckIndex(int index, std::size_t length) const {
    // The sign is tested first, since -1 cast to `std::size_t` becomes a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= length) {
        throw std::out_of_range("index " + std::to_string(index) + " is outside the " + std::to_string(length) +
                                " elements of " + Path());
    }
}

void ArrayVariableBase::CheckLength(int length) const {
    if (length < 0 || length > kMostElements)
        throw std::invalid_argument("a length of " + std::to_string(length) + " for " + Path() + ", outside 0 to " +
                                    std::to_string(kMostElements));
}

}  // namespace Variables
