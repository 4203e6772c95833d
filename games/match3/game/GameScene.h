#pragma once

#include <optional>

#include "games/match3/board/Board.h"
#include "games/match3/entry/LevelRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Match3 {

class BaseScene;
class GameBoard;

/// The match-3 scene: plays the level that the manager names, decides the end, pays a win into the save and shows
/// the win or lose panel.
class GameScene final : public engine::Component {
public:
    static void Describe(engine::Type<GameScene>& type);

    /// After the pieces have settled, each second of a timed level, and from the forced win.
    void CheckEndGame();
    void OpenLosePopup();
    void OpenSettingsPopup();
    /// The forced win of the developer button.
    void AutoWin();
    void OnTurn(const Turn& turn);
    /// A booster button: the next tap on the board uses it. With none in stock it is bought first, and without the
    /// coins for it the earn-coins popup opens.
    void ArmBooster(int booster);
    std::optional<Booster> armedBooster() const { return armed; }
    /// Uses the armed booster at a cell (and a neighbour, for a switch), taking one from the stock. The board plays
    /// the turn out and then hands it to `OnTurn`.
    std::optional<Turn> UseArmedBooster(Cell at, Cell other);

    Board* board() { return played ? &*played : nullptr; }
    bool gameFinished() const { return rules && rules->gameFinished(); }

    engine::Ref<GameBoard> gameBoard;
    engine::Ref<engine::Text> levelText, limitText, scoreText, goalsText;
    static constexpr const char* WIN_POPUP = "Popups/WinPopup";
    static constexpr const char* LOSE_POPUP = "Popups/LosePopup";
    static constexpr const char* EARN_COINS_POPUP = "Popups/EarnCoinsPopup";
    static constexpr const char* SETTINGS_POPUP = "Popups/SettingsPopup";

    engine::Ref<BaseScene> m_baseScene;                            ///< Opens the win, lose and earn-coins popups.
    std::vector<engine::Ref<engine::SceneObject>> boosterButtons;  ///< By booster; hidden where the level has none.
    /// By booster: its name from the content, and the stock, or its price while it has none.
    std::vector<engine::Ref<engine::Text>> boosterTexts;
    std::vector<engine::Ref<engine::SceneObject>> boosterPriceIcons;  ///< By booster: shown beside a price.
    std::vector<engine::Ref<engine::SceneObject>> boosterArmedMarks;  ///< By booster: shown round it while armed.
    engine::Ref<engine::Text> boosterHintText;  ///< What the armed booster does, and how to use it.
    engine::Ref<engine::AudioSource> m_musicSource;
    engine::Ref<engine::AudioSource> m_sfxSource;  ///< Plays "CoinsPopButton" when a booster is bought.
    engine::Ref<engine::AudioClip> m_coinsPopButton;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowState();
    /// The moves or seconds left, on the limit's label.
    void ShowLimit(int left);
    void Win();
    /// The new totals and the win popup, with the coins that the win paid.
    void ShowWin(int coins);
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
