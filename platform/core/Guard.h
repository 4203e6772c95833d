#pragma once

#include "platform/core/Object.h"

namespace engine {

/// Logs the exception that is being handled, with the path of the object whose code threw it (if known).
void ReportCurrentException(const Object* culprit) noexcept;

/// Runs game code so that no exception leaves it. Returns false if one was caught and logged.
template <class Work>
bool Guard(const Object* culprit, Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        ReportCurrentException(culprit);
        return false;
    }
}

}  // namespace engine
