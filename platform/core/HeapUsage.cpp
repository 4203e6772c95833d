#include "platform/core/HeapUsage.h"

#include <malloc.h>

namespace engine {

HeapUsage HeapUsage::Now() {
    const struct mallinfo2 heap = mallinfo2();
    return {.used = heap.uordblks, .unused = heap.fordblks, .largeBlocks = heap.hblkhd};
}

}  // namespace engine
