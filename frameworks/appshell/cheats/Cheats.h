#pragma once

#include "frameworks/appshell/app/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillstep {

/// The selfie app's developer resets. None writes the save: the next scene change or the quit writer does.
struct Cheats {
    /// Resets the tutorials, unlocks, scores and seen marks, then deletes the save folder with all its media.
    static void ClearSave();
    static void ResetTutorials();
    /// Every package and its assets back to the state that the unlock table defines.
    static void ResetManuallyUnlockedPackages();
    static void ResetHighScores();
    static void ResetSeenAssets();
    /// Locked packages become newly unlocked, and their locked assets unlocked and unused.
    static void UnlockAllPackages();
    /// In memory only: a new load of the unlock table locks them again.
    static void UnlockAllBrands();
};

/// A developer button that flips the children's mode, with a label that tells which is on.
class ToggleSprigModeCheat final : public ShellComponent {
public:
    static constexpr const char* kOn = "Sprig mode is ON";
    static constexpr const char* kOff = "Sprig mode is OFF";
    static void Describe(engine::Type<ToggleSprigModeCheat>& type);

    engine::Ref<engine::Text> m_buttonText;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ToggleSprigMode();
    void ShowMode();

    engine::Ref<engine::Button> m_buttonToggle;
};

}  // namespace Quillstep
