#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TempFolder.h"
#include "tools/content/Game.h"

namespace {

using namespace testing;

TEST(JavaHost, LaunchesAndExitsAGameOnARealMachineAndSurvivesAThrowingMethod) {
    const rig::TempFolder folder;
    content::Game game("probe");
    game.MainScene().Add("Probe").With("Probe");
    game.Write(folder / "site");

    // Java uses segmentation faults for its own ends, and leaves its memory to the process's exit.
    const std::string command = fmt::format(
        "LD_PRELOAD='{}' ASAN_OPTIONS=detect_leaks=0:handle_segv=0 '{}' -Xcheck:jni -cp '{}' -Djava.library.path='{}' "
        "hosts/jni/tests/TestActivity.java 'file://{}' '{}' >'{}' 2>'{}'",
        ORVANT_PRELOAD, ORVANT_JAVA, ORVANT_JAR, ORVANT_PROBE_FOLDER, folder / "site", folder / "", folder / "out",
        folder / "log");
    const int status = std::system(command.c_str());

    const std::string log = engine::Files::ReadText(folder / "log");
    EXPECT_EQ(status, 0) << log;
    EXPECT_THAT(log,
                HasSubstr("getScreenOrientation failed in the host: java.lang.IllegalStateException: no window yet"));
    EXPECT_THAT(engine::Strings::Split(engine::Files::ReadText(folder / "out"), '\n'),
                ElementsAre("host: gameLoaderReady", "idle after the failed launch", "host: firstSceneLoaded",
                            "host: handleOrvantEvent inner_start {name=My_Game_Hello}", "idle after the exit", ""));
}

}  // namespace
