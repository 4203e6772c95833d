#include <fmt/format.h>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/tests/Play.h"
#include "testing/rig/ScreenSizes.h"

namespace Kz9Tower {
namespace {

using play::ToTheMap;

constexpr float kPatience = 60;

class OnEveryScreen : public testing::TestWithParam<engine::Vec2> {
protected:
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("towerdefence-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }
};

// From the title to a level under way, every screen is reached by touch, and its controls lie whole and apart.
TEST_P(OnEveryScreen, LaysEachScreenWholeAndApart) {
    rig.host.landscape = false;  // Held upright, as the game is played.
    rig.Launch("towerdefence");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    Shot("title");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtGameName", "mcGuiBtnResume", "mcGuiBtnSound", "mcGuiBtnTrophy"});
    rig.Tap("mcGuiBtnTrophy");
    rig.RunUntilShown("mcGuiTrophy1", kPatience);
    rig.RunFor(1);
    Shot("trophies");
    rig::ExpectWholeAndApart(
        rig, {"mcGuiTxtTitle", "mcGuiTrophy1", "mcGuiTrophy2", "mcGuiTrophy3", "mcGuiTrophy4", "mcGuiTrophy5",
              "mcGuiTrophy6", "mcGuiTxtTrophy1off", "mcGuiTxtTrophy6off", "mcGuiBtnBack"});
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    ToTheMap(rig);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    Shot("map");
    rig::ExpectWholeAndApart(
        rig, {"mcGuiBtnBack", "mcGuiTxtTitle", "mcGuiStarIcon", "mcGuiTxtCounter", "mcGuiBtn", "mcGuiBtnTrophy"});
    rig.Tap("mcGuiBtn");
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiBtnSkip");
    rig.RunUntilShown("mcGuiBtnOk", kPatience);
    rig.RunFor(1);
    Shot("tower-card");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtName", "mcGuiTxtDescription", "mcGuiBtnOk"});
    rig.Tap("mcGuiBtnOk");
    rig.RunUntilHidden("mcGuiBtnOk");
    rig.RunFor(1);
    Shot("level");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtSheepCounter", "mcGuiTxtEnergyCounter", "mcGuiTxtWavesCounter",
                                   "mcGuiBtnZoom", "mcGuiBtnPause"});
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    Shot("pause");
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnPlay", "mcGuiBtnTryagain", "mcGuiBtnMainmenu", "mcGuiBtnSound"});
}

INSTANTIATE_TEST_SUITE_P(Upright, OnEveryScreen, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Kz9Tower
