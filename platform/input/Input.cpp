/*
 * Answers questions about input from the one `InputService` and passes the host's events on to it.
 * Nothing is stored here: named buttons and axes are worked out at each call from the same
 * switches and deltas that the direct queries read.
 */
#include "platform/input/Input.h"

#include <stdexcept>

#include "platform/input/InputService.h"

namespace engine {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

InputService& State() { return Use<InputService>(); }

// Returns a copy of the switch, so one lookup serves held, down and up alike. An unknown name gets
// a switch with nothing set.
Switch VirtualButton(std::string_view name) {
    if (name == "Fire1") return State().MouseButton(0);
    if (name == "Fire2") return State().MouseButton(1);
    if (name == "Jump") return State().KeyState(Key::Space);
    if (name == "Submit") return State().KeyState(Key::Return);
    if (name == "Cancel") return State().KeyState(Key::Escape);
    return {};
}

// An arrow and its letter held together still count as 1, and opposite directions cancel out:
// Right with A gives 1 - 1 = 0.
float Either(Key first, Key second) { return Input::KeyHeld(first) || Input::KeyHeld(second) ? 1.f : 0.f; }

}  // namespace

// The span looks into the service's own list, which the next frame changes, so it must not be kept
// across frames.
std::span<const Touch> Input::Touches() { return State().touches; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
const Touch& Input::GetTouch(int index) { return State().touches.at(index); }

Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::PointerPosition() { return State().pointerPosition; }
Vec2 Input::MouseDelta() { return State().mouseDelta; }
Vec2 Input::MouseScroll() { return State().scroll; }
bool Input::MouseHeld(int button) { return State().MouseButton(button).held; }
bool Input::MouseDown(int button) { return State().MouseButton(button).wentDown; }
bool Input::MouseUp(int button) { return State().MouseButton(button).wentUp; }

bool Input::KeyHeld(Key key) { return State().KeyState(key).held; }
bool Input::KeyDown(Key key) { return State().KeyState(key).wentDown; }
bool Input::KeyUp(Key key) { return State().KeyState(key).wentUp; }
bool Input::AnyKeyDown() { return State().AnyWentDown(); }
const std::string& Input::TypedText() { return State().typed; }

bool Input::ButtonHeld(std::string_view name) { return VirtualButton(name).held; }
bool Input::ButtonDown(std::string_view name) { return VirtualButton(name).wentDown; }
bool Input::ButtonUp(std::string_view name) { return VirtualButton(name).wentUp; }

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return Either(Key::Right, Key::D) - Either(Key::Left, Key::A);
    if (name == "Vertical") return Either(Key::Up, Key::W) - Either(Key::Down, Key::S);
    // A move of 25 pixels to the right reads as 2.5.
    if (name == "Mouse X") return MouseDelta().x * kAxisPerPixel;
    if (name == "Mouse Y") return MouseDelta().y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return MouseScroll().y * kAxisPerNotch;
    return 0;
}

bool Input::MultiTouch() { return State().multiTouch; }
// Checked only as a finger lands: fingers already down when it is turned off go on.
void Input::SetMultiTouch(bool on) { State().multiTouch = on; }
bool Input::TouchAsMouse() { return State().touchAsMouse; }
// Checked only when a finger is chosen to be the mouse: one already followed stays the mouse until
// it lifts.
void Input::SetTouchAsMouse(bool on) { State().touchAsMouse = on; }

void Input::Post(InputEvent event) { State().Post(std::move(event)); }

}  // namespace engine
