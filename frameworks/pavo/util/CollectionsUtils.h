#pragma once

#include <concepts>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "frameworks/pavo/util/PoolList.h"
#include "platform/core/Random.h"

/// Queries over lists and sequences. A condition or selector that also takes an `int` is handed the element's
/// index; `result` is emptied first. A list is anything with `size()` and an index; a sequence anything to walk.
///
///     CollectionsUtils::RemoveWhere(enemies, [](const auto& enemy) { return enemy->hp <= 0; });
///     const int best = CollectionsUtils::MaxIndex(scores, [](int score) { return float(score); });
namespace Pavo::CollectionsUtils {

namespace detail {
template <class F, class E>
decltype(auto) Call(F& function, E&& element, int index) {
    if constexpr (std::invocable<F&, E, int>)
        return function(std::forward<E>(element), index);
    else
        return function(std::forward<E>(element));
}

template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}
}  // namespace detail

/// Throws `std::out_of_range` on an empty list.
template <class List>
decltype(auto) Last(List& list) {
    return list.at(std::size(list) - 1);
}

template <class List, class Sequence>
void AddRange(List& list, const Sequence& other) {
    for (const auto& element : other) list.push_back(element);
}

/// Appends those of `other` that are of the list's element type, or of a type derived from it.
template <class T, class Sequence>
void AddSubtypes(std::vector<std::shared_ptr<T>>& list, const Sequence& other) {
    for (const auto& element : other)
        if (auto cast = std::dynamic_pointer_cast<T>(element)) list.push_back(std::move(cast));
}

template <class Source, class Action, class Condition>
void PerformWhere(Source& source, Action action, Condition condition) {
    int index = 0;
    for (auto& element : source) {
        if (detail::Call(condition, element, index)) detail::Call(action, element, index);
        ++index;
    }
}

/// Front to back; after a removal the same index is looked at again.
template <class List, class Condition>
void RemoveWhere(List& list, Condition condition) {
    for (int i = 0; i < detail::SizeOf(list);) {
        if (detail::Call(condition, list[i], i))
            list.erase(std::begin(list) + i);
        else
            ++i;
    }
}

template <class Source, class Result, class Selector>
void Select(const Source& source, Result& result, Selector selector) {
    result.clear();
    int index = 0;
    for (const auto& element : source) result.push_back(detail::Call(selector, element, index++));
}

/// Into an array that holds a slot for each element; it is not resized. Throws `std::out_of_range`, writing nothing,
/// when it is too short.
template <class Source, class T, class Selector>
void Select(const Source& source, std::span<T> result, Selector selector) {
    if (std::size(result) < std::size(source)) throw std::out_of_range("the array is shorter than the list");
    for (int i = 0; i < detail::SizeOf(source); ++i) result[i] = detail::Call(selector, source[i], i);
}

/// Into recycled pairs.
template <class Source, class K, class V, class First, class Second>
void Select(const Source& source, PoolList<Pair<K, V>>& result, First selectFirst, Second selectSecond) {
    result.Clear();
    for (const auto& element : source) {
        Pair<K, V>& pair = result.Add();
        pair.first = selectFirst(element);
        pair.second = selectSecond(element);
    }
}

template <class Source, class Result, class Condition>
void Where(const Source& source, Result& result, Condition condition) {
    result.clear();
    int index = 0;
    for (const auto& element : source)
        if (detail::Call(condition, element, index++)) result.push_back(element);
}

template <class Source, class Result, class Selector, class Condition>
void SelectWhere(const Source& source, Result& result, Selector selector, Condition condition) {
    result.clear();
    int index = 0;
    for (const auto& element : source) {
        if (detail::Call(condition, element, index)) result.push_back(detail::Call(selector, element, index));
        ++index;
    }
}

template <class Source, class K, class V, class First, class Second, class Condition>
void SelectWhere(const Source& source, PoolList<Pair<K, V>>& result, First selectFirst, Second selectSecond,
                 Condition condition) {
    result.Clear();
    for (const auto& element : source) {
        if (!condition(element)) continue;
        Pair<K, V>& pair = result.Add();
        pair.first = selectFirst(element);
        pair.second = selectSecond(element);
    }
}

/// Drawn by the engine's generator. Throws `std::out_of_range` on an empty list.
template <class List>
decltype(auto) RandomElement(List& list) {
    return list.at(engine::Random::Range(0, detail::SizeOf(list)));
}

template <class Source, class Condition>
bool Exists(const Source& source, Condition condition) {
    int index = 0;
    for (const auto& element : source)
        if (detail::Call(condition, element, index++)) return true;
    return false;
}

/// -1 when none does.
template <class Source, class Condition>
int IndexOfFirst(const Source& source, Condition condition) {
    int index = 0;
    for (const auto& element : source) {
        if (detail::Call(condition, element, index)) return index;
        ++index;
    }
    return -1;
}

/// The element's type's default when none does.
template <class Source, class Condition>
auto First(const Source& source, Condition condition) {
    using Element = std::remove_cvref_t<decltype(*std::begin(source))>;
    int index = 0;
    for (const auto& element : source)
        if (detail::Call(condition, element, index++)) return Element(element);
    return Element{};
}

template <class Source, class Selector, class Condition>
auto First(const Source& source, Selector selector, Condition condition) {
    using Selected = std::remove_cvref_t<decltype(detail::Call(selector, *std::begin(source), 0))>;
    int index = 0;
    for (const auto& element : source) {
        if (detail::Call(condition, element, index)) return Selected(detail::Call(selector, element, index));
        ++index;
    }
    return Selected{};
}

template <
    class Source, class Selector,
    class Value = std::remove_cvref_t<std::invoke_result_t<Selector&, decltype(*std::begin(std::declval<Source&>()))>>>
Value Max(const Source& source, Selector selector, Value minValue = std::numeric_limits<Value>::lowest()) {
    for (const auto& element : source) minValue = std::max(minValue, static_cast<Value>(selector(element)));
    return minValue;
}

template <
    class Source, class Selector,
    class Value = std::remove_cvref_t<std::invoke_result_t<Selector&, decltype(*std::begin(std::declval<Source&>()))>>>
Value Min(const Source& source, Selector selector, Value maxValue = std::numeric_limits<Value>::max()) {
    for (const auto& element : source) maxValue = std::min(maxValue, static_cast<Value>(selector(element)));
    return maxValue;
}

/// The first index of the largest value; -1 for an empty list.
template <class List, class Selector>
int MaxIndex(const List& list, Selector selector) {
    int best = -1;
    float bestValue = 0;
    for (int i = 0; i < detail::SizeOf(list); ++i) {
        const float value = selector(list[i]);
        if (best < 0 || value > bestValue) best = i, bestValue = value;
    }
    return best;
}

/// The first index of the smallest value; -1 for an empty list.
template <class List, class Selector>
int MinIndex(const List& list, Selector selector) {
    int best = -1;
    float bestValue = 0;
    for (int i = 0; i < detail::SizeOf(list); ++i) {
        const float value = selector(list[i]);
        if (best < 0 || value < bestValue) best = i, bestValue = value;
    }
    return best;
}

}  // namespace Pavo::CollectionsUtils
