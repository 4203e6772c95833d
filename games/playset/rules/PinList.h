#pragma once

#include <algorithm>
#include <vector>

namespace Playset {

/// Objects pinned at their place in the draw order for a while, as a trampoline keeps what bounces on it. An entry
/// ends when a finger takes its object, or when its lifetime has passed.
template <class T>
class PinList {
public:
    static constexpr float kNoLifetime = -1;

    struct Removal {
        T object;
        bool dueToSelected;  ///< A finger took it: the caller brings it to the front as picked up.
    };

    /// True for a new entry, which the caller orders once, registers as free and pins. An object already pinned only
    /// has its elapsed time reset.
    bool Add(const T& object, float lifetime = kNoLifetime) {
        if (auto it = Find(object); it != m_entries.end()) {
            it->elapsed = 0;
            return false;
        }
        m_entries.push_back({object, lifetime});
        return true;
    }

    /// Advances every entry by `dt` and takes out those that end, in list order; the caller unpins them.
    template <class IsSelected>
    std::vector<Removal> Update(float dt, IsSelected&& isSelected) {
        std::vector<Removal> removed;
        std::erase_if(m_entries, [&](Entry& entry) {
            entry.elapsed += dt;
            const bool selected = isSelected(entry.object);
            const bool expired = entry.lifetime != kNoLifetime && entry.lifetime <= entry.elapsed;
            if (!selected && !expired) return false;
            removed.push_back({entry.object, selected});
            return true;
        });
        return removed;
    }

    bool Remove(const T& object) {
        auto it = Find(object);
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }

    /// The index of the object's entry, or -1.
    int Contains(const T& object) const {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.object == object; });
        return it == m_entries.end() ? -1 : static_cast<int>(it - m_entries.begin());
    }

private:
    struct Entry {
        T object;
        float lifetime;
        float elapsed = 0;
    };

    auto Find(const T& object) {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.object == object; });
    }

    std::vector<Entry> m_entries;
};

}  // namespace Playset
