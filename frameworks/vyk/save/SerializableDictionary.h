#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Type.h"

/// A map that a record stores as two lists, `keys` and `values`, in the map's order.
///
///     struct Scores : VYK::BaseSave { DictionaryOfStringAndInt best; };  // {"best": {"keys": [...], "values": [...]}}
template <class K, class V>
class SerializableDictionary {
public:
    V& operator[](const K& key) { return entries[key]; }
    const std::map<K, V>& Entries() const { return entries; }

    static void Describe(engine::Type<SerializableDictionary>& type) {
        type.Field("keys", &SerializableDictionary::keys).Field("values", &SerializableDictionary::values);
    }

    /// Before writing: the lists from the map.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    /// After reading: the map from the lists. Throws `std::runtime_error` when they differ in length or a key repeats.
    void OnAfterDeserialize() {
        entries.clear();
        if (keys.size() != values.size()) {
            throw std::runtime_error(
                fmt::format("there are {} keys and {} values after deserialization. Make sure that "
                            "both key and value types are serializable.",
                            keys.size(), values.size()));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!entries.emplace(keys[i], values[i]).second)
                throw std::runtime_error("a key repeats after deserialization");
        }
    }

    std::vector<K> keys;
    std::vector<V> values;

private:
    std::map<K, V> entries;
};

using DictionaryOfStringAndInt = SerializableDictionary<std::string, int>;
using DictionaryOfStringAndFloat = SerializableDictionary<std::string, float>;
using DictionaryOfStringAndString = SerializableDictionary<std::string, std::string>;
