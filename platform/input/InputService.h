#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Service.h"
#include "platform/input/Gesture.h"
#include "platform/input/InputEvent.h"

namespace engine {

/// A key or a button in one frame.
struct Switch {
    void Set(bool down);

    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

/// Lets the UI tell the gesture recognisers which fingers landed on its controls.
class ControlFinder {
public:
    virtual bool IsControlAt(Vec2 screen) = 0;

protected:
    ~ControlFinder() = default;
};

/// Turns the host's events into each frame's input, and feeds the gesture recognisers. Games use `Input`.
class InputService final : public Service {
public:
    void OnPhase(Phase phase) override;
    void CleanUp() override;

    void Post(InputEvent event);
    Switch MouseButton(int button) const;
    Switch KeyState(Key key) const;
    bool AnyWentDown() const;

    Ref<ControlFinder> controls;

private:
    friend struct Input;
    friend class Gesture;

    void AgeLastFrame();
    /// False if the event must wait, because it would hide something that happened in this frame.
    bool Apply(const InputEvent& event);
    bool ApplyMouseButton(const InputEvent& event);
    void ApplyKeyDown(Key key);
    bool BeginFinger(int hostId, Vec2 position);
    bool MoveFinger(int hostId, Vec2 position);
    bool EndFinger(int hostId, Vec2 position, TouchPhase phase);
    bool ReleaseEverything();
    void ForgetWhatIsHeld();
    Touch* FindFinger(int hostId);
    void FollowFirstFinger();
    void FeedGestures();

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::map<int, int> fingerIds;  ///< By the host's numbers, for the fingers that are down.

    std::optional<int> mouseFinger;  ///< The finger that reads as the mouse.
    std::array<Switch, 3> buttons;
    Vec2 mousePosition;
    Vec2 pointerPosition;  ///< Also of a mouse that hovers.
    Vec2 mouseDelta;
    Vec2 scroll;
    std::map<Key, Switch> keys;
    std::set<Key> keysHeldOver;  ///< From the last game.
    std::string typed;

    std::vector<Ref<Gesture>> gestures;
    bool multiTouch = true;
    bool touchAsMouse = true;
};

}  // namespace engine
