#include <gmock/gmock.h>

#include "games/kart/Register.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/scene/SceneObject.h"
#include "testing/rig/Rig.h"

namespace Zipwick {
namespace {

using testing::Contains;

constexpr float kAtRest = 1;  ///< Seconds for a screen to come in.

/// The first object of that name below `root`.
engine::Ref<engine::SceneObject> Below(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        engine::SceneObject& object = child->object();
        if (object.name() == name) return object;
        if (const auto found = Below(object, name)) return found;
    }
    return nullptr;
}

/// Drives the child's kart by the steering buttons only: the inner one is held while a bend pushes outwards.
void DriveToTheFinish(rig::Rig& rig) {
    bool holding = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        const auto race = RailsGame::instance();
        if (!race || race->RaceOver()) break;
        const auto player = race->Player();
        const bool bend = race->RaceStarted() && player && player->SignedCurvePushSpeed() != 0;
        if (bend != holding) {
            bend ? rig.Press(player->SignedCurvePushSpeed() > 0 ? "mcUIStickDirectionalL" : "mcUIStickDirectionalR")
                 : rig.Release();
            holding = bend;
        }
        rig.Step(1);
    }
    if (holding) rig.Release();
}

class KartPlay : public testing::Test {
protected:
    /// From the first screen to the start of a free race on the only track.
    void ToTheRace() {
        ToTheTracks();
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilShown("mcGuiBtnPause", 30);
    }

    void ToTheTracks() {
        rig.Launch("kart");
        rig.RunUntilShown("mcGuiBtnPlay");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-menu");
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiBtnRace");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-modes");
        rig.Tap("mcGuiBtnRace");
        rig.RunUntilShown("mcGuiBtnNormal");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-difficulty");
        rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
        rig.RunUntilShown("mcWhatsNew");  // on the first visit only
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-news");
        rig.Tap("mcWhatsNew");
        rig.RunUntilHidden("mcWhatsNew");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-tracks");
    }

    rig::Rig rig{Register};
};

TEST_F(KartPlay, RacesThreeLapsAgainstTheComputersAndKeepsTheCoins) {
    ToTheRace();
    rig.Screenshot("kart-grid");
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    rig.RunFor(2);
    rig.Screenshot("kart-race");
    ASSERT_EQ(RailsGame::instance()->Vehicles().size(), 6u);

    DriveToTheFinish(rig);
    ASSERT_TRUE(RailsGame::instance()->RaceOver());
    rig.RunFor(1);
    rig.Screenshot("kart-outro");
    EXPECT_EQ(engine::SceneObject::Find("OutroCutscene")->transform().ChildCount(), 7);  // cutscene, "Car", 5 copies
    // Every racer of the sample can race from the start: the first race earns the trophy of all racers.
    rig.RunUntilShown("mcGuiAchievements", 30);
    rig.RunFor(GuiPopupTrophy::kTouchAfterMs / 1000);
    rig.Screenshot("kart-trophy");
    rig.Tap("mcGuiAchievements");
    rig.RunUntilShown("mcGuiBtnNext", 30);
    EXPECT_EQ(SaveManager::instance()->GetTrophy(static_cast<int>(TrophyManager::Trophy::AllRacers)), 1);
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-results");
    EXPECT_THAT(rig.host.events, Contains("ZPW_Mode_SingleRace"));
    EXPECT_THAT(rig.host.events, Contains("ZPW_Track_Oval"));

    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnMainmenu");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-options");
    rig.Tap("mcGuiBtnMainmenu");
    rig.RunUntilShown("mcGuiBtnRace", 30);
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnPlay");

    const int won = GuiEndLevel::Results().coins;
    EXPECT_GT(won, 0);  // coins lie across the road on both straights
    const SaveObject& saved = SaveManager::instance()->data();
    EXPECT_EQ(saved.dataVersion, SaveManager::DATA_VERSION);
    EXPECT_EQ(saved.coins, SaveManager::kStartingCoins + won);
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(SaveManager::instance()->Coins(), SaveManager::kStartingCoins + won);
}

TEST_F(KartPlay, StartsAgainFromTheSettings) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnSettings");
    rig.RunFor(kAtRest);
    SaveManager::instance()->SetCoins(99);
    rig.Tap("mcGuiBtnSettings");
    rig.RunUntilShown("mcGuiButtonReset");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-settings");
    rig.Tap("mcGuiButtonReset");
    rig.RunUntilShown("mcGuiBtnYes");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(SaveManager::instance()->Coins(), SaveManager::kStartingCoins);
}

TEST_F(KartPlay, PausesAndGoesOnByTouch) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); });
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnResume");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-pause");
    const float at = RailsGame::instance()->Player()->Distance();
    rig.RunFor(1);
    EXPECT_EQ(RailsGame::instance()->Player()->Distance(), at);
    rig.Tap("mcGuiButtonHelp");
    rig.RunUntilShown("mcGuiBtnScrollR");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(0.5f);
    rig.Screenshot("kart-help");
    EXPECT_EQ(rig.TextOf("mcGuiTextInfo"), "Hold the right button to steer right.");
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilHidden("mcGuiBtnScrollR");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnResume");
    rig.RunFor(1);
    EXPECT_FALSE(RailsGame::instance()->Paused());
    EXPECT_NE(RailsGame::instance()->Player()->Distance(), at);
}

TEST_F(KartPlay, GoesBackToTheMenuWhenATracksBundleCannotBeFetched) {
    rig.log.AllowError("zpw_gameplay_track_oval_scene");
    rig.server.Break("zpw_gameplay_track_oval_scene", rig::Fault::NotFound);
    ToTheTracks();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnPlay", 60);
    EXPECT_TRUE(rig.log.Has("The bundle \"zpw_gameplay_track_oval_scene\" could not be loaded"));
    EXPECT_FALSE(engine::SceneObject::Find("Waypoints"));
}

}  // namespace
}  // namespace Zipwick
