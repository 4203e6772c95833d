#pragma once

#include "frameworks/pavo/loading/SLoaderScreen.h"
#include "frameworks/pavo/tests/AppRig.h"
#include "platform/ui/Canvas.h"

namespace Pavo::test {

/// A game that loads, shows a loader screen, and goes to the screen "first". Add to `screens`, and then start it.
class ScreenRig : public AppRig {
public:
    explicit ScreenRig(Profile profile);
    ~ScreenRig() override;

    /// Runs until the boot scene has started. It may be called again after `Exit`.
    void LaunchGame();
    /// Runs until "first" is at rest.
    SScreen& Start();
    SScreen& RunUntilAtRest(const std::string& id);

    engine::Ref<SScreen> screen() const { return SApplication::guiManager()->currentScreen(); }
    float CanvasScale() const { return engine::Canvas::Of(*screen()->gameObject())->scaleFactor(); }

    sample::ScreenSet& screens = sample.screens;
    std::vector<std::string> presses;  ///< The names of the controls whose clicks were reported.
    std::vector<std::string> events;   ///< "down NAME" and "free".
    std::function<void(SScreen&, GuiControl&)> onPress;
    /// The router's screen for an id, made by the test; where it gives none, a `Recorder`.
    std::function<engine::Owned<SScreen>(const std::string& id)> makeScreen;

private:
    std::string url;
};

/// A screen that tells the rig what it hears. The rig's router makes one of every id.
class Recorder final : public SScreen {
public:
    using SScreen::SScreen;
    void Free() override;

private:
    void OnUIPress(GuiControl& control, EventData eventData) override;
    void OnUIStartPress(GuiControl& control, EventData) override;
};

}  // namespace Pavo::test
