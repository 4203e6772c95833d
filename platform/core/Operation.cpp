#include "platform/core/Operation.h"

namespace engine {

void Operation::Then(Callback<> next) {
    if (done) return next();
    completed.Add(std::move(next));
}

void Operation::Finish() {
    if (std::exchange(done, true)) return;
    fraction = 1;
    // Handlers often hold the operation itself, so it lets go of them.
    std::exchange(completed, {}).Raise();
}

void Operation::Fail(std::string error) {
    if (done) return;
    failure = error.empty() ? "Unknown error" : std::move(error);
    Finish();
}

}  // namespace engine
