/*
 * Turns the host's queued events into one steady picture of input per frame. In the input phase it
 * ages the last frame, applies events in order, lets the first finger act as the mouse, and feeds
 * the gestures. An event that would hide something this frame has yet to show is refused with
 * false; it stays at the head of the queue and all behind it wait too, so order is kept. Host
 * finger numbers map to small ids through `fingerIds`, and each entry there must have its touch in
 * `touches`.
 */
#include "platform/input/InputService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// The left mouse button is a finger under this id, the lowest int, which keeps it apart from
// ordinary finger numbers such as 0 or 1.
constexpr int kMouseHostId = std::numeric_limits<int>::min();

}  // namespace

// Setting the state it already has changes nothing, so a key that the host repeats goes down only
// once.
void Switch::Set(bool down) {
    if (down == held) return;
    held = down;
    (down ? wentDown : wentUp) = true;
}

void InputService::Post(InputEvent event) {
    // An event with an infinite or NaN coordinate is dropped whole, since it would spread into
    // positions and deltas.
    if (std::isfinite(event.x) && std::isfinite(event.y)) queue.push_back(std::move(event));
}

void InputService::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    // Comes first, because it clears the marks and deltas that the events then set. The mouse and
    // the gestures come after the events, to see their result.
    AgeLastFrame();
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    FollowFirstFinger();
    FeedGestures();
}

void InputService::CleanUp() {
    multiTouch = touchAsMouse = true;
    ForgetWhatIsHeld();
}

Switch InputService::MouseButton(int button) const {
    return button >= 0 && button < std::ssize(buttons) ? buttons[button] : Switch{};
}

Switch InputService::KeyState(Key key) const {
    const auto found = keys.find(key);
    // Looks up without inserting, so asking about a key leaves no entry behind.
    return found != keys.end() ? found->second : Switch{};
}

bool InputService::AnyWentDown() const {
    return std::ranges::any_of(buttons, &Switch::wentDown) ||
           std::ranges::any_of(keys, [](const auto& key) { return key.second.wentDown; });
}

void InputService::AgeLastFrame() {
    // A lifted finger stays in the list for the one frame that shows it, and goes here.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    std::erase_if(keys, [](const auto& key) { return !key.second.held; });
    // Only held keys are left after the erase above, so each can be reset to held with no edges.
    for (auto& [key, state] : keys) state = {.held = true};
    for (Switch& button : buttons) button = {.held = button.held};
    mouseDelta = scroll = {};
    typed.clear();
}

// Fingers, buttons and keys that are down as a game ends were pressed in it: the next game neither sees them held nor
// hears them lift. The host goes on repeating a held key, so that key is ignored until it is up. What still waits in
// the queue happened in the game too: a finger that it lands is never known, so all that the finger does is ignored.
void InputService::ForgetWhatIsHeld() {
    for (const auto& [key, state] : keys) {
        if (state.held) keysHeldOver.insert(key);
    }
    // Runs after the loop above, since the queue is later than the switches: a key held there but
    // released in the queue ends up not held over, and its next press counts.
    for (const InputEvent& event : std::exchange(queue, {})) {
        if (event.kind == Kind::KeyDown) keysHeldOver.insert(event.key);
        if (event.kind == Kind::KeyUp) keysHeldOver.erase(event.key);
    }
    keys.clear();
    touches.clear();
    // Cleared together with the touches, because `FindFinger` expects a touch for every id here.
    fingerIds.clear();
    mouseFinger.reset();
    buttons = {};
    mouseDelta = scroll = {};
    typed.clear();
}

// Returns false if the event must wait for the next frame. Events that are ignored return true, or
// they would block the queue.
bool InputService::Apply(const InputEvent& event) {
    const Vec2 position{event.x, event.y};
    switch (event.kind) {
        case Kind::FingerDown: return BeginFinger(event.id, position);
        case Kind::FingerMove: return MoveFinger(event.id, position);
        case Kind::FingerUp: return EndFinger(event.id, position, TouchPhase::Ended);
        case Kind::FingerCancel: return EndFinger(event.id, position, TouchPhase::Canceled);
        case Kind::FocusLost: return ReleaseEverything();
        case Kind::MouseDown:
        case Kind::MouseUp: return ApplyMouseButton(event);
        case Kind::MouseMove:
            pointerPosition = position;
            if (FindFinger(kMouseHostId)) return MoveFinger(kMouseHostId, position);
            // A finger cannot hover, so the games see the mouse move only while it is pressed.
            if (buttons[1].held || buttons[2].held) mouseDelta += position - std::exchange(mousePosition, position);
            break;
        // For the wheel, the coordinates are notches, and those of one frame add up.
        case Kind::Wheel: scroll += position; break;
        case Kind::KeyDown: ApplyKeyDown(event.key); break;
        case Kind::KeyUp:
            // The release of a held-over key is swallowed, and from then on the key works again.
            if (keysHeldOver.erase(event.key) > 0) break;
            if (KeyState(event.key).wentDown) return false;
            keys[event.key].Set(false);
            break;
        case Kind::Text: typed += event.text; break;
    }
    return true;
}

