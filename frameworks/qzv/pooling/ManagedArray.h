#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "container/Debug.h"

namespace QZV {

/// A stack in an array that is allocated once, and grows only if it may, by a fixed step.
template <class T>
class ManagedArray {
public:
    explicit ManagedArray(int size = 0, bool allowResize = true, int resizeStep = 1)
        : slots(size), resizeStep(allowResize ? std::max(resizeStep, 1) : 0) {}

    int length() const { return used; }
    int capacity() const { return static_cast<int>(slots.size()); }
    auto begin() const { return slots.begin(); }
    auto end() const { return slots.begin() + used; }
    /// Reaches the unused slots too. Throws `std::out_of_range` beyond the capacity.
    T& operator[](int index) { return slots.at(index); }

    /// A full array that may not grow logs it, and stores nothing.
    T Push(T item) {
        if (used == capacity()) slots.resize(used + resizeStep);
        if (used < capacity()) {
            slots[used++] = item;
        } else {
            Debug::Log("[ManagedArray](Push) Push failed, array already at max size and resizing is disabled.");
        }
        return item;
    }

    T PushWithoutDuplicate(T item) { return std::find(begin(), end(), item) == end() ? Push(item) : item; }

    /// An index past the end gives the default value; a negative one throws `std::out_of_range`.
    T Splice(int index) {
        if (index >= used) return T{};
        T item = std::move(slots.at(index));
        std::move(slots.begin() + index + 1, slots.begin() + used, slots.begin() + index);
        slots[--used] = T{};
        return item;
    }

    T Pop() { return Splice(used - 1); }
    T Shift() { return Splice(0); }
    T Last() const { return used > 0 ? slots[used - 1] : T{}; }

    void Sort(auto isBefore) { std::sort(slots.begin(), slots.begin() + used, isBefore); }

    /// Unless it is aggressive, the old values stay in their slots.
    void Clear(bool aggressive = false) {
        used = 0;
        if (aggressive) std::fill(slots.begin(), slots.end(), T{});
    }

private:
    std::vector<T> slots;
    int used = 0;
    int resizeStep;
};

}  // namespace QZV
