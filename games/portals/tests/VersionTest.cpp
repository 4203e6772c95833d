/*
 * Checks how the launcher's Version component compares the list of editions in its scene with the
 * list in the stored settings. Each Wake stands for one more launch against the same settings, so
 * the order of the calls in a test is its history. Results are read from the stored text and from
 * the log.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/launcher/Preloader.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Portals::Launcher {
namespace {

using namespace engine;

// The first part is the id that Wake sets, so the two must change together.
constexpr const char* kKey = "Front_PlayerProgress";
constexpr std::string_view kUpdated = "an IP version listed in the scene view does not match a saved version.";

class Versions : public testing::Test, public rig::TestEngine {
protected:
    Versions() : TestEngine({Register}) {}

    /// The launcher's loading scene wakes with this build's list.
    Version& Wake(std::vector<Version::IP> listed) {
        // The fields are filled in the initialiser because the component does its work as it is
        // added: the tests read the settings straight after, without a step.
        return SceneObject::Create("Preloader").AddComponent<Version>([&](Version& version) {
            version.StoredPrefsIdString = "Front";
            version.appData.appIPLst = std::move(listed);
        });
    }
};

TEST_F(Versions, StoreTheListOnTheFirstRunAndAppendEditionsAddedLater) {
    Wake({{"alpha", 1}});
    EXPECT_TRUE(log.Has("There is no saved data to load."));
    EXPECT_EQ(StoredSettings::GetString(kKey), R"({"appIPLst":[{"name":"alpha","version":1}]})");
    EXPECT_FALSE(log.Has(kUpdated));

    Wake({{"alpha", 1}, {"beta", 4}});
    EXPECT_EQ(log.Count("added new IP to save data."), 1);
    EXPECT_EQ(StoredSettings::GetString(kKey),
              R"({"appIPLst":[{"name":"alpha","version":1},{"name":"beta","version":4}]})");
    EXPECT_FALSE(log.Has(kUpdated)) << "a new edition's version is not a change";
}

TEST_F(Versions, TreatAVersionThatGoesEitherWayAsAChange) {
    Wake({{"alpha", 3}, {"beta", 3}});
    // One version goes up from 3 to 4 and one down from 3 to 2, which makes two log lines.
    Wake({{"alpha", 4}, {"beta", 2}});
    EXPECT_EQ(log.Count(kUpdated), 2);
    EXPECT_EQ(StoredSettings::GetString(kKey),
              R"({"appIPLst":[{"name":"alpha","version":4},{"name":"beta","version":2}]})");
    // The same list again must leave the count at 2, which also shows that the changed versions
    // were saved.
    Wake({{"alpha", 4}, {"beta", 2}});
    EXPECT_EQ(log.Count(kUpdated), 2) << "unchanged versions clear nothing";
}

TEST_F(Versions, SetAsideAStoredListThatCannotBeReadAndStoreTheScenesInstead) {
    // Well-formed text of the wrong shape: the name is a number and the version is absent.
    StoredSettings::SetString(kKey, R"({"appIPLst":[{"name":3}]})");
    Wake({{"alpha", 1}});
    EXPECT_EQ(StoredSettings::GetString(kKey), R"({"appIPLst":[{"name":"alpha","version":1}]})");
    EXPECT_TRUE(StoredSettings::Has(std::string(kKey) + ".damaged"));
}

}  // namespace
}  // namespace Portals::Launcher
