#pragma once

#include <array>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "games/kart/screens/MenuScreen.h"

namespace Pavo {
class GuiContent;
}

namespace Zipwick {

/// One racer's row on the end of a free race.
class GuiEndLevelFRItem final : public Pavo::SScreen {
public:
    GuiEndLevelFRItem(int place, std::string racerId, bool player);

private:
    void OnCreate() override;

    int place;
    std::string racerId;
    bool player;
};

/// The end of a race, a popup of the race screen: the racers in finishing order and the coins won counted into the
/// total; Next opens the options, whose choice it then routes to.
class GuiEndLevel final : public MenuScreen {
public:
    static constexpr int kMostRows = 6;

    /// What the race leaves for this screen.
    struct RaceResults {
        std::array<std::string, kMostRows> results;  ///< Racer ids, leader first; empty entries are skipped.
        int resultCount = 0;
        int coins = 0;  ///< Won in the race, already saved.
    };
    static RaceResults& Results();

    GuiEndLevel() : MenuScreen("mcGuiEndlevel") {}

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void BuildSequence();
    void ShowCoins(int extra);
    void OnQuitConfirm(const std::string& screen);

    Pavo::ActionManager actMan;
    std::vector<engine::Owned<SScreen>> items;
    std::vector<engine::Ref<Pavo::GuiContent>> itemConts;
    int playerCoins = 0;
    std::string nextScreen;
};

}  // namespace Zipwick
