/*
 * Runs one level from loading to its end popup. Starting fills the optional level, board and rules
 * together, or leaves all three empty when the level does not load, and the other methods test for
 * that. Finished turns and passing seconds lead to the same two steps: redraw the labels from the
 * board's state, then ask the rules for the outcome. Boosters are armed first and leave the stock
 * once the board accepts a use. A win is recorded and paid before its animation, and the popup
 * comes last.
 */
#include "games/match3/game/GameScene.h"

#include <fmt/format.h>
#include <cmath>
#include "frameworks/common/TextLabels.h"
#include "games/match3/entry/VarnelSave.h"

#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/Match3Manager.h"
#include "games/match3/game/GameBoard.h"
#include "games/match3/game/LevelFiles.h"
#include "games/match3/game/Popups.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Match3 {
namespace {

// Progress is capped at the target, so 14 collected towards 10 reads "10/10" and not "14/10".
std::string GoalText(const Goal& goal, const GameState& state) {
    switch (goal.kind) {
        case Goal::Kind::Colour:
            return fmt::format("{} {}/{}", kColourNames[goal.colour],
                               std::min(state.collected[goal.colour], goal.amount), goal.amount);
        case Goal::Kind::Score: return fmt::format("score {}/{}", std::min(state.score, goal.amount), goal.amount);
        case Goal::Kind::Collectable:
            return fmt::format("treasure {}/{}", std::min(state.collectables, goal.amount), goal.amount);
    }
    return {};
}

/// The content's text ids of each booster's name, what it does, and how to use it.
constexpr const char* kBoosterNameIds[] = {"EMBER_BOOSTER_NAME", "SWITCH_BOOSTER_NAME", "WAND_BOOSTER_NAME",
                                           "STAFF_BOOSTER_NAME"};
// The three tables are indexed by the booster's integer value, so their order must match the enum
// and each other.
constexpr const char* kBoosterTextIds[] = {"EMBER_BOOSTER_TEXT", "SWITCH_BOOSTER_TEXT", "WAND_BOOSTER_TEXT",
                                           "STAFF_BOOSTER_TEXT"};
constexpr const char* kBoosterHintIds[] = {"EMBER_BOOSTER_HINT", "SWITCH_BOOSTER_HINT", "WAND_BOOSTER_HINT",
                                           "STAFF_BOOSTER_HINT"};

}  // namespace

void GameScene::Describe(engine::Type<GameScene>& type) {
    type.Field("gameBoard", &GameScene::gameBoard)
        .Field("levelText", &GameScene::levelText)
        .Field("limitText", &GameScene::limitText)
        .Field("scoreText", &GameScene::scoreText)
        .Field("goalsText", &GameScene::goalsText)
        .Field("m_baseScene", &GameScene::m_baseScene)
        .Field("boosterButtons", &GameScene::boosterButtons)
        .Field("boosterTexts", &GameScene::boosterTexts)
        .Field("boosterPriceIcons", &GameScene::boosterPriceIcons)
        .Field("boosterArmedMarks", &GameScene::boosterArmedMarks)
        .Field("boosterHintText", &GameScene::boosterHintText)
        .Field("m_musicSource", &GameScene::m_musicSource)
        .Field("m_sfxSource", &GameScene::m_sfxSource)
        .Field("CoinsPopButton", &GameScene::m_coinsPopButton)
        .Method("ArmBooster", &GameScene::ArmBooster)

        .Method("CheckEndGame", &GameScene::CheckEndGame)
        .Method("OpenLosePopup", &GameScene::OpenLosePopup)
        .Method("OpenSettingsPopup", &GameScene::OpenSettingsPopup)
        .Method("AutoWin", &GameScene::AutoWin);
}

void GameScene::OnStart() {
    const int number = Match3Manager::instance().lastSelectedLevel;
    level = LoadLevel(number);
    if (!level) {
        // Nothing to play: the lose popup leads home.
        if (m_baseScene)
            m_baseScene->OpenPopup(LOSE_POPUP, [number](Popup& popup) {
                if (auto* lose = dynamic_cast<LosePopup*>(&popup)) lose->Show(number);
            });
        return;
    }
    played.emplace(*level, static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 30)));
    rules.emplace(*played, *level);
    lastSecond = played->LimitLeft();
    Common::SetText(levelText, Content().uiStrings.getUiString("LEVEL") + " " + std::to_string(level->id));
    if (gameBoard) gameBoard->Show(*this);
    ShowState();
    ShowBoosters();
}

