#include <fmt/format.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/tests/Levels.h"
#include "testing/rig/ScreenSizes.h"

namespace Kestro {
namespace {

using namespace Levels;

struct HeroRunnerOnEveryScreen : testing::TestWithParam<engine::Vec2> {
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("herorunner-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }
};

// The map and the boss level's HUD, with its final-blow panel, lie whole and apart on every phone and tablet.
TEST_P(HeroRunnerOnEveryScreen, LaysTheMapAndTheHudWholeAndApart) {
    StoreProgression(2);
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Level2");
    rig.RunFor(1.5f);
    Shot("map");
    rig::ExpectWholeAndApart(rig, {"MapTitle", "Level0", "Level1", "Level2"});
    rig.Tap("LevelSelector/Level2");
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntilShown("HudWindow/BossGauge");
    rig.RunFor(0.3f);
    Shot("hud");
    rig::ExpectWholeAndApart(
        rig, {"BoltsCaption", "BoltsBar", "CanistersCaption", "CanistersBar", "BossGaugeCaption", "BossBar", "Pause"});
    LevelManager::Instance()->Zaptor->ForceDeath();
    rig.RunUntilShown("HudWindow/MeterTap");
    rig.RunFor(0.3f);
    rig::ExpectWholeAndApart(rig, {"MeterCaption", "Meter", "Pause", "BossBar"});
    rig.Exit();
}

INSTANTIATE_TEST_SUITE_P(Landscape, HeroRunnerOnEveryScreen, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace Kestro
