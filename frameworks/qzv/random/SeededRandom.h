#pragma once

#include <cstdint>

namespace QZV {

/// A small multiplicative generator whose sequence depends only on its seed.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed = 1) : state(seed) {}

    std::int32_t seed() const { return state; }
    void SetSeed(std::int32_t seed) { state = seed == 0 ? 1 : seed; }

    std::int32_t RandomInt();  ///< 30 bits.
    float Random();            ///< In [0, 1]: the largest draws round up.

private:
    std::int32_t state;
};

}  // namespace QZV
