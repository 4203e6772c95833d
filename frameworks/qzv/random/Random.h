#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace QZV {

class RandomWeight;

/// Random draws from named streams. The default stream is the engine's shared generator; any other repeats from its
/// seed, and lasts for the launch. A draw from a stream that has no seed is logged, and served by the default one.
///
///     const int line = Random::RandomInt(1, 7);
///     Random::SetSeed("track", 42);
///     const float bend = Random::RandomFloat(-1, 1, "track");
struct Random {
    static constexpr std::string_view kDefaultSession = "def";
    static constexpr std::string_view kDefaultChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    static RandomWeight& weight();
    static void SetSeed(std::string_view session, std::int32_t seed);

    static float Unit(std::string_view session = kDefaultSession);           ///< In [0, 1).
    static double RandomDouble(std::string_view session = kDefaultSession);  ///< In [0, 1).
    static float RandomFloat(float minimum, float maximum, std::string_view session = kDefaultSession);
    /// Both ends are included.
    static int RandomInt(int minimum, int maximum, std::string_view session = kDefaultSession);
    static std::string RandomString(int length, std::string_view alphabet = kDefaultChars,
                                    std::string_view session = kDefaultSession);

    /// One element of a list. Throws `std::out_of_range` if it is empty.
    template <class List>
    static auto RandomObject(const List& list, std::string_view session = kDefaultSession) {
        const auto count = static_cast<int>(std::end(list) - std::begin(list));
        if (count == 0) throw std::out_of_range("a random pick from an empty list");
        return std::begin(list)[RandomInt(0, count - 1, session)];
    }

    template <class List>
    static void ShuffleList(List& list) {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i) swap(list[RandomInt(0, i)], list[i]);
    }
};

}  // namespace QZV
