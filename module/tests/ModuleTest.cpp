/*
 * Checks when a game's registration function runs: not when the rig is made, but at the first
 * launch or the first type lookup, whichever comes first, and not again on a relaunch. A counter
 * in the function shows how often it ran.
 */
#include "module/Module.h"

#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"

namespace Probing {

// Shared by the tests in this process, so each sets it back to 0 before making its rig.
int registrations = 0;

struct Probe final : engine::Component {
    static void Describe(engine::Type<Probe>&) {}
};

void Register(engine::TypeRegistry& types) {
    ++registrations;
    types.Add<Probe>();
}

}  // namespace Probing

namespace {

using engine::TypeRegistry;

content::Game ProbingGame() {
    content::Game game("probing");
    // Names the type by text, so the launch must have registered it to build this object.
    game.MainScene().Add("Probe").With("Probing.Probe", {});
    return game;
}

TEST(Module, AddsTheGamesTypesWhenTheFirstLaunchBegins) {
    Probing::registrations = 0;
    rig::Rig rig(Probing::Register);
    EXPECT_EQ(Probing::registrations, 0) << "registered at start";
    EXPECT_TRUE(engine::Use<TypeRegistry>().HasDeferred());

    rig.Launch(ProbingGame());
    EXPECT_EQ(Probing::registrations, 1);
    EXPECT_TRUE(rig.Find("Probe").GetComponent<Probing::Probe>());

    rig.Relaunch();
    EXPECT_EQ(Probing::registrations, 1) << "registered again";
    EXPECT_TRUE(rig.Find("Probe").GetComponent<Probing::Probe>());
}

TEST(Module, AddsTheGamesTypesForALookupBeforeAnyLaunch) {
    Probing::registrations = 0;
    rig::Rig rig(Probing::Register);
    // The lookup itself must run the deferred registration, as nothing has been launched.
    EXPECT_TRUE(engine::Use<TypeRegistry>().Find("Probing.Probe"));
    EXPECT_EQ(Probing::registrations, 1);
    EXPECT_FALSE(engine::Use<TypeRegistry>().HasDeferred());
}

}  // namespace
