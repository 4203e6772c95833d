#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace SigilIDCreator {

class LandingController;

/// The play button's action: asks for the camera and the microphone, and goes on whatever the answers are.
class Permissions final : public engine::Component {
public:
    static void Describe(engine::Type<Permissions>& type);

    /// Both of them.
    static bool AreGranted();

    void StartPermissions();

    engine::Ref<LandingController> landingController;
    engine::Ref<engine::Button> playButton;

private:
    engine::Routine QueuePermissions();
    engine::Routine GetCamera();
    engine::Routine GetMicrophone();
};

}  // namespace SigilIDCreator
