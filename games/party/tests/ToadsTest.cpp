/*
 * Tests the hopping toads and the counting minigame built on them. The first part checks the path
 * and hop arithmetic, then lets single toads hop under physics and report to a host that records
 * their calls. The second part checks the round sizes, colours, bot guesses and limits as plain
 * functions, then builds a small arena in code and plays the minigame in it. Toads entering the
 * centre raise a count, and a tap is right when that count matches the number asked for. One test
 * feeds the count by hand, another lets the toads gather by themselves.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "games/party/Register.h"
#include "games/party/minigames/countreact/CountReactMinigame.h"
#include "games/party/minigames/countreact/ToadCount.h"
#include "games/party/minigames/toads/TToad.h"
#include "games/party/minigames/toads/ToadPaths.h"
#include "platform/core/Json.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace QEL {
namespace {

using namespace Toads;
using engine::Vec3;

// Distance from the origin along the floor. Height is left out, so a toad in mid-hop measures the
// same as one at rest.
float Distance(Vec3 point) { return std::sqrt(point.x * point.x + point.z * point.z); }

TEST(PartyToads, SeekPathsZigzagTowardsTheirEndAndKeepOutOfTheRing) {
    // 4 s at 1.5 s a hop: four hops, the waits adding up to the duration.
    const std::vector<TToadMoveItem> path = SeekPath({6, 0, 0}, {2, 0, 0}, 4, 1.5f, 0.2f, 1);
    ASSERT_EQ(path.size(), 4u);
    // The first hop starts almost at once, full waits follow, and the last takes what is left: 4 -
    // 0.01 - 2 * 1.5 = 0.99.
    const float waits[] = {0.01f, 1.5f, 1.5f, 0.99f};
    for (std::size_t k = 0; k < path.size(); ++k) EXPECT_NEAR(path[k].waitTime, waits[k], 1e-5f) << "hop " << k + 1;
    // Far from the ring: even shares of the way, sideways +0.2, -0.2, +0.2, and the last on the line.
    const float xs[] = {5, 4, 3, 2}, zs[] = {0.2f, -0.2f, 0.2f, 0};
    for (std::size_t k = 0; k < path.size(); ++k) {
        EXPECT_NEAR(path[k].target.x, xs[k], 1e-5f) << "hop " << k + 1;
        EXPECT_NEAR(path[k].target.z, zs[k], 1e-5f) << "hop " << k + 1;
        EXPECT_EQ(path[k].target.y, 0);
    }

    // Straight at the origin from 3.5, to 0.6 from it: the last hop goes on to the inner circle.
    const std::vector<TToadMoveItem> inward = SeekPath({3.5f, 0, 0}, {0.6f, 0, 0}, 4, 1.5f, 0, 1);
    EXPECT_NEAR(inward.back().target.x, 0.55f, 1e-4f);
    // The way was 2.9 long and the last hop covers 2.95 of it, a share of 1.017. A share above 1
    // is therefore allowed when the end would lie in the ring.
    EXPECT_NEAR((3.5f - inward.back().target.x) / 2.9f, 1.017f, 1e-3f);
    for (const TToadMoveItem& hop : SeekPath({3, 0, 0.4f}, {-0.2f, 0, 0.1f}, 6, 1, 0, -1)) {
        const float r = Distance(hop.target - Vec3{});
        // The ring reaches from 0.55 to 1.1 around the centre. Landing exactly on either edge is
        // fine, hence the small margins. This path runs past the centre to its far side, so it has
        // to cross the ring.
        EXPECT_FALSE(r > 0.5501f && r < 1.0999f) << "a hop lands in the ring at " << r;
    }
}

TEST(PartyToads, HopsLandOnTheirSpotAndTheCentreAndRestingPlacesLieWhereTheyShould) {
    const Hop hop = HopTowards({0, 0, 0}, {0.766f, 0, 0}, 1.15f, 6);
    // Up at 1.15 against a gravity of 6 takes 1.15 / 6 s to the top and as long down again. The
    // sideways speed must cover the whole distance in that time: 0.766 / 0.383 is about 2.
    const float flight = 2 * 1.15f / 6;
    EXPECT_NEAR(flight, 0.383f, 1e-3f);
    EXPECT_NEAR(hop.velocity.x * flight, 0.766f, 1e-4f);
    EXPECT_FLOAT_EQ(hop.velocity.y, 1.15f);
    EXPECT_FLOAT_EQ(hop.heading, 90);
    const Hop up = HopTowards({1, 0, 1}, {1, 0, 1}, 1.15f, 6);
    EXPECT_EQ(up.velocity, (Vec3{0, 1.15f, 0})) << "a hop on the spot goes straight up";

    const Vec3 inside = CentreTarget({1, 0, 0}, {5, 0, 0}, 0.5f);
    EXPECT_NEAR(inside.x, 1.5f, 1e-5f) << "on the toad's own side of the centre";
    // A toad standing on the centre gives no direction to step off in, so the centre itself comes
    // back instead of a division by zero.
    EXPECT_EQ(CentreTarget({1, 0, 0}, {1, 0, 0}, 0.5f), (Vec3{1, 0, 0}));

    // Both results fit the radius less 0.5, taken along the given direction: 4 - 0.5 = 3.5, and
    // 0.3 - 0.5 = -0.2, which lands on the other side.
    EXPECT_NEAR(ResetHome({0, 0, 0}, {0.2f, 0}, 4).x, 3.5f, 1e-5f);
    EXPECT_NEAR(ResetHome({0, 0, 0}, {0.2f, 0}, 0.3f).x, -0.2f, 1e-5f) << "a small centre puts it across";
}

/// A toad of a kind on the floor, with a body that falls by the toad's own gravity.
template <class Kind>
Kind& MakeToad(Vec3 at) {
    engine::SceneObject& object = engine::SceneObject::Create("Toad");
    object.transform().SetPosition(at);
    engine::SceneObject::Create("model").transform().SetParent(object.transform(), engine::Keep::Local);
    // The engine's gravity is off because the toad brings its own. Both together would shorten
    // each hop and make it miss its spot.
    object.AddComponent<engine::Rigidbody>().useGravity = false;
    object.AddComponent<engine::SphereCollider>().radius = 0.1f;
    Kind& toad = object.AddComponent<Kind>();
    toad.fakeGravity = 6;
    toad.speedY = 1.15f;
    return toad;
}

// Stands in for the minigame with its centre at the origin, and keeps the reports in the order
// they came.
struct Centre final : ToadHost {
    Vec3 GetCenterPos() const override { return {}; }
    void OnToadChange(bool entered, int condition) override { changes.push_back({entered, condition}); }
    void CheckCenterToads() override { ++seeksEnded; }

    std::vector<std::pair<bool, int>> changes;
    int seeksEnded = 0;
};

TEST(PartyToads, ASeekerHopsIntoTheCentreTellsItsHostAndAPausedToadHoldsStill) {
    rig::TestEngine test({QEL::Register});
    engine::SceneObject& zone = engine::SceneObject::Create("CenterTrigger");
    engine::SphereCollider& ring = zone.AddComponent<engine::SphereCollider>();
    ring.isTrigger = true;
    // Wider than the inner circle of 0.55 where the seek ends, so a toad that arrives is sure to
    // have entered the trigger.
    ring.radius = 1;
    Centre host;
    TSeekerToad& seeker = MakeToad<TSeekerToad>({4, 0, 0});
    seeker.pathDuration = 3;
    seeker.m_colorCondition = 5;
    seeker.Attach(host);
    // Lets the new components start. The toad has its first behaviour only after this.
    test.RunFor(0.05f);
    ASSERT_TRUE(seeker.behaviour() && seeker.behaviour()->IsSeek());
    seeker.BeginBehaviour();
    // Split like the path above, 3 s become waits of 0.01, 1.5 and 1.49 s.
    EXPECT_EQ(seeker.queue().size(), 3u) << "3 s at 1.5 s a hop";
    test.RunFor(1);
    EXPECT_NEAR(seeker.Position().x, 4, 1e-4f) << "hidden, it does not move";
    seeker.Show();
    test.RunFor(5);
    // The 5 s outlast the 3 s path, so a seek reported more than once would show here too.
    EXPECT_EQ(host.seeksEnded, 1);
    EXPECT_LT(Distance(seeker.Position()), 0.7f);
    EXPECT_GE(seeker.Position().y, 0);
    ASSERT_FALSE(host.changes.empty());
    EXPECT_EQ(host.changes.front(), (std::pair{true, 5}));

    // Reset by the host's rest: two wander hops near the edge, then a seek again.
    seeker.m_centerRadius = 4;
    // A short rest, so that the toad is reset within the next 0.2 s instead of resting its usual
    // time.
    seeker.restTimer = 0.1f;
    test.RunFor(0.2f);
    ASSERT_TRUE(seeker.behaviour() && !seeker.behaviour()->IsSeek());
    seeker.SetPaused(true);
    test.RunFor(1.f / 60);  // The physics step of this frame came before the pause took its velocity.
    const Vec3 held = seeker.Position();
    test.RunFor(3);
    EXPECT_NEAR((seeker.Position() - held).Length(), 0, 1e-3f) << "a paused toad holds still";
    seeker.SetPaused(false);
    test.RunFor(4);
    EXPECT_TRUE(seeker.behaviour()->IsSeek()) << "after its two wander hops it seeks the centre again";
}

TEST(PartyToads, AWanderOfTwoHopsEndsAtTheStartOfItsSecond) {
    rig::TestEngine test({QEL::Register});
    TWandererToad& toad = MakeToad<TWandererToad>({0, 0, 0});
    test.RunFor(0.05f);
    auto wander = std::make_unique<TWanderBehavior>(toad, 0.5f, 0.5f, 2, Vec3{});
    // Taken before the move, as the toad owns the behaviour afterwards. The pointer is good only
    // while the toad keeps this behaviour.
    const TWanderBehavior* watched = wander.get();
    toad.Show();
    toad.Switch(std::move(wander));
    test.RunFor(0.05f);
    EXPECT_EQ(watched->hops, 1) << "the first hop, 0.01 s after it began";
    EXPECT_FALSE(watched->Finished);
    test.RunFor(1.1f);
    EXPECT_EQ(watched->hops, 2);
    // The flag is up as soon as the second hop begins, not when it lands. Code that waits for it
    // must expect a toad that may still be in the air.
    EXPECT_TRUE(watched->Finished);
}

}  // namespace

namespace CountReact {
namespace {

TEST(PartyToadCount, RoundsGrowAndTheLastColourIsDrawnTwiceAsOften) {
    const ToadCountTuning tuning;
    const struct {
        // Rounds count from 0. The sizes change at rounds 4 and 7, and the last size holds from
        // then on, as round 15 shows.
        int round, toads, colours;
    } sizes[] = {{0, 12, 1}, {3, 12, 1}, {4, 14, 3}, {6, 14, 3}, {7, 16, 6}, {15, 16, 6}};
    for (const auto& [round, toads, colours] : sizes) {
        const ToadRoundSize size = RoundSize(tuning, round);
        EXPECT_EQ(size.toads, toads) << "round " << round;
        EXPECT_EQ(size.colours, colours) << "round " << round;
    }
    // There is one draw more than there are colours, and the extra one falls on the last colour.
    // With three colours, draws 2 and 3 both give colour 2. With a single colour, draw 1 gives
    // colour 0.
    const int draws[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (const auto& [draw, colour] : draws) EXPECT_EQ(TargetColour(3, draw), colour) << "draw " << draw;
    EXPECT_EQ(TargetColour(1, 1), 0);
    EXPECT_EQ(OtherColours(3, 1), (std::vector<int>{0, 2}));
    EXPECT_TRUE(OtherColours(1, 0).empty());

    // Numbers outside the known colours, such as 7 and -1, get the green template instead of
    // failing.
    const std::pair<int, const char*> templates[] = {{0, "TToadRed"},    {1, "TToadGreen"}, {5, "TToadBlue"},
                                                     {6, "TToadOrange"}, {7, "TToadGreen"}, {-1, "TToadGreen"}};
    for (const auto& [colour, name] : templates) EXPECT_EQ(ToadTemplate(colour), name) << "colour " << colour;
    // Spots stand 0.5 apart around the middle, so four reach from -0.75 to 0.75 and a single one
    // stands at 0.
    EXPECT_NEAR(ObjectiveSpot(0, 4).x, -0.75f, 1e-6f);
    EXPECT_NEAR(ObjectiveSpot(3, 4).x, 0.75f, 1e-6f);
    EXPECT_EQ(ObjectiveSpot(0, 1), (Vec3{0, 3, 0}));
}

TEST(PartyToadCount, RefusesARoundOfMoreToadsThanAPondHolds) {
    ToadCountTuning tuning;
    tuning.totalToadsRound4 = 2'000'000'000;
    // A limit is checked only when its round is set up: the bad value for round 4 leaves round 3
    // working.
    EXPECT_EQ(RoundSize(tuning, 3).toads, 12);
    EXPECT_THAT([&] { RoundSize(tuning, 4); },
                ::testing::ThrowsMessage<engine::FormatError>(
                    ::testing::StrEq("CountReactParams: totalToadsRound4 is 2000000000, outside 0 to 64")));
}

// The bands start at ratios 0.75, 0.5 and 0.25, each start included, and need a draw of at least
// 0.5, 0.7 and 0.9. At 0.6 a draw of 0.69 does nothing and 0.7 taps. Under 0.25 even 0.99 is not
// enough.
TEST(PartyToadCount, BotsGuessMoreOftenTheCloserTheCount) {
    const struct {
        float ratio, draw;
        bool taps;
    } cases[] = {
        {0.8f, 0.5f, true}, {0.8f, 0.49f, false}, {0.75f, 0.5f, true}, {0.6f, 0.69f, false}, {0.6f, 0.7f, true},
        {0.5f, 0.7f, true}, {0.4f, 0.89f, false}, {0.25f, 0.9f, true}, {0.2f, 0.99f, false}, {0, 0.99f, false},
    };
    for (const auto& [ratio, draw, taps] : cases)
        EXPECT_EQ(BotGuesses(ratio, draw), taps) << "ratio " << ratio << ", draw " << draw;
}

/// The arena: its tuning, as its scene sets it, the centre, a red toad template and the four players' holders.
void BuildArena(rig::TestEngine& test, const std::vector<engine::Json::Member>& tuning = {}) {
    engine::Json params{{"type", "QEL.CountReact.CountReactParams"}};
    for (const auto& [field, value] : tuning) params.Set(field, value);
    test.Load(
        {{"objects", engine::Json::Array({{{"name", "Params"}, {"components", engine::Json::Array({params})}}})}});
    engine::SceneObject& ai = engine::SceneObject::Create("AI");
    engine::SceneObject::Create("Bots").transform().SetParent(ai.transform(), engine::Keep::Local);
    ai.transform().Child(0).object().AddComponent<CountReactAIParams>();
    engine::SceneObject& centre = engine::SceneObject::Create("CenterTrigger");
    engine::SphereCollider& zone = centre.AddComponent<engine::SphereCollider>();
    zone.isTrigger = true;
    zone.radius = 0.25f;  // Scaled by the centre radius.
    // Red is enough for rounds 0 to 3, which use a single colour. A test that plays on to round 4
    // needs the other templates as well.
    engine::SceneObject& red = engine::SceneObject::Create("TToadRed");
    engine::SceneObject::Create("model").transform().SetParent(red.transform(), engine::Keep::Local);
    red.AddComponent<engine::Rigidbody>().useGravity = false;
    red.AddComponent<engine::SphereCollider>().radius = 0.1f;
    for (int slot = 1; slot <= 4; ++slot) engine::SceneObject::Create("PlayerAvatar" + std::to_string(slot));
}

TEST(PartyToadCount, RefusesAWinOfMoreToadsThanAPondHoldsBeforeTheObjectiveShowsThem) {
    ToadCountTuning tuning;
    EXPECT_EQ(WinningRange(tuning).least, 2);
    EXPECT_EQ(WinningRange(tuning).most, 5);
    const struct {
        int least, most;
        const char* refusal;
    } cases[] = {{2, 2'000'000'000, "CountReactParams: maxToadsToWin is 2000000000, outside 0 to 64"},
                 {-1, 5, "CountReactParams: minToadsToWin is -1, outside 0 to 64"}};
    for (const auto& [least, most, refusal] : cases) {
        // Both limits are set anew for each case, so the bad value of the case before cannot cause
        // the refusal.
        tuning.minToadsToWin = least;
        tuning.maxToadsToWin = most;
        EXPECT_THAT([&] { WinningRange(tuning); },
                    ::testing::ThrowsMessage<engine::FormatError>(::testing::StrEq(refusal)));

        // The minigame whose scene asks for that refuses it as it sets up its first round, before a toad is made.
        rig::TestEngine test({QEL::Register});
        BuildArena(test, {{"minToadsToWin", least}, {"maxToadsToWin", most}});
        test.RunFor(0.05f);
        engine::Owned<CountReactMinigame> game = engine::MakeOwned<CountReactMinigame>(nullptr, nullptr, 1);
        EXPECT_THAT([&] { game->Init(); }, ::testing::ThrowsMessage<engine::FormatError>(::testing::StrEq(refusal)));
        EXPECT_TRUE(game->toads().empty()) << refusal;
        EXPECT_FALSE(engine::SceneObject::Find("TToadRed(Clone)")) << refusal;
        // Freed even though its set-up threw, before the next case builds an engine of its own.
        game->Free();
    }
}

TEST(PartyToadCount, ARightTapScoresAndEndsTheRoundAWrongOneLocksOutAndThePointsToWinEndTheGame) {
    rig::TestEngine test({QEL::Register});
    BuildArena(test);
    test.RunFor(0.05f);
    engine::Owned<CountReactMinigame> game = engine::MakeOwned<CountReactMinigame>(nullptr, nullptr, 1);
    game->Init();
    ASSERT_EQ(game->toads().size(), 12u);
    EXPECT_EQ(game->ColorCondition(), CountReactMinigame::COLOR_RED) << "one colour in the first rounds";
    EXPECT_GE(game->ToadsToWin(), 2);
    EXPECT_LE(game->ToadsToWin(), 5);
    for (const engine::Ref<Toads::TToad>& toad : game->toads()) {
        EXPECT_TRUE(toad->Stopped()) << "hidden until the objective has shown";
        // Toads must start outside 0.8 of the centre radius of 4, which is 3.2, so none is counted
        // before it has hopped in.
        EXPECT_GT(Distance(toad->Position()), 0.8f * 4 - 1e-4f);
    }
    game->FinishCountdown();

    // One toad too few: wrong, and the player is locked out for 0.5 s.
    for (int k = 1; k < game->ToadsToWin(); ++k) game->OnToadChange(true, game->ColorCondition());
    game->OnToadChange(true, CountReactMinigame::COLOR_BLUE);  // Not the colour asked for.
    game->OnInitialPlayerTap(0);
    EXPECT_EQ(game->Score(0), 0);
    // This makes the count right, so only the lockout can be the reason that the next tap scores
    // nothing.
    game->OnToadChange(true, game->ColorCondition());
    game->OnInitialPlayerTap(0);
    EXPECT_EQ(game->Score(0), 0) << "still locked out";
    // Milliseconds: exactly the 0.5 s of the lockout, which must be over at its end and not a
    // frame later.
    game->Update(500);
    game->OnInitialPlayerTap(0);
    EXPECT_EQ(game->Score(0), 1);
    EXPECT_EQ(game->Round(), 1);
    EXPECT_TRUE(game->BetweenRounds());
    game->OnInitialPlayerTap(0);
    EXPECT_EQ(game->Score(0), 1) << "taps between rounds count for nothing";

    for (int point = 2; point <= 3; ++point) {
        game->Update(2000);  // The next round.
        ASSERT_FALSE(game->BetweenRounds());
        // The toads of the last round must not carry over, or the loop below would overshoot the
        // number to win.
        EXPECT_EQ(game->CurrentToads(), 0);
        for (int k = 0; k < game->ToadsToWin(); ++k) game->OnToadChange(true, game->ColorCondition());
        game->OnInitialPlayerTap(0);
        EXPECT_EQ(game->Score(0), point);
    }
    EXPECT_FALSE(game->Started()) << "three points win at once";
    EXPECT_EQ(game->winners, (std::vector<int>{0}));
    EXPECT_TRUE(game->losers.empty());
    game->Free();
}

TEST(PartyToadCount, TheToadsReallyGatherInTheCentreAndAreCounted) {
    rig::TestEngine test({QEL::Register});
    BuildArena(test);
    test.RunFor(0.05f);
    engine::Owned<CountReactMinigame> game = engine::MakeOwned<CountReactMinigame>(nullptr, nullptr, 4);
    game->Init();
    // This test starts the game properly, since the toads have to be shown and hop by themselves
    // rather than be counted by hand.
    game->OnStart();
    test.RunFor(0.05f);
    game->FinishCountdown();
    int most = 0;
    // At most 10 s of play. It stops early when a round is won, because the next round would
    // replace the toads and the number asked for.
    for (int frame = 0; frame < 600 && game->Round() == 0; ++frame) {
        // The minigame and the engine are stepped by the same 1/60 s, one in milliseconds and one
        // in seconds. If either ran alone, the rules and the physics would drift apart.
        game->Update(1000.f / 60);
        test.RunFor(1.f / 60);
        // The highest count is kept because toads can leave the centre again before the loop ends.
        most = std::max(most, game->CurrentToads());
        // About 1 s in, the objective is still on show and the toads must be hidden.
        if (frame == 60) {
            for (const engine::Ref<Toads::TToad>& toad : game->toads()) EXPECT_TRUE(toad->Stopped());
        }
    }
    EXPECT_GE(most, game->ToadsToWin()) << "the seekers did not gather";
    for (const engine::Ref<Toads::TToad>& toad : game->toads()) EXPECT_FALSE(toad->Stopped()) << "shown after 2 s";
    game->Free();
}

}  // namespace
}  // namespace CountReact
}  // namespace QEL
