#pragma once

#include <functional>
#include <vector>

#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/screens/ScreenController.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Text;
}

namespace Wobbletons {

class GameSession;
class GameSessionSetup;
class ScoreSystem;

/// The game scene's screens, by the session's state: a panel shows while the state shares a bit with its own.
class UIGameSessionScreenController final : public UIScreenController {
public:
    static void Describe(engine::Type<UIGameSessionScreenController>& type);

    void OnGameStateChange(GameState nextState) { ChangeScreen(static_cast<int>(nextState)); }

private:
    void OnStart() override;
    void OnDestroy() override;
    bool CheckStateID(int screenStateID, int currentStateID) const override;

    engine::Ref<GameSession> _gameSession;
};

/// The battle's own controls, and the pause panel: both show and hide at once.
class UIMainGameScreen final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UIMainGameScreen>& type) { type.Base<UIScreenPanel>(); }
};

class UIPauseGameScreen final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UIPauseGameScreen>& type) { type.Base<UIScreenPanel>(); }
};

/// The end of a level. Its widgets (stars, headline, numbers, next button) reveal what it reads from the level's
/// score as it shows; its win group shows with it.
class UIPostGameScreen final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UIPostGameScreen>& type);

    int GetPostGameStarScore() const;
    /// -1 without a score system.
    int GetPostGameScore() const;
    int GetPostGameEnemyKillCount() const;

    engine::Ref<ScoreSystem> _scoreSystem;       ///< The scene's when unset.
    engine::Ref<engine::SceneObject> _winGroup;  ///< Shown with the panel, and left as it is when it hides.

private:
    void OnShow(engine::Callback<> onShowComplete) override;
    ScoreSystem* Scores() const;
};

/// Prepares a level on the persistent controller's setup and loads it, or the map when it cannot be prepared.
/// False, loading nothing, without a controller.
bool LoadPreparedLevel(const std::function<bool(GameSessionSetup&)>& prepare);

/// The buttons that leave a level: the same level again, the map, or the next level.
class UIGameSceneChangerButton final : public engine::Component {
public:
    static void Describe(engine::Type<UIGameSceneChangerButton>& type);

    /// Counts as a skip of the intro, so that the map's scene opens on the map.
    void ChangeScene(GameScene scene);
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    /// Goes to the latest level that is open.
    void NextUnlockedLevelButton();

private:
    void LoadLevel(bool (GameSessionSetup::*prepare)());

    bool _isLoading = false;
};

/// A hidden control that, pressed one time more than `_counterToActivate`, turns the cheat on or off: every marker
/// of the map opens and the region locks lift.
class UICheatButton final : public engine::Component {
public:
    static void Describe(engine::Type<UICheatButton>& type);

    void OnPress();
    void Toggle();
    bool isActive() const { return _isActive; }

    int _counterToActivate = 4;
    engine::Ref<engine::Text> _cheatText;

private:
    void OnStart() override;
    void Show();

    int _counter = 0;
    bool _isActive = false;
};

/// Goes unless the cheat is on.
class CheatMarker final : public engine::Component {
public:
    static void Describe(engine::Type<CheatMarker>&) {}

private:
    void OnStart() override;
};

/// Goes as soon as it is made: what exists only for the content's authors.
class DeleteOnRun final : public engine::Component {
public:
    static void Describe(engine::Type<DeleteOnRun>&) {}

private:
    void OnCreate() override;
};

/// Shows the game's version.
class UIVersion final : public engine::Component {
public:
    static void Describe(engine::Type<UIVersion>& type);

    engine::Ref<engine::Text> _text;

private:
    void OnStart() override;
};

/// A hidden control that, pressed often enough, forgets this game's stored progress.
class UIClearCacheButton final : public engine::Component {
public:
    static void Describe(engine::Type<UIClearCacheButton>& type);

    void OnPress();

    int _counterToActivate = 4;
    engine::Ref<engine::Text> _cheatText;

private:
    int _counter = 0;
};

}  // namespace Wobbletons
