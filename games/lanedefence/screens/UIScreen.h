#pragma once

#include <vector>

#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Text;
}

namespace Wobbletons {

class GameSession;

/// A panel that shows while the scene's session is in one of its states: `_states` or-s their bits together.
/// Revealing it fills in what it shows.
class UIScreen : public engine::Component {
public:
    static void Describe(engine::Type<UIScreen>& type);

    int _states = 0;
    engine::Ref<engine::SceneObject> _panel;

protected:
    virtual void Reveal() {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGameStateChange(GameState state);

    engine::Ref<GameSession> session;
};

/// The end of a level: its headline, the stars won, the score and the kills.
class UIPostGameScreen final : public UIScreen {
public:
    static void Describe(engine::Type<UIPostGameScreen>& type);

    std::vector<engine::Ref<engine::SceneObject>> _stars;  ///< Left, centre, right.
    engine::Ref<engine::SceneObject> _gameOver;
    engine::Ref<engine::SceneObject> _goodJob;
    engine::Ref<engine::SceneObject> _greatJob;
    engine::Ref<engine::Text> _score;
    engine::Ref<engine::Text> _kills;
    engine::Ref<engine::SceneObject> _nextLevel;  ///< Shown only when a next level may be played.

private:
    void Reveal() override;
};

/// The buttons that leave a level: the same level again, the map, or the next level.
class UIGameSceneChangerButton final : public engine::Component {
public:
    static void Describe(engine::Type<UIGameSceneChangerButton>& type);

    void RestartButton();
    void HomeButton();
    void NextLevelButton();

private:
    bool _isLoading = false;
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
