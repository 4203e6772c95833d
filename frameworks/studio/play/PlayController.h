#pragma once

#include "platform/scene/Component.h"

namespace Studio {

/// What the studio's play controllers share: the choice between AR play and play on the screen, and the way back to
/// the first screen after a long time away from the app in AR play. Each game derives its own controller, which
/// leaves AR in its own way and knows its first screen.
///
///     if (PlaysWithoutCamera(manager->preferNoCamera)) co_return;
///     if (Studio::ArAvailabilityUnknown()) co_await engine::ArSession::CheckAvailability();
///     if (!ChooseArPlay()) co_return;
class PlayController : public engine::Component {
public:
    static void Describe(engine::Type<PlayController>& type);

    /// Play on the screen's stage, without AR.
    virtual void CancelARMode() = 0;
    void ExitApplication();
    void EnterApplication();

    bool arSupported = false;
    bool allowAppReset = false;
    float lastTimeInterval = 0;         ///< Real seconds when the player left the app.
    float elapsedTimeOutsideOfApp = 4;  ///< Seconds away from the app after which AR play starts again at Home.

protected:
    PlayController() = default;

    /// Leaves AR when the player prefers no camera, and says so. True when it did.
    bool PlaysWithoutCamera(bool prefersNoCamera);
    /// Once the AR test has settled: AR play where the phone has it, else leaves AR. Sets `arSupported`, logs which.
    bool ChooseArPlay();
    virtual void LoadHome() = 0;

private:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Studio
