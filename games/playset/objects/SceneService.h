#pragma once

#include <string_view>

#include "games/playset/objects/Diagnostics.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace Playset {

/// The one instance of a playset scene service (the input handler, the querier, the sorter...). A second instance in
/// the scene reports itself and destroys its own object; only the registered instance clears the slot.
template <class T>
class SceneService {
public:
    static engine::Ref<T> Instance() { return slot->instance; }

    /// From the service's `OnCreate`. False for an extra instance, which is on its way out.
    static bool Claim(T& self, std::string_view className) {
        if (slot->instance && slot->instance.Get() != &self) {
            Diagnostics::DuplicateInstance(self, className);
            engine::Destroy(self.object());
            return false;
        }
        slot->instance = self;
        return true;
    }
    /// Takes the slot when no live instance holds it; false, with nothing reported, when another one does.
    static bool ClaimIfFree(T& self) {
        if (slot->instance && slot->instance.Get() != &self) return false;
        slot->instance = self;
        return true;
    }
    /// From the service's `OnDestroy`.
    static void Release(T& self) {
        if (slot->instance.Get() == &self) slot->instance = nullptr;
    }

private:
    struct Slot {
        engine::Ref<T> instance;
    };
    static inline engine::PerLaunch<Slot> slot;
};

}  // namespace Playset
