#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Operation.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ArState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking,
};

/// "SessionTracking", for the log.
std::string_view NameOf(ArState state);

/// Tracks the room while it is enabled, asking for the camera permission itself. An AR scene is:
///
///     Session   ArSession
///     Origin    ArOrigin, ArRaycaster, ArPlanes
///       Camera  Camera, ArCamera
class ArSession final : public Component {
public:
    static void Describe(Type<ArSession>& type);

    /// There is one state for the whole engine. The clean-up returns it to `None`.
    static ArState State();
    /// Finishes on a later frame, when the state is `Unsupported`, or `Ready` or beyond.
    static std::shared_ptr<Operation> CheckAvailability();

    /// Forgets the planes and starts to track anew.
    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
