#pragma once

#include "container/console/DebugSettings.h"
#include "platform/core/Ref.h"

namespace OrvantContainer {

class DebugConsole;

/// Draws the debug console: a bar that chooses between three views, and under each the input line.
class ConsoleViews {
public:
    explicit ConsoleViews(engine::Ref<DebugConsole> console) : console(console) {}

    void Draw();

private:
    void DrawSettings(const DebugSettings::Layout& layout);
    void DrawDebugView();
    void DrawGameSettings();
    void DrawLaunchControls();
    void DrawUrlChooser();
    void DrawConsoleLog();
    void DrawConsoleInput(const DebugSettings::Layout& layout);
    std::string GameUrlLabel() const;

    engine::Ref<DebugConsole> console;
    DebugSettings::ESettingButtons CurrentSettingsButton = DebugSettings::ESettingButtons::None;
    bool IsDropActive = false;  ///< The list of game URLs is open.
};

}  // namespace OrvantContainer
