#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace engine {

/// Work that finishes on a later frame: a request, a bundle load, a scene load. It is shared (`std::shared_ptr`)
/// between whoever does the work and whoever waits for it. A routine can `co_await` the pointer.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return done; }
    bool Failed() const { return !failure.empty(); }
    const std::string& error() const { return failure; }
    float progress() const { return fraction; }  ///< From 0 to 1.

    /// Calls `next` when the work is done, which may be now.
    void Then(Callback<> next);

    /// Raised once, on the main thread, whether the work succeeded or failed.
    Event<> completed;

    // For whoever does the work.
    void SetProgress(float value) { fraction = value; }
    void Finish();
    void Fail(std::string error);

private:
    bool done = false;
    float fraction = 0;
    std::string failure;
};

}  // namespace engine
