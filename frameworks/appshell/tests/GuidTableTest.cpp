/*
 * Checks how a GuidTable maps GUIDs to objects and back, and how GuidComparer orders GUIDs. The
 * lookup tests load a table from parallel lists and question it in both directions, first matching
 * by name and then by identity. The ordering test puts unlock states into the shared ARSaveData,
 * which the comparer consults while it sorts.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "platform/render/Texture.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;

struct GuidTables : testing::Test {
    static Texture& Named(const char* name) {
        Texture& texture = *Texture::Create(2, 2);
        texture.SetName(name);
        return texture;
    }

    // Keys and values pair by index, so twin is stored under g-extra. copyOfHat is left out of the
    // values on purpose: a lookup can reach it by its name alone.
    GuidTable& Table(bool matchesByName) {
        GuidTable& table = MakeAsset<GuidTable>();
        table.m_keys = {"g-hat", "g-cape", "g-extra"};
        table.m_values = {hat, cape, twin};
        table.matchesByName = matchesByName;
        table.FinishLoading();
        return table;
    }

    rig::TestEngine test{Register};
    Texture& hat = Named("Hat");
    Texture& cape = Named("Cape");
    Texture& twin = Named("Hat");  // Shares a name with the hat, which comes first.
    Texture& copyOfHat = Named("Hat");
};

TEST_F(GuidTables, TheSelfieCopyFindsAnObjectByItsNameAndTheOtherOnlyItself) {
    const GuidTable& byName = Table(true);
    EXPECT_EQ(byName.GetGuidForObject(copyOfHat), "g-hat");
    // twin has an entry of its own, but by name the search stops at the first "Hat", which is
    // g-hat.
    EXPECT_EQ(byName.GetGuidForObject(twin), "g-hat");
    EXPECT_EQ(byName.GetGuidForObject(cape), "g-cape");
    EXPECT_EQ(byName.GetObjectWithGuid("g-cape").Get(), &cape);
    EXPECT_FALSE(byName.GetObjectWithGuid("g-none"));

    const GuidTable& byObject = Table(false);
    EXPECT_EQ(byObject.GetGuidForObject(copyOfHat), std::nullopt);
    EXPECT_EQ(byObject.GetGuidForObject(twin), "g-extra");
    EXPECT_TRUE(byObject.ContainsObject(hat));
}

TEST_F(GuidTables, PutsWhatIsUnlockedAndUnusedFirst) {
    ARSaveData& save = SaveGame<ARSaveData>::SaveData();
    save.SetUnlockState("b", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    save.SetUnlockState("d", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    save.SetUnlockState("c", ItemUnlockStates::UNLOCKED_AND_USED);
    std::vector<std::string> guids{"a", "b", "c", "d", "e"};
    // The sort has to be stable: b and d tie with each other, as do a, c and e, and the expected
    // order keeps each group as it was.
    std::stable_sort(guids.begin(), guids.end(), GuidComparer());
    EXPECT_THAT(guids, testing::ElementsAre("b", "d", "a", "c", "e"));
    EXPECT_TRUE(save.m_unlockedAssets.contains("e"));  // Asking stores a state for a GUID never seen.
}

}  // namespace
}  // namespace Quillstep
