#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Nesting.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeInfo.h"

namespace engine {
namespace {

void Run(const Binding& binding, const Value& passed) {
    Object* target = binding.target.Get();
    if (!target) return;
    Guard(target, [&] {
        const Nesting nesting;
        if (!CallOrSet(*target, binding.method, binding.constant ? *binding.constant : passed)) {
            throw FormatError("no method or field \"" + Strings::Excerpt(binding.method) +
                              "\" suits the binding's argument");
        }
    });
}

}  // namespace

void EventBase::RemoveAll(const Object& owner) {
    std::erase_if(handlers, [&](const CallbackBase& handler) { return handler.owner() == owner.handle(); });
}

void EventBase::Clear() { handlers.clear(); }

void EventBase::RemoveUnowned() {
    std::erase_if(handlers, [](const CallbackBase& handler) { return !handler.owner().IsSet(); });
}

int EventBase::HandlerCount() const {
    return static_cast<int>(std::ranges::count_if(handlers, [](const CallbackBase& handler) { return !!handler; }));
}

void EventBase::AddHandler(CallbackBase handler) {
    std::erase_if(handlers, [](const CallbackBase& held) { return !held; });
    if (handler) handlers.push_back(std::move(handler));
}

void EventBase::RemoveHandler(const CallbackBase& handler) {
    const auto latest = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (latest != handlers.rend()) handlers.erase(std::prev(latest.base()));
}

bool EventBase::HasHandler(const CallbackBase& handler) const {
    return std::ranges::find(handlers, handler) != handlers.end();
}

void EventBase::Dispatch(FunctionRef<Value()> argument, FunctionRef<void(const CallbackBase&)> call) const {
    // The event may not survive its first call, so everything is copied before it.
    const std::vector<CallbackBase> heldHandlers = handlers;
    if (!bindings.empty()) {
        const Value passed = argument();
        for (const Binding& binding : std::vector(bindings)) Run(binding, passed);
    }
    for (const CallbackBase& handler : heldHandlers) call(handler);
}

}  // namespace engine
