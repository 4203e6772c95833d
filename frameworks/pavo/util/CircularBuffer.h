#pragma once

#include <algorithm>
#include <vector>

namespace Pavo {

/// Fails an assertion unless the index lies below the count.
void CheckBufferIndex(int index, int count);

/// Keeps the newest few elements. Index 0 is the newest.
template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int bufferSize) : buffer(std::max(bufferSize, 1)) {}

    int Count() const { return count; }

    const T& operator[](int index) const {
        CheckBufferIndex(index, count);
        return buffer[(lastIndex + capacity() - index) % capacity()];
    }

    void Add(T element) {
        lastIndex = (lastIndex + 1) % capacity();
        buffer[lastIndex] = std::move(element);
        count = std::min(count + 1, capacity());
    }

    /// Every slot goes back to its default.
    void Clear() {
        std::ranges::fill(buffer, T{});
        lastIndex = -1;
        count = 0;
    }

private:
    int capacity() const { return static_cast<int>(buffer.size()); }

    std::vector<T> buffer;
    int lastIndex = -1;
    int count = 0;
};

}  // namespace Pavo
