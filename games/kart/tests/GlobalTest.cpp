/*
 * Checks the names Global hands out for analytics events, sounds and music. The event names also
 * depend on shared state: Settings, once created, supply the prefix without being passed in.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/tests/KartConfig.h"
#include "testing/rig/Rig.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;

TEST(Global, ReportsTheAppIdTheModeAndTheProperty) {
    rig::Rig test;
    Pavo::UseProfile(Zipwick::PavoProfile());

    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_TRACK, "Oval");  // no settings yet: no id
    test.log.AllowError("There was an error getting the avatar");
    // The prefix comes from these documents, whose ZUVI_ID is "ZPW"; changing it in KartConfig
    // breaks the expected names below.
    Settings& settings = Settings::Create(testing::KartConfig().config, testing::KartConfig().ai, {});
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, "SingleRace");
    EXPECT_THAT(test.host.events, ElementsAre("Track_Oval", "ZPW_Mode_SingleRace"));
    EXPECT_TRUE(test.log.Has("OnAnalyticsEvent: ZPW_Mode_SingleRace"));
    // Settings stay reachable through Global after this scope, so they are released here and not
    // left for a later test.
    settings.Free();
}

TEST(Global, NamesItsSoundsByTheirIds) {
    EXPECT_EQ(Global::CoinSound(3), "SND_COIN_3");
    EXPECT_EQ(Global::IntroCountSound(5), "SND_INTRO_COUNT_5");
    EXPECT_EQ(Global::KartHitSound(2), "SND_KART_HIT_2");
    EXPECT_EQ(Global::UpgradeSound(4), "SND_UPGRADE_4");
    // Track ids are lower case in the configuration and upper case in music ids.
    EXPECT_EQ(Global::TrackMusic("oval"), "MUS_OVAL");
    EXPECT_EQ(Global::TrackMusic("hill", true), "MUS_INTRO_HILL");
    EXPECT_EQ(std::string(Global::SND_PET) + "HOOT" + "_IN", "SND_HOOT_IN");
    EXPECT_EQ(Global::Race().gameMode, RaceMode::Free);
}

// Each of the first three series ends its cup on a music of its own; the others keep what plays.
TEST(Global, GivesEachSeriesItsPodiumMusic) {
    // 3 is the first series without music, 13 lies far beyond it and -1 below the range; each
    // gives an empty name instead of a failure.
    const struct {
        int series;
        std::string_view music;
    } cases[] = {{0, "MUS_QBTL_PODIUM"}, {1, "MUS_DUNES"}, {2, "MUS_GLACIER"}, {3, ""}, {13, ""}, {-1, ""}};
    for (auto [series, music] : cases) EXPECT_EQ(Global::PodiumMusic(series), music) << series;
}

}  // namespace
}  // namespace Zipwick
