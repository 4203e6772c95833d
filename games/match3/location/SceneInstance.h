#pragma once

#include "platform/core/PerLaunch.h"
#include "platform/core/Ref.h"

namespace Match3 {

/// The live one of a component that a location scene holds once (its HUD, its dialogue popup, its glossary): set when
/// it is created, absent once it is gone, and forgotten at the clean-up.
template <class T>
engine::Ref<T>& SceneInstance() {
    static engine::PerLaunch<engine::Ref<T>> instance;
    return *instance;
}

}  // namespace Match3
