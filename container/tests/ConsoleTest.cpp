/*
 * Works the debug console of a running game by taps, keys and commands, and judges it by the log,
 * the command line and the platform's state. The fixture launches a game with the debug marker in
 * its address. TapAt, Open and Press go through the screen and input, whereas Run sets the command
 * line and executes it directly. Steps within a test build on what earlier ones left, so their
 * order matters. The last test builds its own rig, inside a very deep temporary folder.
 */
#include "container/console/Console.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "container/Debug.h"
#include "container/console/DebugConsole.h"
#include "container/tests/TestGames.h"
#include "platform/input/InputEvent.h"

namespace OrvantContainer {
namespace {

using namespace testing;
using AppPlatform::Platform;
using engine::Key;

/// On a screen of 1280 by 720, where the console is the column from 280 to 1000.
struct ConsoleTest : Test {
    // The order is that of the tabs from left to right, since Open turns the value into a
    // position: kLog is 2, so it taps 90 + 360 = 450 from the column's left edge.
    enum View { kGame, kBundles, kLog };

    ConsoleTest() { rig.Launch(SplashGame(), "?debug_enable"); }

    void TapAt(float fromLeft, float fromTop) {
        // Input counts height from the bottom of the screen, so a tap 90 from the left and 14 from
        // the top lands at (370, 706).
        rig.Tap(engine::Vec2{280 + fromLeft, 720 - fromTop});
        rig.Step();
    }
    void Open(View view) { TapAt(90 + 180.f * float(view), 14); }
    void Press(Key key) {
        // Press and release are sent on either side of a step, so that the console meets the key
        // while it is down.
        rig.module().SendInput({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
        rig.Step();
        rig.module().SendInput({.kind = engine::InputEvent::Kind::KeyUp, .key = key});
        rig.RunFor(0.2f);
    }
    std::string& line() { return Platform::PlatformInstance()->console().commandLine().ConsoleInput; }

    /// What the command logs.
    std::string Run(const std::string& command) {
        // Emptied first, so the answer holds this command's entries alone. No frame runs before
        // they are collected, so anything logged later is not part of it.
        rig.log.entries.clear();
        line() = command;
        Platform::PlatformInstance()->console().commandLine().Execute();
        std::string answer;
        for (const auto& entry : rig.log.entries) answer += entry.text + "\n";
        return answer;
    }

    rig::Rig rig;
};

// Three ways to turn debugging off, told apart by what brings it back: "disable" lasts until a
// restart, "debug_disable_test" for about five seconds, and "off" outlives a restart.
TEST_F(ConsoleTest, TheMarkerLastsUntilItIsTurnedOff) {
    EXPECT_EQ(Platform::GameURL(), rig.server.Url("/demo/"));
    Run("disable");
    EXPECT_FALSE(Platform::IsDebug());
    rig.RestartApp();
    EXPECT_TRUE(Platform::IsDebug());

    Run("debug_disable_test");
    // The two waits enclose the five-second mark: still off at 4.9 seconds, on again by 5.1.
    rig.RunFor(4.9f);
    EXPECT_FALSE(Platform::IsDebug());
    rig.RunFor(0.2f);
    EXPECT_TRUE(Platform::IsDebug());

    Run("off");
    rig.RestartApp();
    EXPECT_FALSE(Platform::IsDebug());
}

// The rows run in order and depend on one another. The first add_url stores the address, so the
// second is refused as a duplicate although it adds a slash; view_urls then shows it as number 1,
// which makes 2 out of range for set_url. Both cache_clear rows fail because the game is still
// running.
TEST_F(ConsoleTest, CommandsAnswerInTheLog) {
    const std::pair<const char*, const char*> cases[] = {
        {"config", "Main Scene name: Main\nCustom Asset Bundle Manager: False"},
        {"cache", "Cache maximum size: 1024 MB\nAsset Bundles in cache:\nAndroid\n -- 0000"},
        {"scenes", "Asset Bundle: main\n -- Scene: Main"},
        {"manifest", " -- Dependency: base HASH: "},
        {"deps main", "Asset Bundle: main\n -- Dependency: base\n -- Dependency: art"},
        {"deps", "Unable to find dependencies for Asset Bundle: \n"},
        {"assets art", " -- Asset: motto.txt"},
        {"assets none", "Unable to load Asset Bundle: none"},
        {"add_url http://other", ""},
        {"add_url http://other/", "Wrong or duplicated URL: http://other/"},
        {"view_urls", "[1] http://other/"},
        {"set_url x", "Wrong argument, must be integer"},
        {"set_url 2", "must be between 0 and 1"},
        {"max_log ", "Wrong console input parameter"},
        {"max_log 1.5", "Wrong parameter, must be integer - 1.5"},
        {"cache_clear", "Error occured while clearing the cache"},
        {"cache_clear_bundle ..", "Error occured while clearing cache for bundle .."},
        {" config", "Wrong console input command"},
        {"foo bar", "Console command is not recognized: foo\n"},
    };
    for (const auto& [command, answer] : cases) EXPECT_THAT(Run(command), HasSubstr(answer)) << command;
    // An unrecognised command leaves its first word in the line, without the argument.
    EXPECT_EQ(line(), "foo");

    Run("set_url 1");
    Run("edit_url");
    EXPECT_EQ(line(), "add_url http://other/");

    Run("exit");
    // Leaving takes some frames, and the cache can be cleared only once the game is gone.
    rig.RunUntil([&] { return rig.module().IsIdle(); });
    EXPECT_THAT(Run("cache_clear"), HasSubstr("Cache successfully cleared"));
    Run("start " + rig.server.Url("/demo"));
    rig.RunUntilScene("Main");
}

TEST_F(ConsoleTest, TheLogListKeepsItsLengthAndColours) {
    // Logs 0 to 512, one more than the list holds, so "0" has dropped out and "1" is at the front.
    for (int i = 0; i < 513; ++i) Debug::Log(std::to_string(i));
    EXPECT_EQ(Console::LogList().front(), "<color=white>1</color>");
    Run("max_log 10");
    EXPECT_EQ(Console::LogList().size(), 512u);

    Run("clear");
    rig.log.ExpectError("bad");
    Debug::LogError("bad");
    Debug::LogErrorFormat("{}", "bad, and not shown");
    Debug::LogAssertion("hm");
    Debug::LogException(std::runtime_error("bad"));
    // The formatted error is absent, and the exception is listed twice, both times in red.
    EXPECT_THAT(Console::LogList(), ElementsAre("<color=orange>bad</color>", "<color=gray>hm</color>",
                                                "<color=red>bad</color>", "<color=red>bad</color>"));
    EXPECT_FALSE(rig.log.Has("hm"));
}

TEST_F(ConsoleTest, TakesTypedCommandsAndRecallsThem) {
    Open(kLog);
    // Puts the typing focus in the command line; without it the typed text would not arrive there.
    TapAt(200, 690);
    for (const char* command : {"clear", "config"}) {
        rig.Type(command);
        rig.Step();
        Press(Key::Return);
        EXPECT_EQ(line(), "");
    }
    EXPECT_THAT(Console::LogList(), Contains(HasSubstr("Config file")));
    Press(Key::Up);
    EXPECT_EQ(line(), "config");
    // Down from "config", the newest command, comes round to "clear", the oldest, which Backspace
    // then shortens to "clea".
    Press(Key::Down);
    Press(Key::Backspace);
    EXPECT_EQ(line(), "clea");
    Debug::LogWarning("A warning");
    Run("manifest");
    // Typing starts from an empty line: nothing of the "manifest" that Run put there is left in
    // front.
    rig.Type("deps main");
    rig.Step(2);
    EXPECT_EQ(line(), "deps main");
    rig.Screenshot("console-log");

    TapAt(660, 690);
    EXPECT_THAT(Console::LogList(), IsEmpty());
}

TEST_F(ConsoleTest, ButtonsChooseTheRelaysAndLaunchGames) {
    Open(kBundles);
    rig.Screenshot("console-bundles");
    Open(kLog);
    TapAt(360, 126);  // "Errors"
    // With this choice the platform's message is not passed on; after the next two taps the same
    // command logs it.
    EXPECT_THAT(Run("reset"), IsEmpty());
    TapAt(360, 66);   // "ABM"
    TapAt(220, 126);  // "All"
    EXPECT_EQ(Run("reset"), "[Orvant Container] [Platform] Platform has been resetted\n");

    Open(kGame);
    TapAt(360, 190);  // "Exit Game (ESC)"
    rig.RunUntil([&] { return rig.module().IsIdle(); });
    const std::string local = rig.Serve(PlainGame("local"));
    engine::Files::WriteText(rig.dataFolder() + "/LocalURLs.json", R"({"LocalURLs": [")" + local + R"("]})");
    TapAt(540, 130);  // "Read Local Debug URLs"
    TapAt(180, 130);  // "Clear Cache on Start"
    TapAt(360, 270);  // Opens the list of URLs,
    rig.Screenshot("console-game");
    TapAt(360, 300);  // and picks the second.
    EXPECT_EQ(Platform::GameURL(), local);

    rig.host.assetsUrl = local;
    TapAt(360, 200);  // "Start Game (L)"
    rig.RunUntilScene("Main");
    // The first game's bundles are gone from the cache, because clearing on start was chosen
    // above.
    EXPECT_THAT(CachedBundles(), ElementsAre("Android", "local"));
}

/// While it lasts, temporary folders, and so a new rig's folders, are made inside `folder`.
class TemporaryFoldersIn {
public:
    explicit TemporaryFoldersIn(const std::string& folder) {
        // Copied into a string at once, since setenv may invalidate what getenv returned.
        if (const char* set = std::getenv("TMPDIR")) before = set;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    // Tells a variable that was unset from one that was set but empty, and brings back either
    // state.
    ~TemporaryFoldersIn() {
        if (before) {
            setenv("TMPDIR", before->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> before;
};

// The host names the data folder, as long as the file system lets a path be and still leaves room for what a game
// stores: turning the console on quotes the folder's beginning.
TEST(DebugConsole, QuotesTheBeginningOfALongDataFolder) {
    // Declared before the rig, so it is destroyed after it and the rig's folders still exist while
    // the rig shuts down.
    rig::TempFolder root;
    std::string deep = root.Deep(3'600, 'd');
    std::filesystem::create_directories(deep);
    // Optional, so that the rig can be built while TMPDIR is changed and yet live on after it is
    // restored.
    std::optional<rig::Rig> rig;
    {
        const TemporaryFoldersIn within(deep);
        rig.emplace();
    }
    rig->Launch(SplashGame(), "?debug_enable");
    EXPECT_THAT(rig->log.entries, Contains(Field(&engine::LogEntry::text, rig->dataFolder().substr(0, 100) + "…")));
    EXPECT_EQ(rig->log.LineOfAtLeast(400), "");

    // The cache folder lies as deep, and the console's "cache" names it too.
    const std::size_t since = rig->log.entries.size();
    Platform::PlatformInstance()->console().commandLine().ConsoleInput = "cache";
    Platform::PlatformInstance()->console().commandLine().Execute();
    EXPECT_THAT(rig->log.entries,
                Contains(Field(&engine::LogEntry::text, "Cache folder: " + rig->cacheFolder().substr(0, 100) + "…")));
    EXPECT_EQ(rig->log.LineOfAtLeast(400, since), "");
}

}  // namespace
}  // namespace OrvantContainer
