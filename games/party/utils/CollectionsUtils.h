#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "games/party/utils/PoolList.h"
#include "platform/core/Random.h"

/// Generic operations over lists: find, filter, project, pick, take the extreme value. Each visits the elements in
/// order, calls the condition before the selector, and stops as soon as its result is known. A condition or selector
/// that takes two arguments also receives the index.
///
///     const int best = CollectionsUtils::Max(players, [](const Player& p) { return p.score; }, INT_MIN);
namespace QEL::Utils::CollectionsUtils {

namespace detail {
template <class F, class T>
decltype(auto) Call(F& f, T& item, int index) {
    if constexpr (std::is_invocable_v<F&, T&, int>) {
        return f(item, index);
    } else {
        return f(item);
    }
}
}  // namespace detail

template <class List, class Other>
void AddRange(List& list, const Other& other) {
    list.insert(list.end(), std::begin(other), std::end(other));
}

template <class List, class Action, class Condition>
void PerformWhere(List& source, Action action, Condition condition) {
    const int count = static_cast<int>(std::size(source));
    for (int i = 0; i < count; ++i) {
        if (detail::Call(condition, source[static_cast<std::size_t>(i)], i))
            action(source[static_cast<std::size_t>(i)]);
    }
}

/// The index that the condition receives is the element's place in the shrinking list.
template <class List, class Condition>
void RemoveWhere(List& source, Condition condition) {
    for (int i = 0; i < static_cast<int>(std::size(source));) {
        if (detail::Call(condition, source[static_cast<std::size_t>(i)], i)) {
            source.erase(source.begin() + i);
        } else {
            ++i;
        }
    }
}

template <class List, class Result, class Selector>
void Select(const List& source, Result& result, Selector selector) {
    result.clear();
    int index = 0;
    for (const auto& item : source) result.push_back(detail::Call(selector, item, index++));
}

/// Into a pooled list of pairs, reusing its objects.
template <class List, class K, class V, class Selector1, class Selector2>
void Select(const List& source, PoolList<Pair<K, V>>& result, Selector1 selector1, Selector2 selector2) {
    result.Clear();
    for (const auto& item : source) {
        Pair<K, V>& pair = result.Add();
        pair.first = selector1(item);
        pair.second = selector2(item);
    }
}

template <class List, class K, class V, class Selector1, class Selector2, class Condition>
void SelectWhere(const List& source, PoolList<Pair<K, V>>& result, Selector1 selector1, Selector2 selector2,
                 Condition condition) {
    result.Clear();
    for (const auto& item : source) {
        if (!condition(item)) continue;
        Pair<K, V>& pair = result.Add();
        pair.first = selector1(item);
        pair.second = selector2(item);
    }
}

template <class List, class Result, class Condition>
void Where(const List& source, Result& result, Condition condition) {
    result.clear();
    const int count = static_cast<int>(std::size(source));
    for (int i = 0; i < count; ++i) {
        if (detail::Call(condition, source[static_cast<std::size_t>(i)], i))
            result.push_back(source[static_cast<std::size_t>(i)]);
    }
}

template <class List, class Result, class Selector, class Condition>
void SelectWhere(const List& source, Result& result, Selector selector, Condition condition) {
    result.clear();
    const int count = static_cast<int>(std::size(source));
    for (int i = 0; i < count; ++i) {
        const auto& item = source[static_cast<std::size_t>(i)];
        if (detail::Call(condition, item, i)) result.push_back(detail::Call(selector, item, i));
    }
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) Last(List& list) {
    if (std::empty(list)) throw std::out_of_range("Last of an empty list");
    return list[std::size(list) - 1];
}

/// From the engine's generator. Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) RandomElement(List& source) {
    return engine::Random::Pick(source);
}

template <class List, class Condition>
bool Exists(const List& source, Condition condition) {
    const int count = static_cast<int>(std::size(source));
    for (int i = 0; i < count; ++i) {
        if (detail::Call(condition, source[static_cast<std::size_t>(i)], i)) return true;
    }
    return false;
}

template <class List, class Condition>
int IndexOfFirst(const List& source, Condition condition) {
    const int count = static_cast<int>(std::size(source));
    for (int i = 0; i < count; ++i) {
        if (detail::Call(condition, source[static_cast<std::size_t>(i)], i)) return i;
    }
    return -1;
}

/// The element's empty default when none matches.
template <class List, class Condition>
auto First(const List& source, Condition condition) {
    using T = std::remove_cvref_t<decltype(source[0])>;
    const int found = IndexOfFirst(source, condition);
    return found < 0 ? T{} : source[static_cast<std::size_t>(found)];
}

template <class List, class Selector, class Condition>
auto First(const List& source, Selector selector, Condition condition) {
    using V = std::remove_cvref_t<decltype(detail::Call(selector, source[0], 0))>;
    const int found = IndexOfFirst(source, condition);
    return found < 0 ? V{} : detail::Call(selector, source[static_cast<std::size_t>(found)], found);
}

template <class List, class Selector, class V>
V Max(const List& source, Selector selector, V minValue) {
    V best = minValue;
    for (const auto& item : source) best = std::max<V>(best, selector(item));
    return best;
}

template <class List, class Selector, class V>
V Min(const List& source, Selector selector, V maxValue) {
    V best = maxValue;
    for (const auto& item : source) best = std::min<V>(best, selector(item));
    return best;
}

namespace detail {
template <class List, class Selector, class Better>
int ExtremeIndex(const List& source, Selector selector, Better better) {
    if (std::empty(source)) return -1;
    float best = selector(source[0]);
    int result = 0;
    for (int i = 1; i < static_cast<int>(std::size(source)); ++i) {
        const float value = selector(source[static_cast<std::size_t>(i)]);
        if (better(value, best)) {
            best = value;
            result = i;
        }
    }
    return result;
}
}  // namespace detail

/// The first index of the greatest value; -1 for an empty list.
template <class List, class Selector>
int MaxIndex(const List& source, Selector selector) {
    return detail::ExtremeIndex(source, selector, [](float v, float best) { return v > best; });
}

template <class List, class Selector>
int MinIndex(const List& source, Selector selector) {
    return detail::ExtremeIndex(source, selector, [](float v, float best) { return v < best; });
}

}  // namespace QEL::Utils::CollectionsUtils

namespace QEL::Utils::ListExtensions {

/// In place, from the engine's generator: n - 1 draws for n elements, none for fewer than two.
template <class List>
void Shuffle(List& ts) {
    using std::swap;
    const int n = static_cast<int>(std::size(ts));
    for (int i = 0; i + 1 < n; ++i)
        swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(engine::Random::Range(i, n))]);
}

}  // namespace QEL::Utils::ListExtensions
