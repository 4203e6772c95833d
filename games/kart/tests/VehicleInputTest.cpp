/*
 * Checks how touches, buttons and keys become a kart's controls, and how the computer's and the
 * automatic inputs answer the same questions. Device events are posted to the engine and take
 * effect with the next frame, while the OnPress and OnRelease calls act on the player directly.
 * Turbo presses and the drift delay also depend on the player's own Update, so the order of frames
 * and updates matters in these tests.
 */
#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "platform/input/Input.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

using engine::InputEvent;
using engine::Key;
using Kind = InputEvent::Kind;

class Controls : public ::testing::Test {
protected:
    void Key(Key key, bool down) { engine::Input::Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key}); }
    // The x position grows with the id, so that the fingers never touch the same spot.
    void Finger(int id, bool down) {
        engine::Input::Post({.kind = down ? Kind::FingerDown : Kind::FingerUp, .id = id, .x = 100.0f * id, .y = 50});
    }
    // Posted events reach the controls only through this step, so a test calls it between posting
    // and asking.
    void Frame() { test.Step(); }

    rig::TestEngine test;
    PlayerInput player;
};

TEST_F(Controls, SteersByTheControlPressedFirstAndCancelsOppositeKeys) {
    player.OnPressLeft(false);
    player.OnPressRight(false);
    EXPECT_EQ(player.GetHorizontalInput(), -1);
    player.OnReleaseLeft(false);
    EXPECT_EQ(player.GetHorizontalInput(), 1);
    player.OnReleaseLeft(false);  // nothing held there: nothing changes
    EXPECT_EQ(player.GetHorizontalInput(), 1);
    player.OnReleaseRight(false);
    EXPECT_EQ(player.GetHorizontalInput(), 0);

    // Opposite keys cancel each other, unlike the buttons above, where the first one pressed wins.
    Key(Key::Left, true);
    Key(Key::D, true);
    Frame();
    EXPECT_EQ(player.GetHorizontalInput(), 0);
    // Blocking works when the input is read: with the left way blocked, the D key still held gives
    // 1 at once, without another frame.
    player.BlockedInputs = Inputs::LeftSteer;
    EXPECT_EQ(player.GetHorizontalInput(), 1);
    player.BlockedInputs = Inputs::All;
    EXPECT_EQ(player.GetHorizontalInput(), 0);
    EXPECT_EQ(player.GetDriftInput(), 0);
}

TEST_F(Controls, CountsATurboPressForOneKartUpdate) {
    int heard = 0;
    player.onUserInput = engine::Callback<PlayerInput::UserInput>::Unowned([&](PlayerInput::UserInput input) {
        EXPECT_EQ(input, PlayerInput::UserInput::Turbo);
        ++heard;
    });
    player.BlockedInputs = Inputs::All;  // blocks no turbo
    // The press becomes readable with the next update and is gone with the one after, though the
    // button was never released.
    player.OnPressTurbo();
    player.Update(0.016f);
    EXPECT_TRUE(player.GetTurboInput());
    player.Update(0.016f);
    EXPECT_FALSE(player.GetTurboInput());
    EXPECT_EQ(heard, 1);
    // Pressed and released between two updates, it is not reported at all.
    player.OnPressTurbo();
    player.OnReleaseTurbo();
    player.Update(0.016f);
    EXPECT_FALSE(player.GetTurboInput());
}

TEST_F(Controls, DriftsWhenASecondFingerStays) {
    // A steering way is held first, since the drift takes its direction from it: right gives 1.
    player.OnPressRight(false);
    Finger(1, true);
    Finger(2, true);
    Frame();
    EXPECT_TRUE(player.GetAirTrickInput());  // the newest finger began this frame
    player.Update(0.016f);                   // the drift timer starts
    EXPECT_EQ(player.GetDriftInputDown(), 0);
    EXPECT_EQ(player.GetDriftInput(), 1);
    int updates = 0;
    // Four updates make 0.064 s and the fifth 0.08 s, the first past the delay. The limit of 20
    // only ends the loop if the drift never starts.
    while (player.GetDriftInputDown() == 0 && updates < 20) {
        Frame();
        player.Update(0.016f);
        ++updates;
    }
    EXPECT_EQ(updates, 5);  // 0.075 s of 0.016 s updates
    EXPECT_EQ(player.GetDriftInputDown(), 1);
    // The start of the drift is reported for one update only.
    player.Update(0.016f);
    EXPECT_EQ(player.GetDriftInputDown(), 0);

    // A finger lifted before the delay resets the timer, and no drift starts.
    Finger(2, false);
    Frame();
    Frame();
    PlayerInput other;
    other.OnPressLeft(false);
    // Finger 1 is still down from above, so this one is the second finger again, now for a fresh
    // player.
    Finger(3, true);
    Frame();
    other.Update(0.016f);
    Finger(3, false);
    Frame();
    // Ten updates make 0.16 s, more than twice the delay, so a timer still running would show.
    for (int i = 0; i < 10; ++i) {
        other.Update(0.016f);
        EXPECT_EQ(other.GetDriftInputDown(), 0);
        Frame();
    }
}

TEST(ComputerControls, ReportEachRequestOnce) {
    AIInput ai;
    ai.powerupInput = ai.turboInput = ai.airtrickInput = true;
    ai.horizontalInput = -1;
    EXPECT_TRUE(ai.GetPowerupInput());
    EXPECT_FALSE(ai.GetPowerupInput());
    EXPECT_TRUE(ai.GetTurboInput());
    EXPECT_FALSE(ai.GetTurboInput());
    // Unlike the powerup and the turbo, the air trick is not used up by reading it.
    EXPECT_TRUE(ai.GetAirTrickInput());
    EXPECT_TRUE(ai.GetAirTrickInput());
    EXPECT_EQ(ai.GetHorizontalInput(), -1);
    EXPECT_EQ(ai.GetDriftInputDown(), 0);

    AutoDriveInput autoDrive;
    // Steering is always full and against the offset. Up to and including 0.2 to either side
    // nothing happens; -0.21 already steers right.
    const struct {
        float horizontal, steering;
    } cases[] = {{0.5f, -1}, {0.2f, 0}, {-0.2f, 0}, {-0.21f, 1}, {0, 0}};
    for (auto [horizontal, steering] : cases) {
        autoDrive.SteerToCentre(horizontal);
        EXPECT_EQ(autoDrive.GetHorizontalInput(), steering) << horizontal;
    }
    EXPECT_FALSE(autoDrive.GetTurboInput());
}

}  // namespace
}  // namespace Zipwick
