#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace com::lantermoss::kestroar {

/// Lists come from content, so any of them may be empty or too short.
template <class T>
bool IsIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Absent for an index outside the list.
template <class T>
engine::Ref<T> At(const std::vector<engine::Ref<T>>& list, int index) {
    return IsIndex(list, index) ? list[index] : nullptr;
}

/// A uniform draw; absent for an empty list.
template <class T>
engine::Ref<T> AnyOf(const std::vector<engine::Ref<T>>& list) {
    return list.empty() ? nullptr : engine::Random::Pick(list);
}

/// The first record whose `key` has that value, or null.
template <class Record, class Key>
const Record* FindBy(const std::vector<Record>& records, Key Record::* key, Key value) {
    const auto found = std::ranges::find(records, value, key);
    return found == records.end() ? nullptr : &*found;
}

/// 0, 1, 2... `count` - 1.
inline std::vector<int> Indices(std::size_t count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// Removes a uniformly drawn entry from a list that is not empty.
inline int TakeAny(std::vector<int>& list) {
    const auto drawn = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
    const int value = *drawn;
    list.erase(drawn);
    return value;
}

inline bool CoinFlip() { return engine::Random::Unit() < 0.5f; }

}  // namespace com::lantermoss::kestroar
