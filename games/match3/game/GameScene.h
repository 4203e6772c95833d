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

    Board* board() { return played ? &*played : nullptr; }
    bool gameFinished() const { return rules && rules->gameFinished(); }

    engine::Ref<GameBoard> gameBoard;
    engine::Ref<engine::Text> levelText, limitText, scoreText, goalsText;
    engine::Ref<engine::SceneObject> winPopup, losePopup;
    engine::Ref<engine::Text> winText, loseText;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowState();
    void Win();

    std::optional<Level> level;
    std::optional<Board> played;
    std::optional<LevelRules> rules;
    int lastSecond = 0;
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
