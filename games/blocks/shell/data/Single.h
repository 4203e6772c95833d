#pragma once

#include "platform/core/PerLaunch.h"
#include "platform/core/Ref.h"

namespace Plinkett {

/// For a class of which one object is in use at a time. `instance()` is absent before that is set up, and once it has
/// been freed.
template <class T>
class Single {
public:
    static engine::Ref<T> instance() { return current.Exists() ? *current : nullptr; }

protected:
    void BecomeInstance() { *current = static_cast<T*>(this); }
    void ClearInstance() {
        if (instance() == static_cast<T*>(this)) *current = nullptr;
    }

private:
    static inline engine::PerLaunch<engine::Ref<T>> current;
};

}  // namespace Plinkett
