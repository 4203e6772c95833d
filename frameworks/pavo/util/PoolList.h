#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "frameworks/pavo/util/Pair.h"

namespace Pavo {

/// Throws `std::out_of_range` unless `index` lies in [0, end).
void CheckPoolIndex(int index, int end);

/// A list that keeps its element objects and recycles them: `Add()` hands back a spare, which still carries the data
/// of its last use, and a removed element becomes a spare at the end of the pool. Objects are made only when the
/// pool is made or doubled. The list never keeps a caller's object; it copies its data (`CopyData`).
///
///     PoolList<Pair<int, float>> hits;
///     Pair<int, float>& hit = hits.Add();
///     hit.first = id;
template <IPoolObject T>
class PoolList {
public:
    static constexpr int kDefaultCapacity = 4;

    explicit PoolList(int capacity = kDefaultCapacity) : capacity(std::max(capacity, 1)) { Fill(this->capacity); }
    PoolList(const PoolList& other) : PoolList(other.capacity) { CopyData(other); }
    PoolList& operator=(const PoolList& other) {
        if (&other != this) CopyData(other);
        return *this;
    }

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    bool IsReadOnly() const { return false; }

    T& operator[](int index) { return *internalList[Live(index)]; }
    const T& operator[](int index) const { return *internalList[Live(index)]; }
    /// What writing through the index does: the live element takes the value's data.
    void Set(int index, const T& value) { (*this)[index].CopyData(value); }

    T& Add() {
        if (count == capacity) IncreaseCapacity();
        return *internalList[count++];
    }
    void Add(const T& item) { Add().CopyData(item); }

    /// The pool's last spare moves to `index`.
    T& Insert(int index) {
        CheckPoolIndex(index, count + 1);
        if (count == capacity) IncreaseCapacity();
        std::unique_ptr<T> spare = std::move(internalList.back());
        internalList.pop_back();
        T& inserted = *spare;
        internalList.insert(internalList.begin() + index, std::move(spare));
        ++count;
        return inserted;
    }
    void Insert(int index, const T& item) {
        CheckPoolIndex(index, count + 1);
        if (count == capacity) IncreaseCapacity();
        internalList.back()->CopyData(item);
        Insert(index);
    }

    /// The element's object moves to the end of the pool, as a spare.
    void RemoveAt(int index) {
        std::unique_ptr<T> removed = std::move(internalList[Live(index)]);
        internalList.erase(internalList.begin() + index);
        internalList.push_back(std::move(removed));
        --count;
    }
    void RemoveLast() { RemoveAt(count - 1); }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Clear() { count = 0; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < count; ++i)
            if (*internalList[i] == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// An empty slot of `array` first gets an object of its own; every slot then takes its element's data.
    void CopyTo(std::span<std::unique_ptr<T>> array, int arrayIndex) const {
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<T>& slot = array[arrayIndex + i];
            if (!slot) slot = std::make_unique<T>();
            slot->CopyData(*internalList[i]);
        }
    }

    /// Over the elements live when the walk began.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const PoolList* list, int index) : list(list), index(index) {}
        T& operator*() const { return *list->internalList[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {list, index++}; }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        const PoolList* list = nullptr;
        int index = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count}; }

    bool operator==(const PoolList& other) const {
        if (count != other.count) return false;
        for (int i = 0; i < count; ++i)
            if (!(*internalList[i] == *other.internalList[i])) return false;
        return true;
    }
    std::int32_t GetHashCode() const {
        std::uint32_t sum = 0;
        for (int i = 0; i < count; ++i)
            sum += (static_cast<std::uint32_t>(HashOf(*internalList[i])) + 3u) * static_cast<std::uint32_t>(14 - i);
        return static_cast<std::int32_t>(sum);
    }
    /// Empties the list, then adds each of `other`'s elements: a list copied into itself ends empty.
    void CopyData(const PoolList& other) {
        Clear();
        for (const T& item : other) Add(item);
    }

private:
    int Live(int index) const {
        CheckPoolIndex(index, count);
        return index;
    }
    void Fill(int objects) {
        for (int i = 0; i < objects; ++i) internalList.push_back(std::make_unique<T>());
    }
    void IncreaseCapacity() {
        Fill(capacity);
        capacity *= 2;
    }

    std::vector<std::unique_ptr<T>> internalList;  ///< Always `capacity` objects; the first `count` are live.
    int count = 0;
    int capacity;
};

}  // namespace Pavo
