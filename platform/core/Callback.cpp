/*
 * Shares one closure among copies by counting its uses, and runs it behind a catch that reports
 * exceptions with the owner.
 */
#include "platform/core/Callback.h"

#include "platform/core/Guard.h"

namespace engine {

CallbackBase::CallbackBase(const CallbackBase& other) noexcept : closure(other.closure) {
    if (closure) ++closure->uses;
}

CallbackBase& CallbackBase::operator=(CallbackBase other) noexcept {
    // `other` is a copy, so it releases the old closure on return, and self-assignment is
    // harmless.
    std::swap(closure, other.closure);
    return *this;
}

CallbackBase::~CallbackBase() {
    if (closure && --closure->uses == 0) delete closure;
}

// An owner that was never set counts as present.
CallbackBase::operator bool() const { return closure && (!closure->owner.IsSet() || closure->owner.Get()); }

Handle CallbackBase::owner() const { return closure ? closure->owner : Handle(); }

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (closure == other.closure) return true;
    if (!closure || !other.closure) return false;
    // Separately made lambdas are never equal, even with the same owner; only copies are.
    const bool isLambda = closure->function == decltype(closure->function){};
    return !isLambda && closure->function == other.closure->function && closure->owner == other.closure->owner;
}

void CallbackBase::CallGuarded(CallbackBase held, FunctionRef<void(Closure&)> run) {
    if (!held) return;
    try {
        run(*held.closure);
    } catch (...) {
        ReportCurrentException(held.owner().Get());
    }
}

}  // namespace engine
