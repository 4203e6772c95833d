/*
 * Saves and loads recorded sessions as JSON files, and counts the entries of lists in raw JSON
 * text against bounds. SessionFiles takes what it must know from its type: the fields to store, a
 * check of the values and the largest file it accepts. The session test works in one folder from
 * start to end: three good files are written first, and each bad file after them must be moved
 * away so that the count stays at three. Its steps therefore depend on their order.
 */
#include <gmock/gmock.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/saves/ListBounds.h"
#include "frameworks/appshell/saves/SessionFiles.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;

/// As the DJ game records a session.
struct Session {
    // Lists the fields that go into the file. FilePath is not among them: loading sets it to the
    // path the session was read from.
    static void Describe(Type<Session>& type) {
        type.Field("m_levelName", &Session::m_levelName)
            .Field("m_recordDate", &Session::m_recordDate)
            .Field("m_recordTime", &Session::m_recordTime)
            .Field("m_endTimeSeconds", &Session::m_endTimeSeconds);
    }
    // An empty text means the session is acceptable; any other is the reason that goes into the
    // error. Exactly 100 seconds still passes, 101 does not.
    std::string Beyond() const { return m_endTimeSeconds > 100 ? "it lasts too long" : ""; }
    // In bytes of the whole file, not of one field. The error quotes this limit beside the file's
    // own size.
    static constexpr std::size_t kMostBytes = 4096;
    std::string m_levelName, m_recordDate, m_recordTime;
    float m_endTimeSeconds = 0;
    std::string FilePath;
};

using Sessions = SessionFiles<Session>;

TEST(DjSessions, NameTheirFilesSafelyAndReadThemBack) {
    rig::TestEngine test{Register};
    // The name joins level, date and time with underscores and replaces what could form a path. In
    // "../../escape" each ".." and each slash becomes one underscore, four in all, which with the
    // separator makes five before "escape". The slashes of the date and the colon of the time turn
    // into underscores too.
    const struct {
        Session session;
        const char* file;
    } cases[] = {
        {{"Beach", "03/15/2024", "10:30", 12}, "session_Beach_03_15_2024_10_30.json"},
        {{"../../escape", "d", "t", 1}, "session_____escape_d_t.json"},
        {{"a\\b", "d", "t", 1}, "session_a_b_d_t.json"},
    };
    for (auto [session, file] : cases) {
        const std::string path = Sessions::GetPathToSessionFile(session);
        EXPECT_EQ(Files::NameOf(path), file);
        EXPECT_EQ(path, Files::Join(Sessions::GetPathToSessionFolder(), file));
        Sessions::SaveSession(session);
        const std::optional<Session> read = Sessions::LoadSession(path);
        // Ends the test if nothing was read, because the next lines dereference the result.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->FilePath, path);
        EXPECT_EQ(read->m_endTimeSeconds, session.m_endTimeSeconds);
    }
    // The three sessions differ in their names, so none has overwritten another.
    EXPECT_EQ(Sessions::GetSessionRecordingCount(), 3);
    EXPECT_EQ(Sessions::GetSessionFiles().size(), 3u);

    // One that does not parse, one that holds more than a session can, and one larger than any session, which is
    // not read, are refused alike.
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } unusable[] = {
        {"session_x.json", "{", "Failed to parse JSON: "},
        {"session_long.json", R"({"m_levelName": "Beach", "m_endTimeSeconds": 101})",
         "Failed to parse JSON: it lasts too long"},
        {"session_big.json", R"({"m_levelName": ")" + std::string(5000, 'a') + R"("})",
         "Failed to parse JSON: it is 5019 bytes long, more than the 4096 of the largest jam"},
    };
    for (const auto& [name, text, why] : unusable) {
        SCOPED_TRACE(name);
        const std::string broken = Files::Join(Sessions::GetPathToSessionFolder(), name);
        Files::WriteText(broken, text);
        test.log.ExpectError("Failed to parse JSON: ");
        EXPECT_FALSE(Sessions::LoadSession(broken));
        // The reason and the path are both needed: the beginning of the error is the same for all
        // three.
        EXPECT_TRUE(test.log.Has(why) && test.log.Has("(" + broken + ")")) << "the error names it";
        EXPECT_FALSE(Files::Exists(broken)) << "a session that was read and cannot be used is set aside";
        // The file goes to a folder beside the sessions' own and gains a second ending, so a
        // listing of the session folder cannot pick it up. Its text is kept unchanged.
        const std::string kept =
            Files::Join(Sessions::GetPathToSessionFolder() + "_damaged", std::string(name) + ".damaged");
        EXPECT_TRUE(test.log.Has("cannot be used (it cannot be read), and is kept as " + kept));
        EXPECT_EQ(Files::ReadText(kept), text);
        // The gallery neither shows nor counts it again.
        EXPECT_EQ(Sessions::GetSessionRecordingCount(), 3);
        EXPECT_EQ(Sessions::GetSessionFiles().size(), 3u);
    }

    // What is said of one with a long name quotes the beginning of its path, and of where it is kept.
    const std::string longName = "session_" + std::string(200, 'n') + ".json";
    const std::string broken = Files::Join(Sessions::GetPathToSessionFolder(), longName);
    Files::WriteText(broken, "{");
    // Remembers where the log stands, so that the length check below looks only at what this load
    // adds.
    const std::size_t before = test.log.entries.size();
    EXPECT_FALSE(Sessions::LoadSession(broken));
    // The path is cut after 100 characters and closed with an ellipsis; the file name alone is 213
    // long.
    EXPECT_TRUE(test.log.Has("(" + broken.substr(0, 100) + "…)"));
    EXPECT_TRUE(test.log.Has("cannot be used (it cannot be read), and is kept as "));
    EXPECT_EQ(test.log.LineOfAtLeast(400, before), "");

    // A session whose file cannot be written is reported once, as an error.
    Session blocked{"Blocked", "d", "t", 1};
    // A folder standing at the session's own path makes the write fail.
    Files::MakeFolder(Sessions::GetPathToSessionFile(blocked));
    test.log.ExpectError("Failed to write JSON: ");
    Sessions::SaveSession(blocked);
    EXPECT_EQ(test.log.Count("Failed to write JSON: "), 1);
}

