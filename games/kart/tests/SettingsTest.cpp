/*
 * Runs the game's settings against a loopback server and checks what reaches the save and what is
 * posted. The fixture stores the server address and signing key and serves the boards, then Start
 * creates the settings and a save on top of them. Requests finish only as frames run, so the tests
 * call RunFor before they look at results. Saved state is checked both in memory and by loading
 * the file again.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/tests/KartConfig.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"
#include "testing/server/LoopbackServer.h"

namespace Zipwick {
namespace {

using engine::StoredSettings;
using ::testing::Contains;
using ::testing::Not;

// Members are destroyed in reverse order: the save and the settings reference go first, and the
// engine, declared first, outlives them all.
class KartSettings : public ::testing::Test {
protected:
    KartSettings() {
        Pavo::UseProfile(Zipwick::PavoProfile());
        StoredSettings::SetString(DBDataManager::kSigningKeySetting, "0123456789abcdef");
        StoredSettings::SetString(DBDataManager::kProductionUrlSetting, server.Url("/live"));
        // Only boards 11 and 13 are served, for the two available tracks.
        for (const char* board : {"/live/json/leaderboard11.json", "/live/json/leaderboard13.json"}) {
            server.Serve(board, R"({"updated": "now", "size": 1, "ids": ["x"], "names": ["X"], "avatars": ["a"],
                                    "characters": [1], "scores": [50000], "tokens": [3]})");
        }
        server.Serve("/live/api/scores/putScoreHash", "ok");
        server.Serve("/live/api/scores/putUserHash", "ok");
    }
    Settings& Start() {
        Settings& made = Settings::Create(kart.config, kart.ai, {"child-7", "Ada", "https://pictures/ada.png"});
        settings = made;
        // The save needs the live settings, and Settings::data() throws when there are none, so
        // this must follow Create.
        save.emplace(Settings::data(), made.profile.GetSaveId());
        return made;
    }
    // Counts from the start of the test, because the server's list of paths is never cleared here.
    int Posts() const { return static_cast<int>(std::ranges::count(server.paths(), "/live/api/scores/putScoreHash")); }

    rig::TestEngine test;
    rig::LoopbackServer server;
    testing::KartConfig kart;
    engine::Ref<Settings> settings;
    std::optional<SaveManager> save;
};

TEST_F(KartSettings, FetchesTheBoardOfEachAvailableTrackIntoTheSave) {
    test.log.AllowError("There was an error getting the avatar");
    Start();
    test.RunFor(1);
    // "later" is coming soon: no board for it.
    EXPECT_THAT(server.paths(), Contains("/live/json/leaderboard11.json"));
    EXPECT_THAT(server.paths(), Not(Contains("/live/json/leaderboard12.json")));
    EXPECT_THAT(server.paths(), Contains("/live/api/scores/putUserHash"));
    EXPECT_EQ(settings->leaderboards.size(), 2u);
    ASSERT_TRUE(save->GetCachedHighscore("hill"));
    EXPECT_EQ(save->GetCachedHighscore("hill")->scores.front(), 50000);
    // Loading the file anew shows that the board was written out, not just held by the save in
    // memory.
    EXPECT_EQ(SaveManager::Load("child-7_zpw.sav")->oldHighscores[0]->updated, "now");
    EXPECT_EQ(&Settings::data(), &Settings::data());
}

TEST_F(KartSettings, PostsThePendingRecordsAndMarksThemPosted) {
    test.log.AllowError("There was an error getting the avatar");
    Start();
    GhostData run(0.1f);
    run.racerId = "Pip";
    run.lapTimes = {20, 20, 20};
    save->SetGhostData("oval", run);  // pending
    GhostData stranger = run;
    stranger.racerId = "gone";  // a racer that has left the configuration: nothing to send for it
    save->SetGhostData("hill", stranger);
    settings->ProcessPendingHighscores();
    test.RunFor(1);
    // Two records are pending but one is sent: the run on "oval" by Pip. The one on "hill" is
    // skipped and stays unposted.
    EXPECT_EQ(Posts(), 1);
    EXPECT_TRUE(save->GetGhostData("oval")->postedOnline);
    EXPECT_FALSE(save->GetGhostData("hill")->postedOnline);
    EXPECT_TRUE(SaveManager::Load("child-7_zpw.sav")->ghostRecords[0].postedOnline);

    // A post that fails leaves the record pending for the next start.
    server.Break("/putScoreHash", rig::Fault::ServerError);
    // The first post set this flag, so it is cleared by hand to make the record pending again;
    // otherwise the failing server would not be tried.
    save->GetGhostData("oval")->postedOnline = false;
    settings->ProcessPendingHighscores();
    test.RunFor(1);
    EXPECT_FALSE(save->GetGhostData("oval")->postedOnline);
    settings->OnHighscorePost(true, 999);  // no such track: ignored
}

TEST_F(KartSettings, AreMadeOnceAndLastUntilLetGo) {
    test.log.AllowError("There was an error getting the avatar");
    Settings& first = Start();
    // While one instance lives, Create hands it back instead of making another.
    EXPECT_EQ(&Settings::Create(kart.config, kart.ai), &first);
    first.Free();
    // Free takes effect in two steps: the instance can no longer be reached at once, but the
    // object itself lasts until the frame ends, so the reference is checked only after frames have
    // run.
    EXPECT_FALSE(Settings::instance());
    EXPECT_THROW(Settings::data(), engine::AbsentObject);
    test.RunFor(1);
    EXPECT_FALSE(settings);  // gone at the end of the frame in which it was let go
}

// Stays outside the fixture, so no server address or signing key is stored here.
TEST(KartSettingsWithoutALeaderboard, AskForNoBoard) {
    rig::TestEngine test;
    Pavo::UseProfile(Zipwick::PavoProfile());
    testing::KartConfig kart;
    Settings& settings = Settings::Create(kart.config, kart.ai, {"child-7", "Ada", ""});
    test.RunFor(1);  // A request to nowhere would have logged its failure.
    EXPECT_EQ(settings.leaderboards.size(), 2u);
    // Both tracks keep their entry even without a server; the entry just holds no board.
    EXPECT_FALSE(settings.leaderboards.at("oval"));
    settings.Free();
}

}  // namespace
}  // namespace Zipwick
