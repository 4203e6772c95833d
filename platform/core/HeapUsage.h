#pragma once

#include <cstddef>

namespace engine {

/// The process's dynamic memory, in bytes.
struct HeapUsage {
    static HeapUsage Now();

    std::size_t used = 0;
    std::size_t unused = 0;       ///< Taken from the system, and free.
    std::size_t largeBlocks = 0;  ///< In use, and mapped apart from the heap.
};

}  // namespace engine
