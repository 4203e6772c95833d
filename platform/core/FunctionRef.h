#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A callable that is only borrowed for the length of a call. For parameters; never store one.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
        requires(!std::is_same_v<F, FunctionRef> && std::is_invocable_r_v<Result, const F&, Args...>)
    FunctionRef(const F& function)
        : callable(&function), trampoline([](const void* callable, Args... args) -> Result {
              return static_cast<Result>((*static_cast<const F*>(callable))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return trampoline(callable, std::forward<Args>(args)...); }

private:
    const void* callable;
    Result (*trampoline)(const void*, Args...);
};

}  // namespace engine