bool InputService::ApplyMouseButton(const InputEvent& event) {
    const Vec2 position{event.x, event.y};
    const bool down = event.kind == Kind::MouseDown;
    pointerPosition = position;
    if (event.id == 0) {
        return down ? BeginFinger(kMouseHostId, position) : EndFinger(kMouseHostId, position, TouchPhase::Ended);
    }
    // Buttons beyond those it keeps are taken from the queue and ignored.
    if (event.id < 0 || event.id >= std::ssize(buttons)) return true;
    if (!down && buttons[event.id].wentDown) return false;
    mousePosition = position;
    buttons[event.id].Set(down);
    return true;
}

void InputService::ApplyKeyDown(Key key) {
    if (keysHeldOver.contains(key)) return;
    keys[key].Set(true);
    // Typed on every event, also on the repeats that leave the switch unchanged, so holding
    // Backspace goes on deleting.
    if (key == Key::Backspace) typed += '\b';
    if (key == Key::Return || key == Key::KeypadEnter) typed += '\n';
}

bool InputService::BeginFinger(int hostId, Vec2 position) {
    // A second landing under the same id cancels the old finger in this frame and lands the new
    // one in the next.
    if (const Touch* stale = FindFinger(hostId)) {
        // The host lost this finger's release.
        EndFinger(hostId, stale->position, TouchPhase::Canceled);
        return false;
    }
    // Must come before the multi-touch check: with multi-touch off, a finger that lands just as
    // another lifts would otherwise count as a second one and be lost.
    if (std::ranges::any_of(touches, &Touch::IsLifted)) return false;
    // The ignored finger gets no id, so its later moves and release are ignored as well.
    if (!multiTouch && !touches.empty()) return true;

    // Takes the lowest free id: with 0 and 1 down, if 0 leaves, the next finger is 0 again. It
    // still goes to the end of the list, which is ordered by age and not by id.
    int fingerId = 0;
    while (std::ranges::count(touches, fingerId, &Touch::fingerId) > 0) ++fingerId;
    touches.push_back({.fingerId = fingerId, .position = position, .startPosition = position});
    fingerIds[hostId] = fingerId;
    return true;
}

bool InputService::MoveFinger(int hostId, Vec2 position) {
    Touch* touch = FindFinger(hostId);
    if (!touch || touch->position == position) return true;
    // The landing is shown for a whole frame where it happened, so a move waits for the next one.
    if (touch->phase == TouchPhase::Began) return false;
    // Moves within a frame add up: from x = 10 to 13 to 18 makes a delta of 8.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    return true;
}

bool InputService::EndFinger(int hostId, Vec2 position, TouchPhase phase) {
    Touch* touch = FindFinger(hostId);
    if (!touch) return true;
    if (touch->phase == TouchPhase::Began) return false;
    // Moves first, since moving sets the phase to `Moved`, which the next line must overwrite.
    MoveFinger(hostId, position);
    touch->phase = phase;
    fingerIds.erase(hostId);
    return true;
}

bool InputService::ReleaseEverything() {
    // A finger that has just landed must be seen to land before it can be cancelled.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
    }
    fingerIds.clear();
    // Held-over keys are forgotten too, so their next press counts even if no release ever
    // arrives.
    keysHeldOver.clear();
    for (auto& [key, state] : keys) state.Set(false);
    for (Switch& button : buttons) button.Set(false);
    return true;
}

// The pointer leads into `touches` and is valid only until a finger is added or removed.
Touch* InputService::FindFinger(int hostId) {
    const auto id = fingerIds.find(hostId);
    return id == fingerIds.end() ? nullptr : &*std::ranges::find(touches, id->second, &Touch::fingerId);
}

void InputService::FollowFirstFinger() {
    for (const Touch& touch : touches) {
        // Only a landing finger can become the mouse, so when the followed one lifts, another that
        // is already down does not take over.
        if (touchAsMouse && !mouseFinger && touch.phase == TouchPhase::Began) mouseFinger = touch.fingerId;
        if (mouseFinger != touch.fingerId) continue;
        mousePosition = pointerPosition = touch.position;
        mouseDelta += touch.delta;
        buttons[0].Set(!touch.IsLifted());
        if (touch.IsLifted()) mouseFinger.reset();
        return;
    }
}

void InputService::FeedGestures() {
    std::erase_if(gestures, [](const Ref<Gesture>& gesture) { return !gesture; });
    if (gestures.empty() || touches.empty()) return;

    std::vector<int> onControls;
    for (const Touch& touch : touches) {
        // Controls are asked only about the place where a finger lands; sliding onto one later
        // does not count.
        if (touch.phase == TouchPhase::Began && controls && controls->IsControlAt(touch.position)) {
            onControls.push_back(touch.fingerId);
        }
    }
    // Goes through a copy, because a handler may create a gesture, which adds itself to the list.
    // One may also destroy a gesture, so each is tested again before it is fed.
    for (const Ref<Gesture>& gesture : std::vector(gestures)) {
        if (gesture) gesture->Feed(touches, onControls);
    }
}

}  // namespace engine
