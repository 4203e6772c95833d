#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointers.h"

namespace Pavo {

/// Tells what lies under a pointer. The screen manager keeps one on its "EventSystem" object.
class PointerInputModuleV2 final : public engine::Component {
public:
    /// May be absent.
    static engine::Ref<engine::SceneObject> ObjectUnderPointer(int pointerId = engine::Pointers::kPrimary) {
        return engine::Pointers::ObjectUnder(pointerId);
    }
};

}  // namespace Pavo