// Redraws all booster buttons from the armed booster, the level and the save, so it is called
// after each change to `armed` or the stock.
void GameScene::ShowBoosters() {
    const UiStringsData& texts = Content().uiStrings;
    Common::SetText(boosterHintText, armed ? texts.getUiString(kBoosterTextIds[static_cast<int>(*armed)]) + "\n" +
                                                 texts.getUiString(kBoosterHintIds[static_cast<int>(*armed)])
                                           : std::string());
    // The lists come from the scene and may be shorter than the name table, so each one is checked
    // against its own size before use.
    for (int booster = 0; booster < static_cast<int>(std::size(kBoosterNameIds)); ++booster) {
        const bool allowed = level && level->Allows(static_cast<Booster>(booster));
        if (booster < static_cast<int>(boosterButtons.size()) && boosterButtons[static_cast<std::size_t>(booster)])
            boosterButtons[static_cast<std::size_t>(booster)]->SetActive(allowed);
        // A booster with none in stock shows what it costs, so that the coins that the child has mean something.
        const int stock = VarnelSave().GetBoosterAmount(booster);
        if (booster < static_cast<int>(boosterPriceIcons.size()))
            SetShown(boosterPriceIcons[static_cast<std::size_t>(booster)], stock <= 0);
        // An empty `armed` equals no booster, so all marks are hidden while nothing is armed.
        if (booster < static_cast<int>(boosterArmedMarks.size()))
            SetShown(boosterArmedMarks[static_cast<std::size_t>(booster)], armed == static_cast<Booster>(booster));
        if (booster >= static_cast<int>(boosterTexts.size())) continue;
        const engine::Ref<engine::Text>& label = boosterTexts[static_cast<std::size_t>(booster)];
        if (!label) continue;
        // The number means stock or price: with 3 in stock the label ends in 3, and with none and
        // a price of 50 it ends in 50, beside the price icon.
        label->text = fmt::format("{} {}", Content().uiStrings.getUiString(kBoosterNameIds[booster]),
                                  stock > 0 ? stock : Match3Manager::instance().configuration.boosterPrice[booster]);
    }
}

// Arming takes nothing from the stock, so a child may change to another booster, or press the same
// button again to put it away.
void GameScene::ArmBooster(int booster) {
    if (!played || gameFinished() || booster < 0 || booster >= static_cast<int>(std::size(kBoosterNameIds))) return;
    const Booster kind = static_cast<Booster>(booster);
    if (!level->Allows(kind)) return;
    if (armed == kind) {
        armed.reset();
    } else if (VarnelSave().GetBoosterAmount(booster) > 0) {
        armed = kind;
    } else if (BuyBooster(kind)) {
        armed = kind;
        if (m_sfxSource && m_coinsPopButton) m_sfxSource->PlayOneShot(m_coinsPopButton);
        if (const engine::Ref<Hud> hud = SceneUi::Hud()) hud->UpdateSecondaryCurrency(0);
    } else if (m_baseScene) {
        // Nothing is armed here, and a booster armed earlier stays armed.
        m_baseScene->OpenPopup(EARN_COINS_POPUP, {});
    }
    ShowBoosters();
}

std::optional<Turn> GameScene::UseArmedBooster(Cell at, Cell other) {
    if (!played || !armed) return {};
    std::optional<Turn> turn = played->UseBooster(*armed, at, other);
    // A refused use leaves the booster armed and the stock untouched, so another cell can be
    // tried.
    if (!turn) return {};
    // The exchange clears `armed` and hands over its old value, so one arming pays for one use and
    // the redraw below finds nothing armed.
    TakeBooster(*std::exchange(armed, std::nullopt));
    ShowBoosters();
    return turn;
}

void GameScene::OnUpdate() {
    // Levels that count moves end through OnTurn, so only timed ones run on here. A filled
    // `played` implies a filled `level`.
    if (!played || level->CountsMoves() || gameFinished()) return;
    // A popup waits for the child, and the clock waits with it.
    if (m_baseScene && m_baseScene->HasOpenPopup()) return;
    played->Tick(engine::Time::Delta());
    // The clock runs on every frame, but labels and outcome are handled only when the whole number
    // of seconds changes, for example from 30 to 29.
    if (played->LimitLeft() == lastSecond) return;
    lastSecond = played->LimitLeft();
    ShowState();
    CheckEndGame();
}

