#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace Quillstep {

/// The wait of one bundle load. It ends after success and failure alike; whoever needs to know asks the bundle manager
/// whether the bundle is loaded. It does not depend on the manager, which may be gone before the load ends.
///
///     co_await manager.LoadAssetBundleAsync("vlmo_ferrit_title");
struct BundleLoadWait {
    bool IsDone() const { return Done && engine::Time::Frame() >= notBeforeFrame; }

    bool Done = false;
    int notBeforeFrame = 0;  ///< For a wait that must last a frame even when there is nothing to load.
};

/// The request of one asset. A routine that waits on it goes on as soon as the asset is there, and at the latest on the
/// tenth time it asks, with `Asset` still absent after a failure, a slow load or an asset of another type.
template <class T>
class LoadAssetInBundle {
public:
    static constexpr int MaxIteration = 10;

    /// Counts the questions: the wait asks once a frame.
    bool IsDone() const { return Asset || ++m_counter >= MaxIteration; }

    engine::Ref<T> Asset;

private:
    mutable int m_counter = 0;
};

}  // namespace Quillstep
