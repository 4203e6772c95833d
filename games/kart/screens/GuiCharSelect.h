#pragma once

#include <array>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/screens/MenuScreen.h"

namespace Pavo {
class GuiClip;
}

namespace Zipwick {

class SaveManager;

/// One stat of a racer as a bar: the current value, the value after the next upgrade, and a mark when it is maxed.
/// Its fills show frame 15 empty and frame 100 full.
class GuiStatBar final : public Pavo::SScreen {
public:
    static constexpr int kEmptyFrame = 15, kSteps = 85;

    GuiStatBar(std::string screen, float minValue, float maxValue)
        : SScreen(std::move(screen)), minValue(minValue), maxValue(maxValue) {}

    void SetBarValue(float value, float upgradeValue);
    float GetBarValue() const { return currValue; }
    void SetMaxed(bool maxed);
    void ShowAllBars(bool show);
    /// The fills' frame of `value` between `min` and `max`; not limited above.
    static int FrameFor(float value, float min, float max);

private:
    void OnCreate() override;

    float currValue = 0;
    const float minValue, maxValue;
    engine::Ref<Pavo::GuiClip> barBase, barUpgrade, barMaxFill;
};

/// Picks the racer before a race: the racer in front with its name, four stat bars, the coins and a "new" label.
/// A racer earned in the last race is unlocked here first. The racers are shown by their pictures, which the scroll
/// buttons bring to the front in turn.
class GuiCharSelect final : public MenuScreen {
public:
    GuiCharSelect() : MenuScreen("mcGuiScreenSelectCharacter") {}

    /// Earned and unlocked racers first, then the locked and those coming soon; still "new" ones last.
    static int RacerSortFunction(const DataVehicle& racer, const SaveManager& save);

    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void SetCharId(int id);
    void UpdateStatBars();
    void UpdateNewCharLabel();
    bool ValidateDatePreviousExpansion() const;
    void UpdateCoins();
    void ConfirmChoice();
    void UnlockRacer();
    const DataVehicle& Front() const { return racerList.at(static_cast<std::size_t>(idChar)); }

    int idChar = 0;
    int toUnlockIdx = -1;
    bool touchEnabled = false;
    bool playFxs = false;
    std::vector<DataVehicle> racerList;
    std::array<engine::Owned<GuiStatBar>, 4> statBars;
    Pavo::ActionManager actMan;
};

}  // namespace Zipwick
