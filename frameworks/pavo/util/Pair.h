#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace Pavo {

/// An object that a pool recycles: it takes another's data in place, and stays the same object.
template <class T>
concept PoolObject = std::default_initializable<T> && requires(T& self, const T& other) { self.CopyData(other); };

/// The hash that the pooled containers combine: a type's own `Hash()`, or the standard one cut to 32 bits.
template <class T>
std::int32_t HashOf(const T& value) {
    if constexpr (requires {
                      { value.Hash() } -> std::convertible_to<std::int32_t>;
                  })
        return value.Hash();
    else
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<T>{}(value)));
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
    std::int32_t Hash() const { return CombineHashes(HashOf(first), HashOf(second)); }
    std::string ToString() const { return fmt::format("<{}, {}>", first, second); }
    void CopyData(const Pair& other) {
        first = other.first;
        second = other.second;
    }

    K first{};
    V second{};
};

/// A pair whose pooled halves are made once, with the pair, and afterwards take another pair's data in place
/// through their own `CopyData`; its plain halves are assigned.
template <class K, class V, bool pooledFirst, bool pooledSecond>
struct RecyclingPair : Pair<K, V> {
    static_assert(!pooledFirst || PoolObject<K>);
    static_assert(!pooledSecond || PoolObject<V>);

    using Pair<K, V>::Pair;

    void CopyData(const RecyclingPair& other) {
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