// A list is counted by its place, whatever its entries and the texts around it hold, up to the entry that passes.
TEST(ListBounds, CountTheEntriesOfEachListByItsPlace) {
    // A bound gives a place and the most entries allowed there: three entries pass a bound of 2
    // but not one of 3. "a" means the outermost object's list, "o.a" one inside "o", and "s[].v"
    // the list "v" in each entry of "s", counted separately, so two lists of two stay within 2.
    // Commas and brackets inside a string do not count. The text may be cut off or begin with
    // stray closing marks, and a list that is already too long is still found.
    const struct {
        const char* text;
        ListBound bound;
        bool isPassed;
    } cases[] = {
        {R"({"a":[1,2,3]})", {"a", 3}, false},
        {R"({"a":[1,2,3]})", {"a", 2}, true},
        {R"({"a":[ ]})", {"a", 0}, false},
        {R"({"a":[{"b":1,"c":[1]},"x"]})", {"a", 2}, false},
        {R"({"a":["x,]\"[y",2]})", {"a", 2}, false},
        {R"({"a":["x,]\"[y",2]})", {"a", 1}, true},
        {R"({"k":"a","b":[1,2]})", {"a", 1}, false},
        {R"({"k":"a","a":[1,2]})", {"a", 1}, true},
        {R"({"s":[{"v":[1,2]},{"v":[1,2,3]}]})", {"s[].v", 2}, true},
        {R"({"s":[{"v":[1,2]},{"v":[1,2]}]})", {"s[].v", 2}, false},
        {R"({"o":{"a":[1,2]}})", {"a", 1}, false},
        {R"({"o":{"a":[1,2]}})", {"o.a", 1}, true},
        {R"({"a":[[1,2],[3]]})", {"a[]", 1}, true},
        {R"({"a":[1,2)", {"a", 1}, true},
        {R"(]]}},,{"a":[1)", {"a", 0}, true},
    };
    for (const auto& [text, bound, isPassed] : cases) {
        // The single bound is passed as a span of one, and a result names the bound that was
        // passed.
        const std::optional<ListBound> passed = FirstListBeyondItsBound(text, std::span(&bound, 1));
        EXPECT_EQ(passed.has_value(), isPassed) << text << " " << bound.place;
    }
    // A hundred thousand open lists show that deep nesting is got through, where one call per
    // level could exhaust the stack. With no bounds given, nothing can be passed.
    const std::string deep = std::string(100'000, '[') + "1";
    EXPECT_FALSE(FirstListBeyondItsBound(deep, {}));
}

}  // namespace
}  // namespace Quillstep
