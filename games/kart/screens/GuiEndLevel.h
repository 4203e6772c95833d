#pragma once

#include <array>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/cups/CupManager.h"
#include "platform/core/math/Vec.h"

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

/// One racer's row in a cup: its place, the points of this race counted into its total, and how its place moved.
/// The end of a cup shows the same rows with their totals only.
class GuiEndLevelCupItem final : public Pavo::SScreen {
public:
    /// `prevPlace` is -1 on a cup's first race and at its end; `points` is -1 where none are counted.
    GuiEndLevelCupItem(int place, int prevPlace, int points, int totalPoints, std::string racerId, bool player);

    void AnimatePoints(float perc);
    void UpdatePosition(int place);
    /// Eases from the resting place by `offset`; arriving makes the end its new resting place.
    void MoveBy(float perc, engine::Vec2 offset);
    void ResetInitPos();

    const std::string racerId;
    const bool isPlayer;

private:
    void OnCreate() override;

    int place, prevPlace, currentPoints, pointsEarned;
    engine::Vec2 initPos;
};

/// The announcements of the trophies and racers just earned, each until its popup is closed, on `screen`; then its
/// Next button.
Pavo::ActionList TrophySteps(Pavo::SScreen& screen);

/// The end of a race, a popup of the race screen: the racers in finishing order and the coins won counted into the
/// total. After a free race Next opens the options, whose choice it then routes to; in a cup the rows count up this
/// race's points and move to the new standings, and Next leads to the next race or the end of the cup.
class GuiEndLevel final : public Pavo::MenuScreen {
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
    std::optional<int> PressSound(const std::string& controlName) const override;
    void BuildSequence();
    void ShowCoins(int extra);
    void OnQuitConfirm(const std::string& screen);
    void GrandPrixProgress();
    void ReorderCupItems();

    Pavo::ActionManager actMan;
    std::vector<CupManager::CupRacer> prevStandings, currStandings;
    std::vector<engine::Ref<GuiEndLevelCupItem>> cupItems;
    std::vector<float> yPositions;
    bool cupFirstRace = false;
    std::vector<engine::Owned<SScreen>> items;
    std::vector<engine::Ref<Pavo::GuiContent>> itemConts;
    int playerCoins = 0;
    std::string nextScreen;
};

}  // namespace Zipwick
