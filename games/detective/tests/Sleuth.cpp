/*
 * Plays the game from outside, by touches and simulated phone angles, and waits on ScreenManager
 * between steps. OpenIntro and EndIntro go from splash to home, StartMystery goes on to the first
 * search, and ReturnHome takes over once the reward is due. Picking builds on looking: Pick finds
 * the object with Thing, turns the camera by LookAt and Turn, and then taps one fixed scene point.
 */
#include "games/detective/tests/Sleuth.h"

#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "platform/devices/simulated/SimulatedDevices.h"

namespace NivraOstrell {

using engine::Vec2;
using StageKit::ScreenManager;

void Sleuth::WaitForScreen(std::string_view name, rig::Line line) {
    // An open screen is not enough: the transition must be over too, and two more steps follow
    // before the caller acts.
    RunUntil([name] { return ScreenManager::IsScreenOpen(name) && !ScreenManager::IsInTransition(); }, kPatienceSeconds,
             line);
    Step(2);
}

void Sleuth::GoHome() {
    OpenIntro();
    EndIntro();
}

void Sleuth::OpenIntro() {
    WaitForScreen(SCREEN::SPLASH);
    RunFor(0.2f);
    Screenshot("splash");
    Tap("Play");
    WaitForScreen(SCREEN::INTRO);
    RunFor(0.6f);
    Screenshot("intro");
}

void Sleuth::EndIntro() {
    // The limit of 12 taps makes an intro that stays open fail at the assertion below instead of
    // looping on.
    for (int taps = 0; taps < 12 && ScreenManager::IsScreenOpen(SCREEN::INTRO); ++taps) {
        TapScene();
        RunFor(0.3f);
    }
    ASSERT_FALSE(ScreenManager::IsScreenOpen(SCREEN::INTRO));
    RunFor(0.3f);
}

void Sleuth::StartMystery(int page) {
    // Pages count from zero: page 2 taps "Next" twice, page 0 starts at once.
    for (int i = 0; i < page; ++i) Tap("Next");
    Tap("Start");
    WaitForSearch();
}

void Sleuth::WaitForSearch() {
    WaitForScreen(SCREEN::NARRATION);
    RunFor(1);
    Screenshot("narration");
    RunUntil([] { return !ScreenManager::IsScreenOpen(SCREEN::NARRATION); });
    if (ScreenManager::IsScreenOpen(SCREEN::TUTORIAL)) DoTutorial();
    WaitForScreen(SCREEN::CLUES);
}

void Sleuth::DoTutorial() {
    const auto asks = [this](std::string_view text) {
        RunUntil([&] { return TextOf("ScreenTutorial/header_text") == text; }, 5);
    };
    asks("LOOK LEFT!");
    Screenshot("tutorial");
    EXPECT_FALSE(IsShown("Pause"));
    // The net yaw goes to 20, then to -30, and the prompt must stay. The later -20 makes it -50,
    // which the test expects to be enough.
    Turn(20);
    Turn(-50);
    EXPECT_EQ(TextOf("ScreenTutorial/header_text"), "LOOK LEFT!") << "only the net turn counts";
    Turn(-20);
    asks("LOOK RIGHT!");
    Turn(50);
}

void Sleuth::Turn(float yaw, float pitch) {
    if (Mystery().inputType() == INPUT_TYPE::GYRO) {
        auto& phone = engine::Use<engine::SimulatedDevices>();
        phone.yaw += yaw;
        phone.pitch += pitch;
        return Step(10);
    }
    // Long turns are split into several drags, by yaw alone. A yaw of 100 gives 2 strokes with a
    // half of -250, so each drag spans 500 and both together 1000, or ten units per degree.
    const int strokes = 1 + static_cast<int>(std::abs(yaw) / 80);
    const Vec2 half = Vec2{-yaw, pitch} * (5.f / static_cast<float>(strokes));
    for (int i = 0; i < strokes; ++i) Drag(ScreenPoint(0.5f, 0.5f) - half, ScreenPoint(0.5f, 0.5f) + half);
    Step(2);
}

void Sleuth::LookAt(engine::Vec3 point) {
    const engine::Vec3 from = camera().eulerAngles();
    // The point serves as a direction, so this aims correctly for a camera at the world origin.
    const engine::Vec3 to = engine::Quat::LookRotation(point).EulerAngles();
    Turn(engine::Math::DeltaAngle(from.y, to.y), engine::Math::DeltaAngle(from.x, to.x));
}

ViewObject& Sleuth::Thing(const std::string& objName) {
    for (const auto& thing : engine::FindComponents<ViewObject>()) {
        if (thing->objName == objName) return *thing;
    }
    throw std::runtime_error("The stage does not show " + objName);
}

void Sleuth::Pick(const std::string& objName) {
    LookAt(Thing(objName).transform().position());
    TapScene();
}

void Sleuth::PickAll(const std::string& prefix, int count) {
    for (int number = 1; number <= count; ++number) {
        RunFor(0.3f);
        Pick(prefix + std::to_string(number));
    }
}

void Sleuth::ReturnHome() {
    WaitForScreen(SCREEN::REWARD);
    RunFor(1.6f);
    Screenshot("reward");
    // This tap comes about 1.6 seconds in and must be ignored; the one three seconds later must
    // close the reward.
    TapScene();
    EXPECT_TRUE(ScreenManager::IsScreenOpen(SCREEN::REWARD)) << "too early";
    RunFor(3);
    TapScene();
    WaitForScreen(SCREEN::HOME);
    EXPECT_FALSE(ScreenManager::IsScreenOpen(SCREEN::LOADING));
}

}  // namespace NivraOstrell
