#include <gtest/gtest.h>

#include <fstream>

#include "testing/fixture/TempFolder.h"
#include "testing/fuzz/Samples.h"
#include "tools/content/Game.h"

namespace fuzz {
namespace {

// A folder beside the samples of the listed games, such as a game taken off the list, gives no seeds.
TEST(Samples, AreThoseOfTheGamesInTheModulesList) {
    rig::TempFolder folder;
    for (const char* name : {"green", "purple"}) {
        content::Game game(name);
        game.MainScene().Add("Camera").With("Camera");
        game.Write(folder / name);
    }
    std::ofstream(folder / "listed.txt") << "green\n";

    const Samples samples(folder.path());
    ASSERT_EQ(samples.bundles.size(), 1u);
    EXPECT_TRUE(samples.bundles.contains("green"));
    for (const auto& [place, file] : samples.files) EXPECT_EQ(file.sample, "green") << place;
}

}  // namespace
}  // namespace fuzz
