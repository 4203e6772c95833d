#pragma once

#include <vector>

#include "frameworks/common/DistinctPicks.h"

namespace SigilIDCreator {

struct Utils {
    /// From the range [from1, to1] to [from2, to2], without limits.
    static constexpr float RemapFloat(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }
};

struct ArrayUtil {
    /// Up to `size` distinct elements in random order. It gives up after as many repeated picks as there are elements.
    template <class T>
    static std::vector<T> GetRandomArray(const std::vector<T>& array, int size) {
        return Common::DrawDistinct(array, size);
    }
};

}  // namespace SigilIDCreator
