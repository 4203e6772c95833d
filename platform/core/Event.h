#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

namespace engine {

/// A call that a scene file attached to an event.
struct Binding {
    Ref<Object> target;
    std::string method;             ///< A described method, or a field or property to set.
    std::optional<Value> constant;  ///< Without one, the event's first argument is passed on.
};

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Run in order before the handlers, also on targets that are inactive.
    std::vector<Binding> bindings;

    /// Removes every handler that `owner` added.
    void RemoveAll(const Object& owner);
    /// Removes every handler. The bindings stay.
    void Clear();
    /// Removes the handlers that have no owner, which nothing else would ever end.
    void RemoveUnowned();
    /// The number of handlers whose owners are present.
    int HandlerCount() const;
    bool IsEmpty() const { return bindings.empty() && HandlerCount() == 0; }

protected:
    void AddHandler(CallbackBase handler);
    void RemoveHandler(const CallbackBase& handler);
    bool HasHandler(const CallbackBase& handler) const;
    void Dispatch(FunctionRef<Value()> argument, FunctionRef<void(const CallbackBase&)> call) const;

private:
    std::vector<CallbackBase> handlers;
};

/// A list of handlers, each tied to its owner: there is no need to unsubscribe before being destroyed.
///
///     apple.onCollected.Add(this, &Hud::AddPoints);
///     onCollected.Raise(points);
///
/// Raising calls the handlers that were there when it began. They may add, remove, or destroy the event itself.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) { AddHandler(std::move(handler)); }
    template <class Owner, class Function>
    void Add(Owner&& owner, Function function) {
        AddHandler(Handler(owner, std::move(function)));
    }

    /// Removes the latest handler that is equal to this one.
    void Remove(const Handler& handler) { RemoveHandler(handler); }
    template <class Owner, class Method>
    void Remove(Owner&& owner, Method method) {
        RemoveHandler(Handler(owner, method));
    }

    bool Contains(const Handler& handler) const { return HasHandler(handler); }

    void Raise(Passed<Args>... args) const {
        Dispatch([&] { return First(args...); },
                 [&](const CallbackBase& handler) { Handler::Call(handler, static_cast<Passed<Args>>(args)...); });
    }

private:
    static Value First() { return {}; }
    static Value First(const auto& first, const auto&...) { return Value::Of(first); }
};

}  // namespace engine
