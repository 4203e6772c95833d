#include <gmock/gmock.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace Wobbletons {
namespace {

constexpr float kPatience = 90;

struct Shapes : testing::TestWithParam<engine::Vec2> {
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

// The title's, the map's and the battle's controls and counts lie whole and apart on every phone and tablet held
// sideways.
TEST_P(Shapes, ShowTheBattlesControlsWholeAndApart) {
    rig.Launch("lanedefence");
    rig.RunUntilScene("SagaMap", kPatience);
    rig.Step();
    rig::ExpectWholeAndApart(rig, {"IntroMuffins/Picture1", "IntroMuffins/Picture2", "IntroMuffins/Picture3",
                                   "IntroMuffins/Words", "SkipButton"});
    rig.RunUntilShown("MapHint", kPatience);
    rig::ExpectWholeAndApart(rig, {"MapTitle", "SoundButton", "TeamButton", "MapHint"});
    rig.Tap("TeamButton");
    rig.RunUntilShown("TeamHint", kPatience);
    for (const char* card : {"CardTamsel", "CardOrlaine", "CardPimsy"}) rig.Tap(card);
    rig::ExpectWholeAndApart(rig, {"GameTitle", "TeamHint", "CardTamsel", "CardOrlaine", "CardPimsy", "Slot1", "Slot2",
                                   "Slot3", "HeroInfo", "PlayButton"});
    rig.Tap("PlayButton");
    rig.RunUntilShown("MapHint");
    rig.RunUntil([&] { return rig.Find<LevelMarker>("LevelMarker - 1").isEnabled(); }, kPatience);
    rig.Hold("LevelMarker - 1", 0.1f);
    rig.RunUntilScene("Game", kPatience);
    rig.RunUntilShown("PauseButton");
    // The team bar holds its portraits, which its layout keeps apart.
    rig::ExpectWholeAndApart(
        rig, {"ScoreValue", "LevelText", "Health", "Team", "HeroLabel", "SpecialButton", "PauseButton", "SwipeHint"});
}

INSTANTIATE_TEST_SUITE_P(Sideways, Shapes, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace Wobbletons
