/*
 * Checks that the count-and-react minigame ends at once as a four-way draw when its content is
 * incomplete, and opens its first round when the content is whole. The fixture packs frog
 * templates into a bundle in memory, loads it, places the scene objects, then takes the minigame
 * through set-up, countdown and sixty updates of a sixtieth of a second. The parameterised test
 * leaves something out in each case; the plain test leaves out nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frameworks/pavo/Profile.h"
#include "games/party/core/GameBundles.h"
#include "games/party/minigames/countreact/CountReact2Minigame.h"
#include "games/party/tests/PartyFixture.h"
#include "platform/assets/BundleLoad.h"
#include "platform/scene/SceneObject.h"
#include "tools/content/Bundle.h"
#include "tools/content/Node.h"

namespace QEL::CountReact {
namespace {

/// Count-and-react on a ring "Frogs" (or none), with the minigame's assets holding the frog templates of `colours`.
class CountReactContent : public PartyTest {
protected:
    void Start(const std::vector<int>& colours, bool withRing) {
        Pavo::Profile profile = PavoProfile();
        GameBundles::NameCurrent(profile.bundles);
        Pavo::UseProfile(profile);
        global().minigameId = Global::MINIGAME_COUNTREACT;

        content::Bundle assets("gameplay_mg_countreact_assets");
        for (const int colour : colours) {
            content::Node frog("JumpFrog" + std::to_string(colour));
            content::Node hopper("Frog");
            hopper.Add(content::Node("Monster"));
            frog.Add(std::move(hopper));
            assets.AddTemplate(std::move(frog));
        }
        // Loading finishes over engine steps, so the engine has to run until the load is done; the
        // minigame made further down needs the templates by then.
        const auto load = engine::BundleLoad::FromMemory(assets.Pack());
        engine.RunUntil([&] { return load->IsDone(); });
        ASSERT_FALSE(load->Failed());

        engine::SceneObject::Create("Params").AddComponent<CountReact2Params>();
        if (withRing) engine::SceneObject::Create("Frogs");
        game = engine::MakeOwned<CountReact2Minigame>(nullptr, nullptr, 1);
        game->Init();
        game->FinishCountdown();
        for (int frame = 0; frame < 60; ++frame) game->Update(1000.f / 60);
    }

    void TearDown() override {
        if (game) game->Free();
    }

    RecordingFlow screens;
    engine::Owned<CountReact2Minigame> game;
};

/// Content that lacks `missing`: the ring itself, or the templates of some colours.
struct Lack {
    std::vector<int> colours;
    bool withRing;
    std::string missing;
};

class CountReactLacking : public CountReactContent, public testing::WithParamInterface<Lack> {};

TEST_P(CountReactLacking, EndsAsADrawAtItsStartRatherThanComeToARoundThatCannotBeWon) {
    const Lack& lack = GetParam();
    // The expected error has to be announced before Start, because Start is what provokes it.
    engine.log.ExpectError("the content has no \"" + lack.missing + "\"; the minigame ends at once");
    Start(lack.colours, lack.withRing);
    EXPECT_FALSE(game->Started());
    EXPECT_EQ(game->GetRound(), 0) << "no round is set up";
    EXPECT_EQ(game->winners, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(game->stats, (std::vector<int>{0, 0, 0, 0}));
}

// The name reported is that of the first colour that is absent: without 3 it is JumpFrog3, and
// with no templates at all it is JumpFrog1, though the other three are absent too.
INSTANTIATE_TEST_SUITE_P(Content, CountReactLacking,
                         testing::Values(Lack{{1, 2, 4}, true, "JumpFrog3"}, Lack{{1, 2, 3, 4}, false, "Frogs"},
                                         Lack{{}, true, "JumpFrog1"}));

TEST_F(CountReactContent, AWholeRingPlaysItsFirstRound) {
    Start({1, 2, 3, 4}, true);
    EXPECT_TRUE(game->Started());
    EXPECT_EQ(game->GetRound(), 1);
    EXPECT_EQ(game->FrogCount(), 12u);
    EXPECT_TRUE(game->winners.empty());
}

}  // namespace
}  // namespace QEL::CountReact
