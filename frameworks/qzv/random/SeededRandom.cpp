#include "frameworks/qzv/random/SeededRandom.h"

namespace QZV {
namespace {
constexpr std::uint32_t kMultiplier = 16807;
constexpr std::int32_t kModulus = 0x7FFFFFFF;
constexpr std::int32_t kLow30Bits = 0x3FFFFFFF;
}  // namespace

std::int32_t SeededRandom::RandomInt() {
    // The product wraps at 32 bits before the remainder is taken; every seeded sequence depends on that.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(state) * kMultiplier);
    const std::int32_t remainder = product % kModulus;
    SetSeed(remainder);
    return remainder & kLow30Bits;
}

float SeededRandom::Random() { return static_cast<float>(RandomInt()) * 0x1p-30f; }

}  // namespace QZV
