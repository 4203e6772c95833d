#include "platform/core/Nesting.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxDepth = 100;

// They describe the call stack, and are back at these values whenever it has unwound.
thread_local int depth = 0;
thread_local bool isUnwinding = false;

}  // namespace

Nesting::Nesting() {
    if (depth == kMaxDepth) isUnwinding = true;
    if (isUnwinding) throw std::runtime_error("bindings, messages or clones lead to each other without end");
    ++depth;
}

Nesting::~Nesting() {
    if (--depth == 0) isUnwinding = false;
}

}  // namespace engine
