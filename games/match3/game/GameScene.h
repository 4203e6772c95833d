#pragma once

#include <optional>

#include "games/match3/board/Board.h"
#include "games/match3/entry/LevelRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Match3 {

class GameBoard;

/// The match-3 scene: plays the level that the manager names, decides the end, pays a win into the save and shows
/// the win or lose panel.
class GameScene final : public engine::Component {
public:
    static void Describe(engine::Type<GameScene>& type);

    /// After the pieces have settled, each second of a timed level, and from the forced win.
    void CheckEndGame();
    void OpenLosePopup();
    /// The forced win of the developer button.
    void AutoWin();
    void OnTurn(const Turn& turn);
    /// A booster button: the next tap on the board uses it. With none in stock it is bought first, and without the
    /// coins for it the earn-coins popup opens.
    void ArmBooster(int booster);
    std::optional<Booster> armedBooster() const { return armed; }
    /// Uses the armed booster at a cell (and a neighbour, for a switch), taking one from the stock.
    void UseArmedBooster(Cell at, Cell other);
    void CloseEarnCoinsPopup();

    Board* board() { return played ? &*played : nullptr; }
    bool gameFinished() const { return rules && rules->gameFinished(); }

    engine::Ref<GameBoard> gameBoard;
    engine::Ref<engine::Text> levelText, limitText, scoreText, goalsText;
    engine::Ref<engine::SceneObject> winPopup, losePopup;
    engine::Ref<engine::Text> winText, loseText;
    std::vector<engine::Ref<engine::SceneObject>> boosterButtons;  ///< By booster; hidden where the level has none.
    std::vector<engine::Ref<engine::Text>> boosterTexts;  ///< By booster: its name from the content, and the stock.
    engine::Ref<engine::SceneObject> earnCoinsPopup;
    engine::Ref<engine::Text> numCoinsText;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowState();
    void Win();
    void ShowBoosters();

    std::optional<Level> level;
    std::optional<Board> played;
    std::optional<LevelRules> rules;
    int lastSecond = 0;
    std::optional<Booster> armed;
};

/// Developer buttons in the game scene.
class AutoWin final : public engine::Component {
public:
    static void Describe(engine::Type<AutoWin>& type);
    void OnButtonClicked();
    engine::Ref<GameScene> gameScene;
};

class AutoLose final : public engine::Component {
public:
    static void Describe(engine::Type<AutoLose>& type);
    void OnButtonClicked();
    engine::Ref<GameScene> gameScene;
};

}  // namespace Match3
