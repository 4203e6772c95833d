#include "games/match3/game/GameScene.h"

#include <cmath>
#include <fmt/format.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/Match3Manager.h"
#include "games/match3/game/GameBoard.h"
#include "games/match3/game/LevelFiles.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Match3 {
namespace {

Quillstep::VarnelSaveData& Save() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

std::string GoalText(const Goal& goal, const GameState& state) {
    switch (goal.kind) {
    case Goal::Kind::Colour:
        return fmt::format("{} {}/{}", kColourNames[goal.colour], std::min(state.collected[goal.colour], goal.amount),
                           goal.amount);
    case Goal::Kind::Score: return fmt::format("score {}/{}", std::min(state.score, goal.amount), goal.amount);
    case Goal::Kind::Collectable:
        return fmt::format("treasure {}/{}", std::min(state.collectables, goal.amount), goal.amount);
    }
    return {};
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void GameScene::Describe(engine::Type<GameScene>& type) {
    type.Field("gameBoard", &GameScene::gameBoard)
        .Field("levelText", &GameScene::levelText)
        .Field("limitText", &GameScene::limitText)
        .Field("scoreText", &GameScene::scoreText)
        .Field("goalsText", &GameScene::goalsText)
        .Field("winPopup", &GameScene::winPopup)
        .Field("losePopup", &GameScene::losePopup)
        .Field("winText", &GameScene::winText)
        .Field("loseText", &GameScene::loseText)
        .Method("CheckEndGame", &GameScene::CheckEndGame)
        .Method("OpenLosePopup", &GameScene::OpenLosePopup)
        .Method("AutoWin", &GameScene::AutoWin);
}

void GameScene::OnStart() {
    const int number = Match3Manager::instance().lastSelectedLevel;
    level = LoadLevel(number);
    if (!level) {
        // Nothing to play: the lose panel leads home.
        SetText(loseText, fmt::format("Level {}", number));
        if (losePopup) losePopup->SetActive(true);
        return;
    }
    played.emplace(*level, static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 30)));
    rules.emplace(*played, *level);
    lastSecond = played->LimitLeft();
    SetText(levelText, Content().uiStrings.getUiString("LEVEL") + " " + std::to_string(level->id));
    if (gameBoard) gameBoard->Show(*this);
    ShowState();
}

void GameScene::OnUpdate() {
    if (!played || level->CountsMoves() || gameFinished()) return;
    played->Tick(engine::Time::Delta());
    if (played->LimitLeft() == lastSecond) return;
    lastSecond = played->LimitLeft();
    ShowState();
    CheckEndGame();
}

void GameScene::ShowState() {
    if (!played) return;
    const GameState& state = played->state();
    SetText(limitText, fmt::format("{} {}", played->LimitLeft(), level->CountsMoves() ? "moves" : "s"));
    SetText(scoreText, std::to_string(state.score));
    std::string goals;
    for (const Goal& goal : level->goals) goals += (goals.empty() ? "" : "\n") + GoalText(goal, state);
    SetText(goalsText, goals);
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

void GameScene::Win() {
    rules->RecordWin();
    if (rules->ConvertsMovesFirst()) played->ConvertRemainingMoves();
    const int coins = rules->PayWin();
    const int spells = Match3Manager::instance().configuration.spellsPerMatch;
    if (gameBoard) gameBoard->Refresh();
    ShowState();
    SetText(winText, fmt::format("Level {}\nScore {}\n+{} coins  +{} spells\nCoins {}  Spells {}", level->id,
                                 played->state().score, coins, spells, Save().Coins(), Save().Spells()));
    if (winPopup) winPopup->SetActive(true);
}

void GameScene::OpenLosePopup() {
    if (!level) return;
    if (played) played->End();
    SetText(loseText, fmt::format("Level {}", level->id));
    if (losePopup) losePopup->SetActive(true);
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

void AutoLose::OnButtonClicked() {
    if (gameScene) gameScene->OpenLosePopup();
}

}  // namespace Match3
