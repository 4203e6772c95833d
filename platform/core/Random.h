#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/core/math/Quat.h"

namespace engine {

/// A generator whose draws depend only on its seed, on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint32_t Next();
    float Unit();                       ///< In [0, 1).
    int Range(int min, int max);        ///< In [min, max), or min when they are equal.
    float Range(float min, float max);  ///< In [min, max].
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

private:
    std::uint64_t state = 0;
};

/// The engine's shared generator, seeded by `EngineSettings::seed`.
struct Random {
    static RandomStream& Stream();
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

    static float Unit() { return Stream().Unit(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vec2 InsideCircle() { return Stream().InsideCircle(); }
    static Vec3 InsideSphere() { return Stream().InsideSphere(); }
    static Vec3 OnSphere() { return Stream().OnSphere(); }

    /// One element of a list. Throws `std::out_of_range` if it is empty.
    template <class List>
    static decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("a random pick from an empty list");
        return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) swap(list[left - 1], list[Range(0, left)]);
    }
};

}  // namespace engine
