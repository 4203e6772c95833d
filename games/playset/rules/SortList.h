#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "games/playset/rules/DrawOrder.h"

namespace Playset {

/// The free objects of a playset in draw order, and those pinned at a place in it. `T` is a cheap handle compared
/// with `==`; the caller reads each object's `SortKey` when it sorts and writes the nudges back.
template <class T>
class SortList {
public:
    /// False when the object is listed already or attached to something. A pinned object is unpinned.
    bool RegisterFree(const T& object, bool attached) {
        if (attached || Contains(object)) return false;
        m_objects.push_back(object);
        Unpin(object);
        return true;
    }

    /// False when absent. A held object keeps its pin until it is registered again.
    bool DeregisterHeld(const T& object) { return std::erase(m_objects, object) > 0; }

    /// A destroyed object leaves the list and its pin, so nothing puts it back.
    void Forget(const T& object) {
        DeregisterHeld(object);
        Unpin(object);
    }

    /// Pins a listed object at its current index. False when absent or pinned already.
    bool Pin(const T& object) {
        auto it = std::find(m_objects.begin(), m_objects.end(), object);
        if (it == m_objects.end() || IsPinned(object)) return false;
        m_pins.emplace_back(object, static_cast<std::size_t>(it - m_objects.begin()));
        return true;
    }

    bool Unpin(const T& object) {
        return std::erase_if(m_pins, [&](const auto& pin) { return pin.first == object; }) > 0;
    }

    /// Sorts by the keys that `keyOf` reads once per object, returns the ties to move apart, then puts the pinned
    /// objects back at their places.
    template <class KeyOf>
    std::vector<std::pair<T, int>> Sort(KeyOf&& keyOf) {
        std::vector<SortKey> keys;
        keys.reserve(m_objects.size());
        for (const T& object : m_objects) keys.push_back(keyOf(object));
        const YSortResult sorted = YSort(keys);

        std::vector<T> ordered;
        ordered.reserve(m_objects.size());
        for (std::size_t i : sorted.order) ordered.push_back(m_objects[i]);
        std::vector<std::pair<T, int>> nudges;
        for (const auto [index, steps] : sorted.nudges) nudges.emplace_back(m_objects[index], steps);

        m_objects = std::move(ordered);
        RestorePins<T>(m_objects, m_pins);
        return nudges;
    }

    bool Contains(const T& object) const {
        return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
    }
    bool IsPinned(const T& object) const {
        return std::any_of(m_pins.begin(), m_pins.end(), [&](const auto& pin) { return pin.first == object; });
    }
    const std::vector<T>& objects() const { return m_objects; }

private:
    std::vector<T> m_objects;
    std::vector<std::pair<T, std::size_t>> m_pins;  ///< In the order they were pinned.
};

}  // namespace Playset
