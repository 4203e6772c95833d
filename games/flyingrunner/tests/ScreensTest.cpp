#include <fmt/format.h>

#include "frameworks/qzv/Cloud.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/tests/Pilot.h"
#include "testing/rig/ScreenSizes.h"

namespace Jetvane {
namespace {

using enum Pilot::Aim;
using enum WORLD_STATE;

struct RunnerOnEveryScreen : testing::TestWithParam<engine::Vec2> {
    RunnerOnEveryScreen() : pilot(0, rig::ScreenOf(GetParam())) {}

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("runner-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }

    Pilot pilot;
    rig::Rig& rig = pilot.rig;
};

// From the map to the stars, every screen is reached by touch, and its controls lie whole and apart.
TEST_P(RunnerOnEveryScreen, LaysEachScreenWholeAndApart) {
    Shot("map");
    rig::ExpectWholeAndApart(rig, {"Level0/face", "Level0/Number", "Play", "Hangar"});
    rig.Tap("Hangar");
    rig.RunFor(1);
    Shot("hangar");
    rig::ExpectWholeAndApart(rig, {"Rocket", "Close"});
    rig.Tap("Close");
    rig.RunUntilHidden("ScreenUpgrade");

    pilot.TakeOff();
    rig.Tap("Pause");
    rig.RunFor(1);
    Shot("pause");
    rig::ExpectWholeAndApart(rig, {"Resume", "Quit"});
    rig.Tap("Resume");
    pilot.FlyUntil(Collect, [] { return QZV::Cloud::GetFloat(CLOUD::FLOAT_POWERUP_DURATION) > 0; });
    rig.RunFor(0.6f);
    Shot("powerup");
    rig::ExpectWholeAndApart(rig, {"Energy/tray", "Coins/tray", "distance_tray", "Pause"});

    pilot.FlyUntil(Dodge, ENDGAME);
    rig.RunUntilShown("TitleText");
    rig.RunFor(1);
    Shot("stars");
    rig::ExpectWholeAndApart(rig, {"TitleText", "Socket", "Continue"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RunnerOnEveryScreen, testing::ValuesIn(rig::kLandscapeScreens),
                         rig::SizeName);

}  // namespace
}  // namespace Jetvane
