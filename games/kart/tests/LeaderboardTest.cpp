/*
 * Tests the leaderboard's client and the developer's panel built on it against a server on the
 * loopback address. The base fixture stores the signing key and the server addresses as settings;
 * GetUserInfo then decides from the host's profile which address GetBackendUrl gives, so tests
 * that need the live one call it first. Requests are routines that Run starts and steps, after
 * which a test reads the callback's results, the requests that the server saw and the log. The log
 * matters as much as the answers: names, ids, signatures and picture addresses must not reach it.
 * The panel's fixture adds a scene and a third address, and works through button clicks instead of
 * Run.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/save/DBDataManager.h"
#include "games/kart/race/save/LeaderBoardStatic.h"
#include "platform/assets/ContentMemory.h"
#include "platform/core/Application.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PngClaiming.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"
#include "testing/server/LoopbackServer.h"

namespace Zipwick {
namespace {

using engine::StoredSettings;
using ::testing::ElementsAre;

// The tests append this same key to the encoded body to work out the hash they expect.
constexpr std::string_view kKey = "0123456789abcdef";

class Leaderboard : public ::testing::Test {
protected:
    // The stage and production addresses differ only in their path on one server, so the path of a
    // request tells which of the two was in use.
    Leaderboard() {
        Pavo::UseProfile(Zipwick::PavoProfile());
        StoredSettings::SetString(DBDataManager::kSigningKeySetting, kKey);
        StoredSettings::SetString(DBDataManager::kStageUrlSetting, server.Url("/stage"));
        StoredSettings::SetString(DBDataManager::kProductionUrlSetting, server.Url("/live"));
        owner = engine::SceneObject::Create("Owner");
    }
    // Gives the routine one second of engine time, within which its callback is expected. The
    // callbacks are Unowned and capture a test's locals by reference, so a routine must be done
    // with them before those locals go out of scope.
    void Run(engine::Routine routine) {
        engine::StartRoutine(*owner, std::move(routine));
        test.RunFor(1);
    }
    // Reads the latest request, so call it only after one has arrived and before another can
    // follow it.
    std::string Decoded(const std::string& field) const {
        return Pavo::Common::DecodeFromBase64(server.requests().back().fields.at(field));
    }

    // Declared first, so the engine is built before the server and the owner and destroyed after
    // them.
    rig::TestEngine test;
    rig::LoopbackServer server;
    engine::Ref<engine::SceneObject> owner;
    // The id goes into the board's address, as in leaderboard3.json; the trackId only has to come
    // back unchanged in the callback.
    DataTrack track = [] {
        DataTrack t;
        t.id = 3;
        t.trackId = "oval";
        return t;
    }();
};

// An empty profile yields a made-up player and the test server; a real one yields the host's id
// and the production server. The choice follows the latest call of GetUserInfo.
TEST_F(Leaderboard, MakesUpAPlayerWithNoHostProfileAndUsesTheTestServer) {
    const VelmoraUserProfileInfo mock = DBDataManager::GetUserInfo(HostProfile{});
    EXPECT_TRUE(mock.isMock);
    // The save id is a fixed word, not the numbered id.
    EXPECT_EQ(mock.GetSaveId(), "MockUser");
    ASSERT_EQ(mock.id.size(), 36u);
    EXPECT_TRUE(mock.id.starts_with("00000000-0000-0000-0000-000000"));
    // The fixed part is 30 characters long, so six digits remain of the 36. The range from 100000
    // to 999999 keeps the number at exactly six digits, and the name ends in the same six.
    const int number = std::stoi(mock.id.substr(30));
    EXPECT_GE(number, 100000);
    EXPECT_LE(number, 999999);
    EXPECT_EQ(mock.name, "Korvane" + mock.id.substr(30));
    EXPECT_EQ(DBDataManager::GetBackendUrl(), server.Url("/stage"));

    const VelmoraUserProfileInfo child = DBDataManager::GetUserInfo({"child-7", "Ada", "https://pictures/ada.png"});
    EXPECT_FALSE(child.isMock);
    EXPECT_EQ(child.GetSaveId(), "child-7");
    EXPECT_EQ(DBDataManager::GetBackendUrl(), server.Url("/live"));
    // Neither the id nor the name of a real child may appear in the log.
    EXPECT_FALSE(test.log.Has("child-7"));
    EXPECT_FALSE(test.log.Has("Ada"));
}

// The servers' addresses are settings of the host, of any length: the line that names the one in use quotes its
// beginning.
TEST_F(Leaderboard, NamesALongServerAddressByItsBeginning) {
    const struct {
        std::string_view setting;
        HostProfile host;
        const char* line;
    } cases[] = {
        {DBDataManager::kProductionUrlSetting, {"child-7", "Ada", ""}, "Using production server: "},
        {DBDataManager::kStageUrlSetting, {}, "Using test server: "},
    };
    // Long enough that any line quoting the whole address would break the limit of 1000 characters
    // below.
    const std::string url = "https://scores/" + std::string(900'000, 'u');
    for (const auto& [setting, host, line] : cases) {
        StoredSettings::SetString(setting, url);
        // Marks where this case's lines begin, so that only those written by the call below are
        // measured.
        const std::size_t before = test.log.entries.size();
        DBDataManager::GetUserInfo(host);
        EXPECT_EQ(DBDataManager::GetBackendUrl(), url);
        EXPECT_TRUE(test.log.Has(line + url.substr(0, 50))) << line;
        for (std::size_t entry = before; entry < test.log.entries.size(); ++entry) {
            const std::string& text = test.log.entries[entry].text;
            EXPECT_LT(text.size(), 1000u) << text.substr(0, 1000);
        }
    }
}

TEST_F(Leaderboard, PostsASignedScoreAndLogsNothingOfIt) {
    // Selects the production address, which is why the score is served and expected under /live.
    DBDataManager::GetUserInfo({"child-7", "Ada", ""});
    std::vector<std::pair<bool, int>> answers;
    server.Serve("/live/api/scores/putScoreHash", "ok");
    Run(DBDataManager::PostHighScore(DBDataManager::GetBackendUrl(), "child-7", 3, 5, 61230, 12,
                                     engine::Callback<bool, int>::Unowned(
                                         [&](bool success, int trackId) { answers.emplace_back(success, trackId); })));
    EXPECT_THAT(answers, ElementsAre(std::pair(true, 3)));
    const rig::ServedRequest post = server.requests().back();
    EXPECT_EQ(post.method, "POST");
    // The text is compared exactly, so the order of the keys counts, and the numbers travel as
    // strings.
    EXPECT_EQ(Decoded("d"), R"({"userId":"child-7","trackId":"3","characterId":"5","score":"61230","tokens":"12"})");
    // The hash covers the encoded text as sent, not the JSON inside it, with the key appended. An
    // MD5 hash in hexadecimal has 32 characters.
    EXPECT_EQ(post.fields.at("h"), Pavo::Common::Md5Hash(post.fields.at("d") + std::string(kKey)));
    EXPECT_EQ(post.fields.at("h").size(), 32u);
    for (const std::string& secret : {post.fields.at("d"), post.fields.at("h"), std::string("child-7")}) {
        EXPECT_FALSE(test.log.Has(secret)) << secret;
    }

    // A server error must still be answered, with false and the same track. Were no answer to
    // come, the first pair, (true, 3), would still be last and the check below would fail.
    server.Break("/putScoreHash", rig::Fault::ServerError);
    Run(DBDataManager::PostHighScore(DBDataManager::GetBackendUrl(), "child-7", 3, 5, 61230, 12,
                                     engine::Callback<bool, int>::Unowned(
                                         [&](bool success, int trackId) { answers.emplace_back(success, trackId); })));
    EXPECT_EQ(answers.back(), std::pair(false, 3));
}

TEST_F(Leaderboard, SendsNothingWithoutItsKeyOrAddress) {
    const std::size_t before = server.requests().size();
    std::vector<bool> answers;
    // Shared by both score posts; the user update takes no callback, so three posts give two
    // answers.
    const auto heard = engine::Callback<bool, int>::Unowned([&](bool success, int) { answers.push_back(success); });
    StoredSettings::Delete(DBDataManager::kSigningKeySetting);
    DBDataManager::GetUserInfo(HostProfile{});
    // Counted after GetUserInfo, so that the check of levels covers only what the posts write. It
    // is signed because std::views::drop counts in the range's signed difference type.
    const auto posted = static_cast<std::ptrdiff_t>(test.log.entries.size());
    Run(DBDataManager::PostHighScore(DBDataManager::GetBackendUrl(), "u", 1, 1, 10, 0, heard));
    Run(DBDataManager::PostUserUpdate(DBDataManager::GetBackendUrl(), "u", "n", "a"));
    // With the key back in place, the empty address alone must stop the next post.
    StoredSettings::SetString(DBDataManager::kSigningKeySetting, kKey);
    Run(DBDataManager::PostHighScore("", "u", 1, 1, 10, 0, heard));
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(server.requests().size(), before);
    // A host that gives no leaderboard is an ordinary one: it is noted once, and never as a warning.
    EXPECT_EQ(test.log.Count("The leaderboard is not set up"), 1);
    for (const engine::LogEntry& entry : std::views::drop(test.log.entries, posted))
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
}

// There are two ways to get no scores. A reply that parses but holds no usable board calls back
// with an empty optional; a failed status or a reply that is not JSON logs an error and does not
// call back.
TEST_F(Leaderboard, PassesOnlyABoardWhoseListsHoldItsSize) {
    // The size is what the board claims and the entries are what each list holds. Size 2 with five
    // entries passes, since the lists may be longer; size 3 with two does not.
    const auto board = [](int size, int entries) {
        engine::Json names = engine::Json::Array(), numbers = engine::Json::Array();
        for (int i = 0; i < entries; ++i) {
            names.Add("n" + std::to_string(i));
            numbers.Add(i);
        }
        return engine::Json{{"updated", "today"}, {"size", size},          {"ids", names},      {"names", names},
                            {"avatars", names},   {"characters", numbers}, {"scores", numbers}, {"tokens", numbers}}
            .Dump();
    };
    const struct {
        std::string reply;
        int status;
        bool called, scores;
    } cases[] = {
        {board(2, 2), 200, true, true},  {board(2, 5), 200, true, true}, {board(3, 2), 200, true, false},
        {board(0, 0), 200, true, false}, {"{}", 200, true, false},       {board(2, 2), 404, false, false},
        {"not json", 200, false, false},
    };
    for (const auto& [reply, status, called, scores] : cases) {
        test.log.AllowError("There was an error getting the high score");
        // The address passed below ends in "leaderboard"; the track's id, 3, and ".json" complete
        // it to this path.
        server.Serve("/live/json/leaderboard3.json", reply, status);
        int calls = 0;
        bool gotScores = false;
        Run(DBDataManager::GetScores(server.Url("/live/json/leaderboard"), track,
                                     engine::Callback<DataTrack, std::optional<DataScores>>::Unowned(
                                         [&](DataTrack t, std::optional<DataScores> s) {
                                             EXPECT_EQ(t.trackId, "oval");
                                             ++calls;
                                             gotScores = s.has_value();
                                         })));
        EXPECT_EQ(calls, called ? 1 : 0) << reply << " " << status;
        EXPECT_EQ(gotScores, scores) << reply << " " << status;
    }
    // "n1" is a player's name in the boards with two or more entries, so no reply may have been
    // logged.
    EXPECT_FALSE(test.log.Has("n1"));
}

// A picture arrives whole or not at all: one cut off after its headers is a failed download, not a damaged picture.
TEST_F(Leaderboard, GivesAnAvatarOnlyWhenItsWholePictureArrives) {
    test.log.AllowError("There was an error getting the avatar");
    const std::vector<std::uint8_t> png = engine::Bitmap(4, 4, {200, 60, 60, 255}).EncodePng();
    const std::string face(png.begin(), png.end());
    const struct {
        std::string body;
        int status;
        std::optional<rig::Fault> fault;
        const char* logged;  ///< Empty when the picture is given.
    } cases[] = {
        {face, 200, std::nullopt, ""},
        {face, 200, rig::Fault::Cut, "the reply did not finish"},
        {face, 404, std::nullopt, "status 404"},
        {"not a picture at all", 200, std::nullopt, "not a picture"},
    };
    for (const auto& [body, status, fault, logged] : cases) {
        // Lifts the fault of the case before; otherwise the case with status 404 would still meet
        // the cut connection.
        server.Heal();
        server.Serve("/faces/a.png", body, status);
        if (fault) server.Break("a.png", *fault);
        // Drops the lines of earlier cases, so that an expected message can only come from this
        // one.
        test.log.entries.clear();
        int calls = 0;
        Run(DBDataManager::LoadImageAvatar(2, server.Url("/faces/a.png"),
                                           engine::Callback<int, engine::Ref<engine::Texture>>::Unowned(
                                               [&](int row, engine::Ref<engine::Texture> picture) {
                                                   EXPECT_EQ(row, 2);
                                                   EXPECT_TRUE(picture);
                                                   ++calls;
                                               })));
        // The first character of an empty string is its terminating zero, so cases without a
        // message expect one call and the others none.
        EXPECT_EQ(calls, *logged ? 0 : 1) << logged;
        if (*logged) EXPECT_TRUE(test.log.Has(std::string("There was an error getting the avatar: ") + logged));
        EXPECT_FALSE(test.log.Has("/faces/")) << "no address is logged";
    }
}

// An avatar is decoded as any downloaded picture is, within the budget of the game's content, and kept no larger than
// a board shows it: a few bytes that claim the largest picture there is take none of the 256 MB that they claim
// where the budget has no room for them.
TEST_F(Leaderboard, DecodesAnAvatarWithinTheContentsBudgetAndKeepsItAtTheSizeABoardShows) {
    // 64 MB; size_t keeps the shift out of int.
    constexpr std::size_t kRoom = std::size_t{64} << 20;
    test.log.AllowError("There was an error getting the avatar");
    // Takes up all but 64 MB of the budget and is held to the end of the test, so that a claim of
    // 256.2 MB must be refused while the two small pictures fit.
    const engine::ContentMemory::Share otherContent =
        engine::ContentMemory::Reserve("other content", engine::Application::Settings().contentMemoryBytes - kRoom);
    // 600 by 300 shrinks to the avatar's side by half of it, keeping its proportions; 40 by 30 is
    // already small enough and must not be enlarged.
    const struct {
        std::vector<std::uint8_t> body;
        int width, height;   ///< As it is handed on.
        const char* logged;  ///< Empty when the picture is handed on.
    } cases[] = {
        {engine::Bitmap(600, 300, {200, 60, 60, 255}).EncodePng(), DBDataManager::kAvatarSide,
         DBDataManager::kAvatarSide / 2, ""},
        {engine::Bitmap(40, 30, {200, 60, 60, 255}).EncodePng(), 40, 30, ""},
        {engine::PngClaiming(engine::Bitmap::kMaxSide, engine::Bitmap::kMaxSide), 0, 0,
         "There was an error getting the avatar: an avatar would take 256.2 MB, and the game's content would pass its "
         "budget"},
    };
    for (const auto& [body, width, height, logged] : cases) {
        server.Serve("/faces/a.png", std::string(body.begin(), body.end()));
        test.log.entries.clear();
        // Fresh for each case, so a refused picture leaves it null instead of showing the one
        // before.
        engine::Ref<engine::Texture> given;
        // Measures the heap over the whole request. The huge claim must be turned down before
        // memory is taken for its pixels, or the growth would pass the 64 MB of room.
        const std::size_t peak = rig::HeapGrowthDuring([&] {
            Run(DBDataManager::LoadImageAvatar(
                1, server.Url("/faces/a.png"),
                engine::Callback<int, engine::Ref<engine::Texture>>::Unowned(
                    [&](int, engine::Ref<engine::Texture> picture) { given = picture; })));
        });
        EXPECT_LT(peak, kRoom) << width;
        // Only the other content's share may remain, after a refusal as well as after a success.
        EXPECT_EQ(engine::ContentMemory::InUse(), otherContent.bytes()) << "the decoder's share is given back";
        if (*logged) {
            EXPECT_FALSE(given);
            EXPECT_TRUE(test.log.Has(logged));
            continue;
        }
        ASSERT_TRUE(given) << width;
        EXPECT_EQ(given->width(), width);
        EXPECT_EQ(given->height(), height);
    }
}

// A file address must be refused before anything is requested: the server sees nothing, the
// callback stays silent and the log gives the reason.
TEST_F(Leaderboard, FetchesAvatarsFromTheWebOnly) {
    test.log.AllowError("There was an error getting the avatar");
    int calls = 0;
    const auto heard = engine::Callback<int, engine::Ref<engine::Texture>>::Unowned(
        [&](int, engine::Ref<engine::Texture>) { ++calls; });
    const std::size_t before = server.requests().size();
    Run(DBDataManager::LoadImageAvatar(1, "file:///etc/hostname", heard));
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(test.log.Has("not a web address"));
}

/// The developer's panel on a scene of its own, with its lines and fields, speaking to the development server.
class DeveloperPanel : public Leaderboard {
protected:
    // Runs after root and panel are initialised, and before a test steps the engine. The fields
    // and buttons must be wired by then, since the panel fills some of them at its start.
    DeveloperPanel() {
        StoredSettings::SetString(LeaderBoardStatic::kDevelopmentUrlSetting, server.Url("/dev"));
        for (int line = 1; line <= LeaderBoardStatic::kLines; ++line) {
            // Each line of the board is four texts, named by kind and number, such as "Score10";
            // the tests find them by these names.
            for (const char* kind : {"Line", "Chara", "Score", "Tokens"}) {
                root.AddChild(kind + std::to_string(line)).AddComponent<engine::Text>();
            }
        }
        const auto field = [&](const char* name) -> engine::InputField& {
            return root.AddChild(name).AddComponent<engine::InputField>();
        };
        panel.FieldUserId = field("FieldUserId");
        panel.FieldUserIdScore = field("FieldUserIdScore");
        panel.FieldUserName = field("FieldUserName");
        panel.FieldUserAvatar = field("FieldUserAvatar");
        panel.FieldTrackId = field("FieldTrackId");
        panel.FieldCharacterId = field("FieldCharacterId");
        panel.FieldRaceTime = field("FieldRaceTime");
        panel.FieldRaceTokens = field("FieldRaceTokens");
        panel.FieldServerUrl = field("FieldServerUrl");
        panel.FieldServerTrack = field("FieldServerTrack");
        panel.GetTrack = root.AddChild("GetTrack").AddComponent<engine::Button>();
        panel.SubmitScore = root.AddChild("SubmitScore").AddComponent<engine::Button>();
        panel.SubmitUser = root.AddChild("SubmitUser").AddComponent<engine::Button>();
    }
    /// A board of `size` players named `prefix` and a number, without pictures.
    static std::string Board(int size, const std::string& prefix) {
        engine::Json ids = engine::Json::Array(), names = engine::Json::Array(), avatars = engine::Json::Array(),
                     numbers = engine::Json::Array();
        for (int i = 1; i <= size; ++i) {
            ids.Add("id-" + prefix + std::to_string(i));
            names.Add(prefix + std::to_string(i));
            avatars.Add("");
            numbers.Add(60000 + i);
        }
        return engine::Json{{"updated", "now"},   {"size", size},          {"ids", ids},        {"names", names},
                            {"avatars", avatars}, {"characters", numbers}, {"scores", numbers}, {"tokens", numbers}}
            .Dump();
    }
    // The object must exist and carry a Text, as those made in the constructor do.
    static std::string Line(const std::string& name) {
        return engine::SceneObject::Find(name)->GetComponent<engine::Text>()->text;
    }

    // Must stay above panel: members are initialised in the order of their declaration, and panel
    // is added to root.
    engine::SceneObject& root = engine::SceneObject::Create("LeaderboardPanel");
    LeaderBoardStatic& panel = root.AddComponent<LeaderBoardStatic>();
};

// At the start it shows board 15: ten lines of it, and its tenth player in the user's fields. A board of seven fills
// seven lines and leaves the fields as they were.
TEST_F(DeveloperPanel, ShowsTenLinesOfABoardAndItsTenthPlayer) {
    // Both boards are served before the first step, because the panel asks for board 15 as soon as
    // it starts.
    server.Serve("/dev/json/leaderboard15.json", Board(15, "P"));
    server.Serve("/dev/json/leaderboard7.json", Board(7, "Q"));
    test.RunFor(1);
    EXPECT_EQ(panel.FieldServerUrl->text(), server.Url("/dev"));
    EXPECT_EQ(panel.FieldServerTrack->text(), "15");
    EXPECT_EQ(panel.FieldTrackId->text(), "1");
    EXPECT_EQ(Line("Line1"), "1. P1");
    EXPECT_EQ(Line("Chara1"), "CharId: 60001");
    EXPECT_EQ(Line("Score10"), "T(ms): 60010");
    EXPECT_EQ(Line("Tokens10"), "Coins: 60010");
    EXPECT_EQ(panel.FieldUserId->text(), "id-P10");
    EXPECT_EQ(panel.FieldUserIdScore->text(), "id-P10");
    EXPECT_EQ(panel.FieldUserName->text(), "P10");
    EXPECT_FALSE(test.log.Has("P10")) << "no child's name goes to the log";

    panel.FieldServerTrack->SetText("7");
    // Raising the event stands in for a click; the panel then reads the track number typed above.
    panel.GetTrack->onClick.Raise();
    test.RunFor(1);
    EXPECT_EQ(Line("Line7"), "7. Q7");
    // The eighth line still shows the first board, because lines beyond a shorter board are not
    // cleared. Nor has that board a tenth player to replace the one in the user's fields.
    EXPECT_EQ(Line("Line8"), "8. P8");
    EXPECT_EQ(panel.FieldUserId->text(), "id-P10");
}

// The typed score goes signed, every value as text, and the track's board is asked for after it; the typed user
// goes as well.
TEST_F(DeveloperPanel, PostsTheTypedScoreAndUser) {
    server.Serve("/dev/json/leaderboard15.json", Board(3, "P"));
    server.Serve("/dev/api/scores/putScoreHash", "ok");
    server.Serve("/dev/api/scores/putUserHash", "ok");
    // The board asked for after a post comes from this address, not from a JSON file like the one
    // shown at the start.
    server.Serve("/dev/api/scores/3", Board(2, "R"));
    test.RunFor(1);
    // The fields are typed after the first second has run, since the start itself writes to some
    // of them, such as the track's id.
    panel.FieldUserIdScore->SetText("child-7");
    panel.FieldTrackId->SetText("3");
    panel.FieldCharacterId->SetText("5");
    panel.FieldRaceTime->SetText("61230");
    panel.FieldRaceTokens->SetText("12");
    panel.SubmitScore->onClick.Raise();
    test.RunFor(1);
    const auto posted = [&](const std::string& path) {
        // Works on one copy of the list, so that the iterator found and the end it is compared
        // with belong to the same container.
        const auto requests = server.requests();
        return std::ranges::find(requests, path, &rig::ServedRequest::path) != requests.end();
    };
    // Stops the test if the post is missing, since the iterator found below is dereferenced.
    ASSERT_TRUE(posted("/dev/api/scores/putScoreHash"));
    // Kept in a local because score points into it.
    const auto requests = server.requests();
    const auto score = std::ranges::find(requests, "/dev/api/scores/putScoreHash", &rig::ServedRequest::path);
    EXPECT_EQ(Pavo::Common::DecodeFromBase64(score->fields.at("d")),
              R"({"userId":"child-7","trackId":"3","characterId":"5","score":"61230","tokens":"12"})");
    EXPECT_EQ(score->fields.at("h"), Pavo::Common::Md5Hash(score->fields.at("d") + std::string(kKey)));
    EXPECT_TRUE(posted("/dev/api/scores/3"));
    // "R1" can only come from the board fetched after the post; the one shown at the start has
    // "P1" here.
    EXPECT_EQ(Line("Line1"), "1. R1");

    // The user's form has its own id field, apart from the one typed for the score.
    panel.FieldUserId->SetText("child-7");
    panel.FieldUserName->SetText("Ada");
    panel.FieldUserAvatar->SetText("");
    panel.SubmitUser->onClick.Raise();
    test.RunFor(1);
    // Decoded looks at the last request, so this also shows that the panel sends nothing after the
    // user. The empty avatar is sent as an empty string, not left out.
    EXPECT_EQ(Decoded("d"), R"({"id":"child-7","name":"Ada","avatar":""})");
}

}  // namespace
}  // namespace Zipwick
