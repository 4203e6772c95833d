#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/ui/ToggleDriveControls.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tween/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class DriveControls : public testing::Test, public rig::TestEngine {
protected:
    DriveControls() : TestEngine({RegisterTween, Register}) {}

    /// The four groups side by side, and the controls over them, started with the stored layout.
    void Open(int joystickNum) {
        progress = SceneObject::Create("Game Manager").AddComponent<PlayerProgress>();
        // Set before the controls exist, since they open on the layout found here.
        progress->data.cookies.joystickNum = joystickNum;
        toggle = SceneObject::Create("Drive Controls").AddComponent<ToggleDriveControls>();
        // The order fixes each group's x at 100 times its index: joysticks, at index 1, stands at
        // 100, which a test reads back after the move.
        Ref<SceneObject>* const groups[] = {&toggle->singleJoystick, &toggle->joysticks, &toggle->driveButtons,
                                            &toggle->joystickAndDirButtons};
        for (int i = 0; i < 4; ++i) {
            SceneObject& group = SceneObject::Create(fmt::format("Group{}", i));
            group.transform().SetPosition({100.f * i, 80, 0});
            *groups[i] = group;
        }
        Step();
        // Heights are compared exactly, so the groups need time to finish moving before a test
        // looks at them.
        RunFor(0.6f);
    }
    float Y(const Ref<SceneObject>& group) const { return group->transform().position().y; }
    // Parses the saved text instead of reading progress, so it proves that the layout was written
    // out and not just changed in memory.
    int Stored() const {
        return FromJson<SaveData>(Json::Parse(StoredSettings::GetString(PlayerProgress::kDefaultKey)))
            .cookies.joystickNum;
    }

    Ref<PlayerProgress> progress;
    Ref<ToggleDriveControls> toggle;
};

TEST_F(DriveControls, OpensOnTheStoredLayoutWithTheOthersBelowTheScreen) {
    const struct {
        int joystickNum;
        float single, combo;
    } cases[] = {{1, 80, -500}, {0, -500, 80}};
    for (auto [joystickNum, single, combo] : cases) {
        Open(joystickNum);
        EXPECT_EQ(Y(toggle->singleJoystick), single) << joystickNum;
        EXPECT_EQ(Y(toggle->joystickAndDirButtons), combo) << joystickNum;
        EXPECT_EQ(Y(toggle->joysticks), -500);
        EXPECT_EQ(Y(toggle->driveButtons), -500);
        EXPECT_EQ(toggle->joysticks->transform().position().x, 100) << "only the height changes";
        EXPECT_EQ(Stored(), joystickNum);
        // Open() makes a new manager and new controls for each case, so those of the last case are
        // cleared first.
        CleanUp();
    }
}

TEST_F(DriveControls, IgnoresLayoutsThatAreNotOfferedAndTogglesWithinTheAllowedOnes) {
    Open(0);
    for (const int unknown : {2, 3, -1}) {
        toggle->SetMode(unknown);
        EXPECT_EQ(toggle->currentMode, 0);
    }
    RunFor(0.6f);
    EXPECT_EQ(Y(toggle->joystickAndDirButtons), 80);

    toggle->Toggle();  // with four allowed, 0 steps to 1
    toggle->Toggle();  // and 1 to 2, which is not offered
    RunFor(0.6f);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(Y(toggle->singleJoystick), 80);
    EXPECT_EQ(log.Count("currentMode: 2"), 1);

    // With two allowed the step wraps round: 1 goes to 0 and then 0 to 1, so neither toggle
    // reaches 2.
    toggle->numberOfControlsAllowed = 2;
    toggle->Toggle();
    EXPECT_EQ(Stored(), 0);
    toggle->Toggle();
    EXPECT_EQ(Stored(), 1);
}

}  // namespace
}  // namespace QBTrundleLine
