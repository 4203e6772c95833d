#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace Quillstep {

/// The keyed tables of saves and data assets are written as two parallel lists, which these two refill from each other:
/// before a record is written, and after it is read. A record with several tables lists them once, with `Keyed`, and
/// hands the list to `WriteLists` and `ReadLists`.
template <class Key, class Item>
void CopyDictionaryToList(std::vector<Key>& keys, std::vector<Item>& values,
                          const engine::OrderedMap<Key, Item>& table) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : table) {
        keys.push_back(key);
        values.push_back(value);
    }
}

/// The most entries that a keyed table of a save holds. Each is a thing of an app's content (a flag, an asset, a
/// hotspot, a level, a tutorial), of which none has more than a few hundred. The bound is fixed, not the content's
/// count: the save is read at the splash (`SplashScene`), before any bundle that declares those things has come. Nor
/// does the shell learn a count later: match-3's content, which comes first, is read by the game behind the shell's
/// `loadContent` hook, which answers only whether it was content, and the other apps' things come with bundles that
/// are fetched scene by scene while the save is in use.
inline constexpr std::size_t kMostSavedEntries = 4096;

/// Pairs up to the shorter list's length; a key repeated in the file keeps its first value.
template <class Key, class Item>
void CopyFromListToDictionary(const std::vector<Key>& keys, const std::vector<Item>& values,
                              engine::OrderedMap<Key, Item>& table) {
    table.clear();
    const std::size_t count = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!table.contains(keys[i])) table[keys[i]] = values[i];
    }
}

/// One keyed table of a record, with the two lists that it is written as; of a record that is read only, to be
/// checked, the three are const.
template <class Keys, class Values, class Table>
struct KeyedLists {
    const char* name;  ///< The key list's, as the file names it.
    Keys& keys;
    Values& values;
    Table& table;
};

template <class Keys, class Values, class Table>
KeyedLists<Keys, Values, Table> Keyed(const char* name, Keys& keys, Values& values, Table& table) {
    return {name, keys, values, table};
}

/// Before a record is written: every table into its lists. A record lists its tables once, for either constness:
///
///     template <class Self>
///     auto SaveData::KeyedTables(Self& self) {
///         return std::tuple{Keyed("m_newFlagKeys", self.m_newFlagKeys, self.m_newFlagValues, self.m_newFlags)};
///     }
///     void SaveData::OnBeforeSerialize() { WriteLists(KeyedTables(*this)); }
///     void SaveData::OnAfterDeserialize() { ReadLists(KeyedTables(*this)); }
///     std::string SaveData::Beyond() const { return LongerThanAnyContent(KeyedTables(*this)); }
template <class... Tables>
void WriteLists(const std::tuple<Tables...>& tables) {
    std::apply([](const auto&... each) { (CopyDictionaryToList(each.keys, each.values, each.table), ...); }, tables);
}

/// One table of a record that has been read, from its lists. Lists longer than any content leave it empty: such a
/// save is set aside for them (`LongerThanAnyContent`), and a table of that length costs the square of it to build.
template <class Keys, class Values, class Table>
void ReadList(const KeyedLists<Keys, Values, Table>& each) {
    each.table.clear();
    if (std::min(each.keys.size(), each.values.size()) > kMostSavedEntries) return;
    CopyFromListToDictionary(each.keys, each.values, each.table);
}

/// After a record is read: every table from its lists.
template <class... Tables>
void ReadLists(const std::tuple<Tables...>& tables) {
    std::apply([](const auto&... each) { (ReadList(each), ...); }, tables);
}

/// The first table whose key list holds more than `kMostSavedEntries`, as "NAME holds N"; or nothing.
template <class... Tables>
std::string LongerThanAnyContent(const std::tuple<Tables...>& tables) {
    std::string found;
    const auto check = [&](const auto& each) {
        if (found.empty() && each.keys.size() > kMostSavedEntries)
            found = std::string(each.name) + " holds " + std::to_string(each.keys.size());
    };
    std::apply([&](const auto&... each) { (check(each), ...); }, tables);
    return found;
}

}  // namespace Quillstep
