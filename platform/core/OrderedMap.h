#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that is walked in the order of insertion, with the standard containers' names. Look-up is linear, which
/// suits the few dozen entries that games keep in one. Adding or removing invalidates references and iterators.
template <class Key, class Item>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Item;
    using value_type = std::pair<Key, Item>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const auto& key) { return begin() + IndexOf(key); }
    auto find(const auto& key) const { return begin() + IndexOf(key); }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// Throws `std::out_of_range` if there is no such key.
    Item& at(const auto& key) { return entries.at(IndexOf(key)).second; }
    const Item& at(const auto& key) const { return entries.at(IndexOf(key)).second; }

    Item& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries.emplace_back(key, Item{}).second;
    }

    /// Whether there was such a key.
    bool erase(const auto& key) {
        const auto found = find(key);
        if (found == end()) return false;
        entries.erase(found);
        return true;
    }

    std::vector<Key> keys() const {
        std::vector<Key> list;
        for (const value_type& entry : entries) list.push_back(entry.first);
        return list;
    }

private:
    std::size_t IndexOf(const auto& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
    }

    std::vector<value_type> entries;
};

}  // namespace engine
