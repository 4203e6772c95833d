/*
 * Runs UI tests in an engine that has rendering, physics and UI registered, on a scene that
 * already holds a canvas. A test builds on the canvas, calls Show to load the scene, and then
 * plays the user with fingers. Each finger event is followed by one engine step, so its effect can
 * be checked right after the call.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Widgets.h"

namespace engine {

namespace ui = content::ui;
using content::Call;

/// A scene with one canvas to build on, and fingers to try it with.
struct UiTest : testing::Test, rig::TestEngine {
    UiTest() : TestEngine({RegisterRender, RegisterPhysics, RegisterUi}) {}

    void Show() {
        Load(scene.ToJson());
        Step();
    }

    void Finger(InputEvent::Kind kind, Vec2 at, int id) {
        Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y});
        Step();
    }
    void Press(Vec2 at, int id = 0) { Finger(InputEvent::Kind::FingerDown, at, id); }
    void Move(Vec2 at, int id = 0) { Finger(InputEvent::Kind::FingerMove, at, id); }
    void Lift(Vec2 at, int id = 0) { Finger(InputEvent::Kind::FingerUp, at, id); }

    void Tap(Vec2 at) {
        Press(at);
        Lift(at);
    }
    void Tap(std::string_view path) { Tap(Locate::TouchPoint(Find(path)).value()); }

    // Moves in equal parts, one a frame: with 10 frames the last fraction is 10/10, so the finger
    // reaches `to` before it lifts there.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
        Lift(to);
    }

    Rect Where(std::string_view path) { return Locate::ScreenRect(Find(path)).value(); }

    static constexpr Vec2 kMiddle{640, 360};

    content::Scene scene;
    // Must stay below `scene`, which has to exist before a node is added.
    content::Node& canvas = scene.Add(ui::Canvas());
};

}  // namespace engine
