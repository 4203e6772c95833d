#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace Pavo {

/// An object that a pool recycles: it takes another's data in place, and stays the same object.
template <class T>
concept IPoolObject = std::default_initializable<T> && requires(T& self, const T& other) { self.CopyData(other); };

/// The hash that the pooled containers combine: a type's own `GetHashCode()`, or the standard one cut to 32 bits.
template <class T>
std::int32_t HashOf(const T& value) {
    if constexpr (requires {
                      { value.GetHashCode() } -> std::convertible_to<std::int32_t>;
                  })
        return value.GetHashCode();
    else
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<T>{}(value)));
}

/// A half of a pair as text: numbers culture-free and shortest, flags as "True" and "False", texts as they are.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (requires { engine::Strings::Of(value); })
        return engine::Strings::Of(value);
    else
        return fmt::format("{}", value);
}

/// Combines two hashes as the pairs do, wrapping in 32 bits.
std::int32_t CombineHashes(std::int32_t first, std::int32_t second);

/// Two values. Both halves are taken whole by `CopyData`.
///
///     Pair<std::string, int> entry{"bell", 3};
///     entry.ToString();  // "<bell, 3>"
template <class K, class V>
struct Pair {
    Pair() = default;
    Pair(K first, V second) : first(std::move(first)), second(std::move(second)) {}

    bool operator==(const Pair& other) const { return first == other.first && second == other.second; }
    std::int32_t GetHashCode() const { return CombineHashes(HashOf(first), HashOf(second)); }
    std::string ToString() const { return "<" + TextOf(first) + ", " + TextOf(second) + ">"; }
    void CopyData(const Pair& other) {
        first = other.first;
        second = other.second;
    }

    K first{};
    V second{};
};

/// A pair whose pooled halves are made once, with the pair, and afterwards take another pair's data in place
/// through their own `CopyData`; its plain halves are assigned. It copies from a pair of any kind with the same halves.
template <class K, class V, bool pooledFirst, bool pooledSecond>
struct RecyclingPair : Pair<K, V> {
    static_assert(!pooledFirst || IPoolObject<K>);
    static_assert(!pooledSecond || IPoolObject<V>);

    using Pair<K, V>::Pair;

    void CopyData(const Pair<K, V>& other) {
        if constexpr (pooledFirst)
            this->first.CopyData(other.first);
        else
            this->first = other.first;
        if constexpr (pooledSecond)
            this->second.CopyData(other.second);
        else
            this->second = other.second;
    }
};

template <class K, class V>
using NPPPair = RecyclingPair<K, V, false, true>;
template <class K, class V>
using PNPPair = RecyclingPair<K, V, true, false>;
template <class K, class V>
using PoolPair = RecyclingPair<K, V, true, true>;

}  // namespace Pavo
