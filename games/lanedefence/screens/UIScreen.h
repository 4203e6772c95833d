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
