#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Strings.h"

/// Lists whose elements are made once and then reused by copying data into them, so that a list refilled every frame
/// makes no new objects. An element is a class with `void CopyData(const T&)`, `==` and `int GetHashCode() const`.
namespace QEL::Utils {

/// The hash that a pair or a pooled list takes of a member: a number is its own hash.
inline int HashOf(int value) { return value; }
template <class T>
    requires requires(const T& t) { t.GetHashCode(); }
int HashOf(const T& value) {
    return value.GetHashCode();
}

/// Live elements first, then the spare objects; the list owns all of them for its whole life, and a caller must not
/// keep an element across a removal.
template <class T>
class PoolList {
public:
    explicit PoolList(int capacity = 4) : capacity(capacity < 1 ? 1 : capacity) {
        for (int i = 0; i < this->capacity; ++i) internalList.push_back(std::make_unique<T>());
    }

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    bool IsReadOnly() const { return false; }

    /// Throws `std::out_of_range` outside the live elements.
    T& operator[](int index) const { return *internalList.at(Live(index)); }
    /// Copies `value` into the live element at `index`, which stays the same object.
    void Set(int index, const T& value) { internalList.at(Live(index))->CopyData(value); }

    /// The next spare object, holding whatever data it held, for the caller to fill.
    T& Add() {
        Reserve();
        return *internalList[static_cast<std::size_t>(count++)];
    }
    void Add(const T& item) { Add().CopyData(item); }
    void Clear() { count = 0; }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (int i = 0; i < count; ++i) {
            if (*internalList[static_cast<std::size_t>(i)] == item) return i;
        }
        return -1;
    }

    /// The last spare object, moved to `index`.
    T& Insert(int index) {
        if (index < 0 || index > count) throw std::out_of_range("PoolList::Insert");
        Reserve();
        std::unique_ptr<T> spare = std::move(internalList.back());
        internalList.pop_back();
        T& filled = *spare;
        internalList.insert(internalList.begin() + index, std::move(spare));
        ++count;
        return filled;
    }
    void Insert(int index, const T& item) {
        if (index < 0 || index > count) throw std::out_of_range("PoolList::Insert");
        Reserve();
        internalList.back()->CopyData(item);
        Insert(index);
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    /// The object goes to the very end, behind the spare ones.
    void RemoveAt(int index) {
        std::unique_ptr<T> removed = std::move(internalList.at(Live(index)));
        internalList.erase(internalList.begin() + index);
        internalList.push_back(std::move(removed));
        --count;
    }
    void RemoveLast() { RemoveAt(count - 1); }

    /// Fills `array` from `arrayIndex`, making an object in each empty slot.
    void CopyTo(std::vector<std::unique_ptr<T>>& array, int arrayIndex) const {
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<T>& slot = array.at(static_cast<std::size_t>(arrayIndex + i));
            if (!slot) slot = std::make_unique<T>();
            slot->CopyData((*this)[i]);
        }
    }

    bool operator==(const PoolList& other) const {
        if (count != other.count) return false;
        for (int i = 0; i < count; ++i) {
            if (!((*this)[i] == other[i])) return false;
        }
        return true;
    }

    int GetHashCode() const {
        std::uint32_t hash = 0;  // Wraps as 32-bit integers do.
        for (int i = 0; i < count; ++i) {
            hash += static_cast<std::uint32_t>(HashOf((*this)[i]) + 3) * static_cast<std::uint32_t>(14 - i);
        }
        return static_cast<int>(hash);
    }

    /// Copies another list's live elements; copying a list into itself empties it.
    void CopyData(const PoolList& other) {
        Clear();
        for (int i = 0; i < other.count; ++i) Add(other[i]);
    }

    // The live elements, counted when the walk begins.
    auto begin() const { return Iterator{this, 0}; }
    auto end() const { return Iterator{this, count}; }

private:
    struct Iterator {
        const PoolList* list;
        int index;
        T& operator*() const { return (*list)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }
    };

    std::size_t Live(int index) const {
        if (index < 0 || index >= count) throw std::out_of_range("PoolList index " + std::to_string(index));
        return static_cast<std::size_t>(index);
    }
    void Reserve() {
        if (count < capacity) return;
        for (int i = 0; i < capacity; ++i) internalList.push_back(std::make_unique<T>());
        capacity *= 2;
    }

    int count = 0;
    std::vector<std::unique_ptr<T>> internalList;
    int capacity;
};

/// Two members, held by value. A member whose class has `CopyData` receives copies into its own object, so one
/// pair serves with plain members, pooled ones or both, and never shares a member with the pair it copied.
template <class K, class V>
struct Pair {
    K first{};
    V second{};

    bool operator==(const Pair& other) const { return first == other.first && second == other.second; }
    int GetHashCode() const {
        const std::uint32_t a = static_cast<std::uint32_t>(HashOf(first));
        const std::uint32_t b = static_cast<std::uint32_t>(HashOf(second));
        const std::uint32_t shifted = static_cast<std::uint32_t>(static_cast<std::int32_t>(a) >> 2);
        return static_cast<int>(a ^ ((a << 6) + shifted + b + 0x79B9));
    }
    std::string ToString() const { return "<" + engine::Strings::Of(first) + ", " + engine::Strings::Of(second) + ">"; }
    void CopyData(const Pair& other) {
        CopyMember(first, other.first);
        CopyMember(second, other.second);
    }

private:
    template <class M>
    static void CopyMember(M& to, const M& from) {
        if constexpr (requires { to.CopyData(from); }) {
            to.CopyData(from);
        } else {
            to = from;
        }
    }
};

}  // namespace QEL::Utils
