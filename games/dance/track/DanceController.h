#pragma once

#include "games/dance/Forward.h"
#include "games/dance/track/DanceTrack.h"
#include "games/dance/track/SwapUI.h"

namespace Tressol::Nivra::DanceTracks {

/// The selected dance button.
enum class CurrentDance { None = -1, Dance0, Dance1, Dance2, Dance3, Dance4 };

/// Which of the stage's four dance buttons is selected, and whether the game is in play mode.
class DanceController final : public engine::Component {
public:
    static void Describe(engine::Type<DanceController>& type);

    /// Selects the button of that number, from 1 to 4, or deselects it if it was selected.
    void DanceSelect(int button);
    void buttonReset();
    void ClearActiveToggle();
    void SetDanceSwapUI(UI::SwapUI& first, UI::SwapUI& second, UI::SwapUI& third, UI::SwapUI& fourth);

    // Content binds these by name. They are commands, though they sound like questions.
    /// Enters play mode, in which the idle music is silent.
    void isPlaying();
    /// Leaves play mode.
    void isPaused();
    /// Shows no button as selected.
    void isOff();
    /// Drops the selected dance if it is that button's.
    bool isCurrentDance(CurrentDance button);

    engine::Ref<DanceTrackView> view;
    engine::Ref<UI::SwapUI> danceButton1, danceButton2, danceButton3, danceButton4;
    engine::Ref<UI::CheckInputStatus> checkInputStatus;
    bool isRecording = false;         ///< Play mode.
    int currentAnimation = kNoDance;  ///< The selected dance, which a button's binding sets. 0 once deselected.
    CurrentDance currentDance = CurrentDance::Dance0;

private:
    static constexpr int kNoButton = -1;

    void OnStart() override;
    std::array<engine::Ref<UI::SwapUI>, 4> buttons() const {
        return {danceButton1, danceButton2, danceButton3, danceButton4};
    }

    int previousDance = kNoButton;  ///< The number of the button that was selected last.
};

}  // namespace Tressol::Nivra::DanceTracks
