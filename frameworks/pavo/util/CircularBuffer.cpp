#include "frameworks/pavo/util/CircularBuffer.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"

namespace Pavo {

void CheckBufferIndex(int index, int count) {
    if (index < 0 || index >= count) AppLog::Assert(false, fmt::format("Invalid index: {} (Count = {})", index, count));
}

}  // namespace Pavo
