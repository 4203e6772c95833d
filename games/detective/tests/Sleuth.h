#pragma once

#include <gtest/gtest.h>

#include "games/detective/Register.h"
#include "games/detective/stage/MysteryWorld.h"
#include "games/detective/stage/ViewObject.h"
#include "platform/scene/Scenes.h"
#include "testing/rig/Rig.h"

namespace NivraOstrell {

/// Plays the sample as a child would: by touches, and by turning the phone.
struct Sleuth : testing::Test, rig::Rig {
    explicit Sleuth(rig::RigOptions options = {}) : Rig(Register, options) {}

    /// From the splash screen, through the intro, to a home screen that takes input.
    void GoHome();
    /// From the splash screen to the heroine's first words; then tapped through them to the home screen.
    void OpenIntro();
    void EndIntro();
    /// Starts the mystery of that page, and runs until its first search, through the tutorial if there is one.
    void StartMystery(int page);
    void WaitForSearch();
    void DoTutorial();

    /// By the way of looking that is in force.
    void Turn(float yaw, float pitch = 0);
    void LookAt(engine::Vec3 point);
    ViewObject& Thing(const std::string& objName);
    void Pick(const std::string& objName);
    /// Picks "PREFIX1" up to the count.
    void PickAll(const std::string& prefix, int count);
    void TapScene() { Tap(ScreenPoint(0.8f, 0.4f)); }
    void WaitForScreen(std::string_view name, rig::Line line = rig::Line::current());
    /// Taps through the reward.
    void ReturnHome();

    engine::Transform& camera() { return Find<MysteryWorld>().transform(); }
};

}  // namespace NivraOstrell
