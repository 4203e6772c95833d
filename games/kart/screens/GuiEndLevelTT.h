#pragma once

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/timetrial/GhostData.h"

namespace Zipwick {

/// The end of a time trial, a popup of the race screen: the run's laps, time and coins, and in ghost mode the
/// ghost's beside them, the faster first. After the trophies, Next opens the options, whose choice it routes to.
class GuiEndLevelTT final : public Pavo::MenuScreen {
public:
    /// What the time trial leaves for this screen.
    struct Inputs {
        GhostData dataP1, dataP2;
        int playerPlace = -1;  ///< The row of the child's new run, 1 or 2.
    };
    static Inputs& Shown();

    GuiEndLevelTT() : MenuScreen("mcGuiEndlevelTimeTrial") {}

    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void SetTimeData(int p, const GhostData& data);
    void SetTimeText(float time, const std::string& controlName);
    void OnQuitConfirm(const std::string& screen);

    Pavo::ActionManager actMan;
    std::string nextScreen;
};

/// The time trial's menu: the track, its record (laps, total, racer and coins), a solo race, a race against the
/// record's ghost when it has one, and its leaderboard.
class GuiTimeTrial final : public Pavo::MenuScreen {
public:
    struct Split {
        int minutes, seconds, hundredths;
    };
    /// Rounded to hundredths first, halves to even.
    static Split ToTimeTrialFormat(float time);

    GuiTimeTrial() : MenuScreen("mcGuiScreenTimeTrial") {}

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnTextButton(Pavo::GuiControl& control);
    void InitRecord();

    std::vector<engine::Owned<Pavo::SScreen>> textButtons;
};

/// "STR_SCREEN_..._TIME" of a time split into its three numbers, on `control` of `screen`.
void ShowTime(Pavo::SScreen& screen, const std::string& control, const std::string& textId, float time);

}  // namespace Zipwick
