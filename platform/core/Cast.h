#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

namespace internal {

/// For one target class: where each complete class holds it, as a distance from the complete object's `Object`, or
/// `kNone` if it does not. No class here derives virtually, so the distance is the same for every object of a class.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    template <class Measure>
    std::ptrdiff_t Offset(const std::type_info& type, Measure measure) {
        if (!entries.empty()) {
            for (std::size_t slot = SlotOf(type);; slot = (slot + 1) & (entries.size() - 1)) {
                if (entries[slot].type == &type) return entries[slot].offset;
                if (!entries[slot].type) break;
            }
        }
        const std::ptrdiff_t offset = measure();
        Insert(type, offset);
        return offset;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNone;
    };

    std::size_t SlotOf(const std::type_info& type) const {
        constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&type) * kSpread) >> 32) &
               (entries.size() - 1);
    }

    void Insert(const std::type_info& type, std::ptrdiff_t offset) {
        constexpr std::size_t kFirstSize = 16;
        if ((count + 1) * 2 > entries.size()) {
            std::vector<Entry> old = std::move(entries);
            entries.assign(old.empty() ? kFirstSize : old.size() * 2, {});
            count = 0;
            for (const Entry& entry : old) {
                if (entry.type) Insert(*entry.type, entry.offset);
            }
        }
        std::size_t slot = SlotOf(type);
        while (entries[slot].type) slot = (slot + 1) & (entries.size() - 1);
        entries[slot] = {&type, offset};
        ++count;
    }

    std::vector<Entry> entries;  // A power of two long, at most half full.
    std::size_t count = 0;
};

}  // namespace internal

/// What `dynamic_cast<T*>` gives, but each class's answer is worked out once: component searches and hit tests ask
/// it for every component of every object that they pass, every frame.
template <class T>
T* CastObject(Object* object) {
    using Plain = std::remove_cv_t<T>;
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Plain, Object>) {
        return object;
    } else {
        // Loading threads search the objects that they read, so each thread keeps its own table.
        thread_local internal::CastTable table;
        const std::ptrdiff_t offset = table.Offset(typeid(*object), [object] {
            Plain* found = dynamic_cast<Plain*>(object);
            return found ? static_cast<char*>(static_cast<void*>(found)) - reinterpret_cast<char*>(object)
                         : internal::CastTable::kNone;
        });
        if (offset == internal::CastTable::kNone) return nullptr;
        return static_cast<Plain*>(static_cast<void*>(reinterpret_cast<char*>(object) + offset));
    }
}

template <class T>
std::add_const_t<T>* CastObject(const Object* object) {
    return CastObject<std::add_const_t<T>>(const_cast<Object*>(object));
}

}  // namespace engine