void GameScene::ShowState() {
    if (!played) return;
    const GameState& state = played->state();
    ShowLimit(played->LimitLeft());
    Common::SetText(scoreText, std::to_string(state.score));
    std::string goals;
    for (const Goal& goal : level->goals) goals += (goals.empty() ? "" : "\n") + GoalText(goal, state);
    Common::SetText(goalsText, goals);
}

void GameScene::ShowLimit(int left) {
    // Timed levels read "45 s"; the others read "12 moves", "1 move" and "0 moves".
    Common::SetText(limitText, fmt::format("{} {}", left, !level->CountsMoves() ? "s" : left == 1 ? "move" : "moves"));
}

void GameScene::OnTurn(const Turn&) {
    ShowState();
    CheckEndGame();
}

void GameScene::CheckEndGame() {
    if (!rules) return;
    switch (rules->CheckEndGame()) {
        case LevelRules::Outcome::Playing: return;
        case LevelRules::Outcome::Won: Win(); return;
        case LevelRules::Outcome::Lost: OpenLosePopup(); return;
    }
}

// Needs `rules` and `played` filled, which both callers make sure of by testing `rules`.
void GameScene::Win() {
    rules->RecordWin();
    // Read before the conversion, because the countdown needs both the count from before it and
    // the one left after it.
    const int movesLeft = played->LimitLeft();
    const Turn converted = rules->ConvertsMovesFirst() ? played->ConvertRemainingMoves() : Turn{};
    // The pay is settled before the animation starts, and only the sum travels on to the popup.
    const int coins = rules->PayWin();
    // The moves left count down as they become specials, which then go off on the board; the score, the counters
    // and the popup follow once they have settled.
    if (gameBoard && !converted.waves.empty()) {
        // The callbacks run later, when the scene may be gone, so they hold a reference that they
        // test first and not a bare `this`.
        const engine::Ref<GameScene> scene = *this;
        gameBoard->CountThenPlay(
            converted, movesLeft, played->LimitLeft(),
            [scene](int left) {
                if (scene) scene->ShowLimit(left);
            },
            [scene, coins] {
                if (scene) scene->ShowWin(coins);
            });
    } else {
        if (gameBoard) gameBoard->Refresh();
        ShowWin(coins);
    }
}

void GameScene::ShowWin(int coins) {
    if (const engine::Ref<Hud> hud = SceneUi::Hud()) {  // The counters beside the board show the new totals.
        hud->UpdatePrimaryCurrency(0);
        hud->UpdateSecondaryCurrency(0);
    }
    const int spells = Match3Manager::instance().configuration.spellsPerMatch;
    // The labels are redrawn here because the conversion may have changed the score since the last
    // turn.
    ShowState();
    if (!m_baseScene) return;
    // The popup arrives later, so the lambda takes copies of the values. The goals are joined by
    // commas to stay on the popup's one "Goals:" line.
    m_baseScene->OpenPopup(WIN_POPUP, [id = level->id, goals = GoalsTextOf(*level, ", "), score = played->state().score,
                                       coins, spells](Popup& popup) {
        if (auto* win = dynamic_cast<WinPopup*>(&popup)) win->Show(id, goals, score, coins, spells);
    });
}

void GameScene::OpenLosePopup() {
    if (!level) return;
    // The game is ended before the popup is tried, so it stops even in a scene that has nowhere to
    // open one.
    if (played) played->End();
    if (!m_baseScene) return;
    m_baseScene->OpenPopup(LOSE_POPUP, [id = level->id, goals = GoalsTextOf(*level)](Popup& popup) {
        if (auto* lose = dynamic_cast<LosePopup*>(&popup)) lose->Show(id, goals);
    });
}

void GameScene::OpenSettingsPopup() {
    if (m_baseScene) m_baseScene->OpenPopup(SETTINGS_POPUP, {});
}

void GameScene::AutoWin() {
    if (!rules) return;
    if (rules->AutoWin() == LevelRules::Outcome::Won) Win();
}

void AutoWin::Describe(engine::Type<AutoWin>& type) {
    type.Field("gameScene", &AutoWin::gameScene).Method("OnButtonClicked", &AutoWin::OnButtonClicked);
}

void AutoWin::OnButtonClicked() {
    if (gameScene) gameScene->AutoWin();
}

void AutoLose::Describe(engine::Type<AutoLose>& type) {
    type.Field("gameScene", &AutoLose::gameScene).Method("OnButtonClicked", &AutoLose::OnButtonClicked);
}

// Opens the lose popup directly, without asking the rules.
void AutoLose::OnButtonClicked() {
    if (gameScene) gameScene->OpenLosePopup();
}

}  // namespace Match3
