#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/math/Vec.h"

namespace Playset {

/// The oven's contents, most recent on top, each with the scale it had when it went in. The top three are shown.
template <class Item>
class OvenStack {
public:
    static constexpr std::size_t kMaximumItemsShown = 3;

    struct Entry {
        Item item;
        engine::Vec3 originalScale;
    };

    void Push(Item item, engine::Vec3 originalScale) { m_entries.push_back({std::move(item), originalScale}); }

    /// Takes out the item picked, wherever it stands, so that a bake no longer consumes it; without a pick, or for an
    /// item not in the oven, the most recent one. None when empty.
    std::optional<Entry> Remove(const std::optional<Item>& picked = std::nullopt) {
        if (m_entries.empty()) return std::nullopt;
        auto it = std::prev(m_entries.end());
        if (picked) {
            auto found =
                std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.item == *picked; });
            if (found != m_entries.end()) it = found;
        }
        Entry entry = std::move(*it);
        m_entries.erase(it);
        return entry;
    }

    /// The i-th entry from the top.
    const Entry& FromTop(std::size_t i) const { return m_entries.at(m_entries.size() - 1 - i); }
    std::size_t ShownCount() const { return std::min(m_entries.size(), kMaximumItemsShown); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// Empties the stack, most recent first.
    std::vector<Entry> TakeAll() {
        std::vector<Entry> all(std::make_move_iterator(m_entries.rbegin()), std::make_move_iterator(m_entries.rend()));
        m_entries.clear();
        return all;
    }

private:
    std::vector<Entry> m_entries;  ///< Oldest first.
};

}  // namespace Playset
