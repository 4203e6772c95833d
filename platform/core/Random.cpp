/*
 * Advances a 64-bit state by one multiply-and-add per draw, and derives floats, ranges and points
 * from the 32-bit results. The number of draws matters for repeatable sequences: a circle point
 * takes two, a point inside the sphere three.
 */
#include "platform/core/Random.h"

#include <bit>

#include "platform/core/Application.h"
#include "platform/core/Service.h"

namespace engine {
namespace {

// A 64-bit congruential generator whose output is permuted down to 32 bits.
constexpr std::uint64_t kMultiplier = 6364136223846793005;
constexpr std::uint64_t kIncrement = 1442695040888963407;

struct SharedStream final : Service {
    RandomStream stream{Application::Settings().seed};
};

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) : state((seed + kIncrement) * kMultiplier + kIncrement) {}

std::uint32_t RandomStream::Next() {
    const std::uint64_t old = std::exchange(state, state * kMultiplier + kIncrement);
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot reach 1.
float RandomStream::Unit() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales the draw by the span: for Range(2, 5), a draw of 0x80000000 gives step 1, so 3.
    // Reversed bounds count down from `min`.
    const auto step =
        static_cast<std::int64_t>(std::uint64_t{Next()} * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span >= 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) { return Math::LerpUnclamped(min, max, Unit()); }

Vec2 RandomStream::InsideCircle() {
    const float angle = Range(0.f, 2 * Math::kPi);
    // Area grows with the radius squared, so the root keeps points from crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Unit());
}

Vec3 RandomStream::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Unit());
}

Vec3 RandomStream::OnSphere() {
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Math::kPi);
    return (Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(1 - z * z)).WithZ(z);
}

RandomStream& Random::Stream() { return Use<SharedStream>().stream; }

}  // namespace engine
