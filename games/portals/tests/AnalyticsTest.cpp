/*
 * Sends analytics events through the static tracker and compares what the log says was sent with
 * what the simulated host received. The same route is then checked for the two mode choices, and
 * last with tracking switched off.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/utilities/Analytics.h"
#include "testing/rig/Rig.h"

namespace Portals {
namespace {

using testing::ElementsAre;
using Type = Analytics::EventType;

TEST(Analytics, TheHostHearsOneLowerCasedEventThatTheContainerCleans) {
    rig::Rig test(Register);
    // The two texts differ by the host's cleaning: "Jelly.Fish!" is sent as "jelly.fish!" and
    // heard as "jelly.fish", while the space in "world 1" becomes an underscore.
    const struct {
        Type type;
        const char* detail;
        const char* sent;
        const char* heard;
    } cases[] = {
        {Type::Level, "World 1", "glimmergatetrips_level_world 1", "glimmergatetrips_level_world_1"},
        {Type::Delight, "Jelly.Fish!", "glimmergatetrips_delight_jelly.fish!", "glimmergatetrips_delight_jelly.fish"},
        {Type::Unlock, "Shell", "glimmergatetrips_unlock_shell", "glimmergatetrips_unlock_shell"},
        {Type::Property, "", "glimmergatetrips_property_", "glimmergatetrips_property_"}};
    for (auto [type, detail, sent, heard] : cases) {
        // Emptied for each case, so that matching a single element proves exactly one event
        // arrived.
        test.host.events.clear();
        Analytics::TrackEvent(type, detail);
        EXPECT_THAT(test.host.events, ElementsAre(heard)) << detail;
        EXPECT_TRUE(test.log.Has(std::string("Sent Event: ") + sent)) << detail;
    }

    AnalyticsMode& mode = engine::SceneObject::Create("Mode").AddComponent<AnalyticsMode>();
    test.host.events.clear();
    mode.SelectedAR();
    mode.SelectedNonAR();
    EXPECT_THAT(test.host.events, ElementsAre("glimmergatetrips_mode_ar", "glimmergatetrips_mode_nonar"));

    Analytics::Enabled() = false;
    test.host.events.clear();
    mode.SelectedAR();
    EXPECT_TRUE(test.host.events.empty());
    EXPECT_TRUE(test.log.Has("Analytics are disabled."));
}

}  // namespace
}  // namespace Portals
