#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/launcher/Tiles.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Json.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/Rig.h"

namespace Portals {
namespace {

using namespace engine;

constexpr const char* kKey = "GlimmerLauncher_PlayerProgress";

class EditionLauncher : public testing::Test {
protected:
    EditionLauncher() : rig(Register) {}

    bool Sent(std::string_view event) const {
        return std::ranges::find(rig.host.events, event) != rig.host.events.end();
    }
    int Page() { return rig.Find<Launcher::ScrollSnapRect>().currentPage(); }
    void SwipeTiles(float pixels) {
        rig.Swipe(rig.PositionOf("Editions"), {pixels, 0}, 0.1f);
        rig.RunFor(1);
    }

    rig::Rig rig;
};

TEST_F(EditionLauncher, SwipesToAnEditionAndStartsIt) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.Screenshot("launcher-landing");
    SwipeTiles(-250);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(rig.Find<Launcher::ActiveIP>().ip->bundleName, "portals_bakery");
    rig.Screenshot("launcher-bakery");
    SwipeTiles(250);
    ASSERT_EQ(Page(), 0);

    rig.Tap("TileGlimmer");
    EXPECT_TRUE(Sent("glimmergatetrips_property_glimmergate"));
    rig.RunUntil([&] { return static_cast<bool>(GameManager::Instance()); });
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("Title"), "Glimmer Gate Trips") << "the edition's own Landing";
    EXPECT_EQ(StoredSettings::GetString(kKey),
              R"({"appIPLst":[{"name":"portals_klo","version":1},{"name":"portals_bakery","version":1}]})");
    rig.Screenshot("launcher-edition");
}

// An edition that cannot be fetched leads back to the tiles rather than leaving the child in the loading screen.
TEST_F(EditionLauncher, ComesBackToItsTilesWhenAnEditionCannotBeLoaded) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    SwipeTiles(-250);
    rig.Tap("TileBakery");
    rig.RunUntil([&] { return rig.log.Has("Error while loading portals_bakery"); });
    rig.RunUntilShown("TileGlimmer");
    EXPECT_EQ(rig.TextOf("Heading"), "Pick an adventure");
    SwipeTiles(250);
    rig.Tap("TileGlimmer");
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("Title"), "Glimmer Gate Trips");
}

TEST_F(EditionLauncher, ComesBackToItsTilesFromABundleWithoutARedirectScene) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    SwipeTiles(-250);
    // The launcher's own bundle stands in for an edition's that lacks the scene to start from.
    const std::vector<Ref<Bundle>> loaded = Bundle::All();
    ASSERT_FALSE(loaded.empty());
    rig.Find<Launcher::IP>("TileBakery").bundleName = loaded.front()->name();
    rig.Tap("TileBakery");
    rig.RunUntil([&] { return rig.log.Has("There is no Main scene within the Selected Asset Bundle!"); });
    rig.RunUntilShown("TileGlimmer");
    EXPECT_EQ(rig.TextOf("Heading"), "Pick an adventure");
}

}  // namespace
}  // namespace Portals
