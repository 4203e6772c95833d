#pragma once

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// Stack and queue operations on a list. Where there is no element to give, they give the default value: an absent
/// `Ref`, a zero, an empty record.
namespace ListExtension {

template <class T>
T Push(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(item);
    return item;
}

template <class T>
T PushWithoutDuplicate(std::vector<T>& list, std::type_identity_t<T> item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    return item;
}

/// For lists of things that can be absent.
template <class T>
T PushWithoutDuplicate(std::vector<T>& list, std::type_identity_t<T> item, bool ignoreNull) {
    return ignoreNull && !item ? T{} : PushWithoutDuplicate(list, item);
}

/// Removes an element and gives it. An index past the end removes nothing; a negative one throws `std::out_of_range`.
template <class T>
T Splice(std::vector<T>& list, int index) {
    if (index < 0) throw std::out_of_range("a splice before the start of a list");
    if (index >= std::ssize(list)) return T{};
    T item = std::move(list[index]);
    list.erase(list.begin() + index);
    return item;
}

/// Throws `std::out_of_range` for an empty list.
template <class T>
T Pop(std::vector<T>& list) {
    return Splice(list, static_cast<int>(list.size()) - 1);
}

template <class T>
T Shift(std::vector<T>& list) {
    return Splice(list, 0);
}

template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

}  // namespace ListExtension
