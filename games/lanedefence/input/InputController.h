#pragma once

#include <vector>

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Owned.h"
#include "platform/input/Gesture.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Wobbletons {

class AttackTutorial;
class GameSession;

enum class ActionInputs { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, SPECIAL = 4 };
using InputCallback = engine::Callback<ActionInputs>;

/// Anything that turns raw input into actions.
class IActionInputReceiver {
public:
    virtual ~IActionInputReceiver() = default;
    virtual void RegisterInputCallback(InputCallback inputCallback) = 0;
};

/// Gathers the actions of the receivers on its object and hands them on as a lane direction or the special. While
/// the scene's session is paused, nothing is handed on: a swipe under the pause panel reaches no hero and no lesson.
///
///     InputController::instance()->EventDirectionInput.Add(this, &CharacterActor::OnDirectionInput);
class InputController final : public engine::Component {
public:
    static void Describe(engine::Type<InputController>& type);

    /// The registered controller; absent while there is none.
    static engine::Ref<InputController> instance();

    bool isEnabled() const { return _isEnabled; }
    void EnableInput() { _isEnabled = true; }
    void DisableInput() { _isEnabled = false; }
    void InputCallback(ActionInputs action);

    engine::Event<> EventSpecialActivate;
    engine::Event<Direction> EventDirectionInput;
    /// May be absent. While its lesson shows, only a swipe to the left gets through.
    engine::Ref<AttackTutorial> _attackTutorial;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool _isEnabled = true;
    engine::Ref<GameSession> _gameSession;  ///< May be absent: a scene without a session is never paused.
};

/// A swipe towards a lane.
class SwipeInputReceiver final : public engine::Component, public IActionInputReceiver {
public:
    static void Describe(engine::Type<SwipeInputReceiver>& type);

    void RegisterInputCallback(Wobbletons::InputCallback inputCallback) override { callback = inputCallback; }
    /// The action of a finished swipe from `start` to `end`, in screen pixels with y upwards; none for no move.
    static std::optional<ActionInputs> ActionOf(engine::Vec2 start, engine::Vec2 end);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSwipe(engine::Gesture& gesture);

    Wobbletons::InputCallback callback;
    engine::Owned<engine::SwipeGesture> swipe;
};

/// A finger on the screen attacks the lane of its quarter around the hero, in every frame it stays down; in its
/// other mode a tap hits what lies under it (a power-up). Areas of `_colliderMask`, and the screen's controls, never
/// count as a lane tap.
class TapInputReceiver final : public engine::Component, public IActionInputReceiver, public IPausable {
public:
    static void Describe(engine::Type<TapInputReceiver>& type);

    void RegisterInputCallback(Wobbletons::InputCallback inputCallback) override { callback = inputCallback; }
    void ActivateRaycast(bool value) { _isRaycastActive = value; }
    void ActivateDirection(bool value) { _isDirectionProcessActive = value; }
    void Pause() override { _isPaused = true; }
    void Resume() override;

    /// The lane of a direction from the hero: up takes its boundaries on both sides but the lower right one.
    static ActionInputs SectorOf(engine::Vec2 direction);

    std::vector<engine::Ref<engine::Collider2D>> _colliderMask;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool MaskPasses(engine::Vec2 world) const;
    static bool IsOnTheScreensControls();
    void HitAt(engine::Vec2 world) const;

    Wobbletons::InputCallback callback;
    float _timeResumed = 0;
    bool _isRaycastActive = false;
    bool _isDirectionProcessActive = true;
    bool _isPaused = false;
    bool _isResumed = false;
};

/// The arrow keys and the space bar, one action a frame.
class KeyboardInputReceiver final : public engine::Component, public IActionInputReceiver {
public:
    static void Describe(engine::Type<KeyboardInputReceiver>& type);

    void RegisterInputCallback(Wobbletons::InputCallback inputCallback) override { callback = inputCallback; }

private:
    void OnUpdate() override;

    Wobbletons::InputCallback callback;
};

/// The on-screen button of the special.
class ButtonInputReceiver final : public engine::Component, public IActionInputReceiver {
public:
    static void Describe(engine::Type<ButtonInputReceiver>& type);

    void RegisterInputCallback(Wobbletons::InputCallback inputCallback) override { callback = inputCallback; }
    void OnSpecialActivatePress();

private:
    Wobbletons::InputCallback callback;
};

}  // namespace Wobbletons
