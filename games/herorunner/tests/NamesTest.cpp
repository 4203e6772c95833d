/*
 * Checks that names resolve from LoadNameTables until the engine's clean-up, and pins the number
 * of entries in each table.
 */
#include <gmock/gmock.h>

#include "games/herorunner/app/Names.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

TEST(Names, TheTablesResolveTheirNamesOnceLoaded) {
    rig::TestEngine engine;
    EXPECT_EQ(WindowEnum::GetValue("LoadingWindow"), nullptr);
    LoadNameTables();
    EXPECT_EQ(WindowEnum::GetValue("LoadingWindow"), &WindowEnum::LoadingWindow);
    // A name that is not in the table gives null even after loading, so callers have to check the
    // result.
    EXPECT_EQ(SceneEnum::GetValue("Level4"), nullptr);
    EXPECT_EQ(SceneEnum::GetValue("Navigation"), &SceneEnum::Navigation);

    const auto counts = [](const auto& all) { return all.size(); };
    EXPECT_EQ(counts(WindowEnum::GetAllValues()), 15u);
    EXPECT_EQ(counts(SceneEnum::GetAllValues()), 19u);
    EXPECT_EQ(counts(SoundbankEnum::GetAllValues()), 3u);
    const auto sounds = AudioEnum::GetAllValues();
    // Stops the test on a wrong size, as front and back need a list that is not empty. They pin
    // the order of the table as well.
    ASSERT_EQ(sounds.size(), 182u);
    EXPECT_EQ(sounds.front()->Name(), "none");
    EXPECT_EQ(sounds.back()->Name(), "Music_Theme_BossFight_02");

    engine.CleanUp();  // Names are known for one launch.
    EXPECT_EQ(WindowEnum::GetValue("LoadingWindow"), nullptr);
}

}  // namespace
}  // namespace Kestro
