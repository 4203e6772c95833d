/*
 * Connects the game's screens and buttons to the session, the score, the level setup and the
 * stored settings. The screen controller passes session states on to the base class and picks
 * panels by shared bits, while the post-game panel answers questions about the score. The level
 * buttons either load a scene directly or first prepare a level on the setup that stands beside
 * the game controller. The cheat button and the cheat markers communicate only through one stored
 * key, and the press-counting buttons act when their count passes a threshold and then start over.
 */
#include "games/lanedefence/screens/UIScreen.h"

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/score/ScoreSystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace Wobbletons {

void UIGameSessionScreenController::Describe(engine::Type<UIGameSessionScreenController>& type) {
    type.Base<UIScreenController>();
}

bool UIGameSessionScreenController::CheckStateID(int screenStateID, int currentStateID) const {
    // A panel of state 6 (2 and 4 together) shows in state 2 and in state 4, since 6 & 4 is 4, but
    // not in state 1. A state of 0 on either side matches nothing.
    return (screenStateID & currentStateID) != 0;
}

void UIGameSessionScreenController::OnStart() {
    _gameSession = engine::FindComponent<GameSession>();
    if (_gameSession) _gameSession->AddStateChangeListener({this, &UIGameSessionScreenController::OnGameStateChange});
}

void UIGameSessionScreenController::OnDestroy() {
    // Takes back the handler added in OnStart, so the session isn't left with a handler to a
    // component that is gone.
    if (_gameSession)
        _gameSession->RemoveStateChangeListener({this, &UIGameSessionScreenController::OnGameStateChange});
}

void UIPostGameScreen::Describe(engine::Type<UIPostGameScreen>& type) {
    type.Base<UIScreenPanel>()
        .Field("_scoreSystem", &UIPostGameScreen::_scoreSystem)
        .Field("_winGroup", &UIPostGameScreen::_winGroup)
        .Method("GetPostGameStarScore", &UIPostGameScreen::GetPostGameStarScore)
        .Method("GetPostGameScore", &UIPostGameScreen::GetPostGameScore)
        .Method("GetPostGameEnemyKillCount", &UIPostGameScreen::GetPostGameEnemyKillCount);
}

ScoreSystem* UIPostGameScreen::Scores() const {
    // The assigned score system wins; otherwise the scene is searched again at each call, so
    // nothing found is kept. The result may be null, and each getter has its own answer for that.
    if (_scoreSystem) return _scoreSystem.Get();
    return engine::FindComponent<ScoreSystem>().Get();
}

int UIPostGameScreen::GetPostGameStarScore() const {
    const ScoreSystem* score = Scores();
    // Without a score system the stars fall back to 0, a valid count, unlike the -1 of the other
    // two getters.
    return score ? score->stars() : 0;
}

int UIPostGameScreen::GetPostGameScore() const {
    const ScoreSystem* score = Scores();
    return score ? score->currentScore() : -1;
}

int UIPostGameScreen::GetPostGameEnemyKillCount() const {
    const ScoreSystem* score = Scores();
    return score ? score->enemyKills() : -1;
}

void UIPostGameScreen::OnShow(engine::Callback<> onShowComplete) {
    // Completion is reported before the win group is turned on, so whatever the completion
    // triggers runs while the group is still in its earlier state.
    onShowComplete();
    if (_winGroup) _winGroup->SetActive(true);
}

bool LoadPreparedLevel(const std::function<bool(GameSessionSetup&)>& prepare) {
    const engine::Ref<GameController> controller = engine::FindComponent<GameController>();
    if (!controller) return false;
    const engine::Ref<GameSessionSetup> setup = controller->GetComponent<GameSessionSetup>();
    // The setup is looked for on the controller's own object. A missing setup and a failed
    // preparation both lead to the map, and the result is still true because a scene was loaded.
    controller->LoadScene(setup && prepare(*setup) ? GameScene::GAME : GameScene::SAGAMAP);
    return true;
}

void UIGameSceneChangerButton::Describe(engine::Type<UIGameSceneChangerButton>& type) {
    type.Method("ChangeScene", &UIGameSceneChangerButton::ChangeScene)
        .Method("RestartButton", &UIGameSceneChangerButton::RestartButton)
        .Method("HomeButton", &UIGameSceneChangerButton::HomeButton)
        .Method("NextLevelButton", &UIGameSceneChangerButton::NextLevelButton)
        .Method("NextUnlockedLevelButton", &UIGameSceneChangerButton::NextUnlockedLevelButton);
}

void UIGameSceneChangerButton::ChangeScene(GameScene scene) {
    const engine::Ref<GameController> controller = engine::FindComponent<GameController>();
    if (!controller) return;
    // The intro is marked as played before the scene is loaded. Missing game data is only logged
    // and doesn't stop the load; a missing controller has already ended the call with the mark
    // untouched.
    if (const engine::Ref<GameData> data = engine::FindComponent<GameData>()) {
        Debug::Log("skipping cutscene");
        data->SetPlayedIntro(true);
    } else {
        Debug::LogError("Data doesnt exist in Game Scene");
    }
    controller->LoadScene(scene);
}

void UIGameSceneChangerButton::RestartButton() { ChangeScene(GameScene::GAME); }

void UIGameSceneChangerButton::HomeButton() { ChangeScene(GameScene::SAGAMAP); }

void UIGameSceneChangerButton::NextLevelButton() { LoadLevel(&GameSessionSetup::PrepareNextLevel); }

void UIGameSceneChangerButton::NextUnlockedLevelButton() { LoadLevel(&GameSessionSetup::PrepareLatestUnlockedLevel); }

// A level that cannot be prepared leads back to the map; a second press loads nothing more.
void UIGameSceneChangerButton::LoadLevel(bool (GameSessionSetup::*prepare)()) {
    if (_isLoading) return;
    // Set as soon as any scene load was started, the map included. Without a controller it stays
    // false, so a later press tries again.
    _isLoading = LoadPreparedLevel([prepare](GameSessionSetup& setup) { return (setup.*prepare)(); });
}

namespace {
// Read by both the button and the markers; each use passes it through StoredProgress::Key, and
// they must agree on it.
constexpr std::string_view kCheatKey = "CHEAT";
}

void UICheatButton::Describe(engine::Type<UICheatButton>& type) {
    type.Field("_counterToActivate", &UICheatButton::_counterToActivate)
        .Field("_cheatText", &UICheatButton::_cheatText)
        .Method("OnPress", &UICheatButton::OnPress)
        .Method("Toggle", &UICheatButton::Toggle);
}

// Only 1 is on: any other stored value reads as off and is written back as 0.
void UICheatButton::OnStart() {
    _isActive = engine::StoredSettings::GetInt(StoredProgress::Key(kCheatKey)) == 1;
    engine::StoredSettings::SetInt(StoredProgress::Key(kCheatKey), _isActive ? 1 : 0);
    Show();
}

void UICheatButton::OnPress() {
    // The count is raised before it is compared, so with a threshold of 4 the first four presses
    // do nothing and the fifth toggles.
    if (++_counter <= _counterToActivate) return;
    _counter = 0;
    Toggle();
}

void UICheatButton::Toggle() {
    _isActive = !_isActive;
    // Written at once, so markers that start later see the new choice.
    engine::StoredSettings::SetInt(StoredProgress::Key(kCheatKey), _isActive ? 1 : 0);
    Show();
}

void UICheatButton::Show() { Common::SetText(_cheatText, _isActive ? "Cheat ON" : "Cheat OFF"); }

void CheatMarker::OnStart() {
    // Looked up once, when the marker starts: switching the cheat on later doesn't bring back an
    // object already removed, nor does switching it off remove one that stayed.
    if (engine::StoredSettings::GetInt(StoredProgress::Key(kCheatKey)) == 0) engine::Destroy(object());
}

void DeleteOnRun::OnCreate() { engine::Destroy(object()); }

void UIVersion::Describe(engine::Type<UIVersion>& type) { type.Field("_text", &UIVersion::_text); }

void UIVersion::OnStart() {
    // A text assigned beforehand is kept; only an unset one is taken from the component's own
    // object.
    if (!_text) _text = GetComponent<engine::Text>();
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    if (data) Common::SetText(_text, data->_version);
}

void UIClearCacheButton::Describe(engine::Type<UIClearCacheButton>& type) {
    type.Field("_counterToActivate", &UIClearCacheButton::_counterToActivate)
        .Field("_cheatText", &UIClearCacheButton::_cheatText)
        .Method("OnPress", &UIClearCacheButton::OnPress);
}

// The stored settings belong to the whole app: only this game's keys go.
void UIClearCacheButton::OnPress() {
    if (++_counter <= _counterToActivate) return;
    // Starts the count over, so another clearing needs the full number of presses again.
    _counter = 0;
    StoredProgress::EraseAll();
    Common::SetText(_cheatText, "Cache Cleared");
}

}  // namespace Wobbletons
