/*
 * Runs the spawners, the bobbing star and the balance in one scene and checks how many copies
 * appear, where they end up and how the tweens settle. Copies counts spawned objects by name, and
 * tests that spawn more than once compare its value before and after a call. ToyBox loads the
 * scene for the tests that take it as it stands; the test of the dispenser's attempts builds its
 * own engine, because it changes the scene's text before loading. Where chance plays a part, the
 * settings make the outcome certain or the check accepts a whole range.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/PropMotion.h"
#include "games/playset/objects/Spawners.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// Two prop templates kept out of sight, the three kinds of spawner, a bobbing star and a balance with two pans.
constexpr std::string_view kToyBox = R"({"objects": [
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"}]},
  {"name": "Ball", "position": [50, 50, 0], "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"},
                                                            {"type": "Playset.FerritObject"}]},
  {"name": "Kite", "position": [60, 50, 0], "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"},
                                                            {"type": "Playset.FerritObject"}]},
  {"name": "Dispenser", "components": [{"type": "SpriteRenderer"},
   {"type": "Playset.SelectItemOnSpawnShuffleBag", "m_objectsToSpawn": ["Ball"], "m_showNextItem": true,
    "m_chanceToSpawn": 0, "m_forceSpawnCheck": 3, "m_spawnRadius": [2, 0], "m_spawnOffset": [1, 0]}]},
  {"name": "Lucky", "components": [{"type": "Playset.SpawnObjectOnSpawnChance", "m_possibleObjects": ["Kite"]}]},
  {"name": "Spots", "components": [{"type": "Playset.SpawnObjectsGrabBag", "m_objectsToSpawn": ["Ball", "Kite"],
    "m_spawnPositions": ["A", "B", "C"]}]},
  {"name": "A", "position": [-5, 0, 0]}, {"name": "B", "position": [0, 0, 0]}, {"name": "C", "position": [5, 0, 0]},
  {"name": "Star", "position": [0, 2, 0], "components": [{"type": "Playset.SimpleBobTween", "m_bobHeight": 1}]},
  {"name": "Balance", "components": [{"type": "CounterBalanceTween", "m_lhsBalance": "Left", "m_rhsBalance": "Right",
    "m_maxHeight": 1, "m_minHeight": -1, "m_tweenTime": 0.5}],
   "children": [{"name": "Left", "position": [-1, 0, 0]}, {"name": "Right", "position": [1, 0, 0]}]}
]})";

// Looks at root objects only, so a copy placed under a parent is not counted. The template is not
// counted either, since its name lacks the ending: "Ball" is passed over and "Ball(Clone)" adds 1.
int Copies(std::string_view name) {
    int copies = 0;
    // A Ref can be empty, so it is tested before its name is read; a match is added as true, which
    // is 1.
    for (const engine::Ref<engine::SceneObject>& root : engine::Scenes::AllRoots())
        copies += root && root->name() == std::string(name) + "(Clone)";
    return copies;
}

struct ToyBox : testing::Test {
    ToyBox() {
        test.Load(engine::Json::Parse(kToyBox));
        test.Step();
    }
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, Register}};
};

// A chance of 0 leaves forced spawns as the only ones, so the list of attempts can be compared
// exactly. With the first one forced, spawns fall on 1, 4, 7 and 10; with that switched off, only
// the 1 drops out and the later ones stay where they were.
TEST(Spawning, ADispenserThatNeverWinsItsChanceSpawnsOnEveryThirdAttempt) {
    for (const bool forceFirst : {true, false}) {
        // A new engine for each pass, so that the dispenser's attempts and the copies start
        // afresh.
        rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, Register}};
        std::string scene(kToyBox);
        // Replacing zero characters inserts the new setting in front of the key. The searched text
        // must match kToyBox to the letter, its space included: when it is not there, find gives
        // npos and replace throws std::out_of_range.
        if (!forceFirst) scene.replace(scene.find("\"m_forceSpawnCheck\": 3"), 0, "\"m_forceFirstSpawn\": false, ");
        test.Load(engine::Json::Parse(scene));
        test.Step();
        auto& dispenser = test.Find<SelectItemOnSpawnShuffleBag>("Dispenser");
        std::vector<int> spawnedAt;
        for (int attempt = 1; attempt <= 10; ++attempt) {
            // Counted anew at each attempt, so a spawn shows as a rise however many copies are
            // there already.
            const int before = Copies("Ball");
            dispenser.ShuffleAndSpawnObject();
            if (Copies("Ball") > before) spawnedAt.push_back(attempt);
        }
        EXPECT_EQ(spawnedAt, forceFirst ? std::vector<int>({1, 4, 7, 10}) : std::vector<int>({4, 7, 10}))
            << "forced first " << forceFirst;
    }
}

TEST_F(ToyBox, ADispenserShowsItsOneItemAndFliesEachCopyOutWithinItsScatter) {
    auto& dispenser = test.Find<SelectItemOnSpawnShuffleBag>("Dispenser");
    EXPECT_EQ(test.Find<engine::SpriteRenderer>("Dispenser").sprite, test.Find<engine::SpriteRenderer>("Ball").sprite);
    // This first attempt spawns in spite of a chance of 0, because kToyBox leaves
    // m_forceFirstSpawn at its default.
    dispenser.ShuffleAndSpawnObject();
    ASSERT_EQ(Copies("Ball"), 1);
    FerritObject& ball = test.Find<FerritObject>("Ball(Clone)");
    EXPECT_FALSE(ball.CanTap) << "not while it flies out";
    // Long enough for the flight to end, after which the copy can be tapped and stands at its full
    // scale of 1.
    test.RunFor(0.6f);
    EXPECT_TRUE(ball.CanTap);
    EXPECT_NEAR(ball.transform().localScale().x, 1, 1e-4f);
    // The offset of 1 and the radius of 2 put x between 1 - 2 = -1 and 1 + 2 = 3, measured from
    // the dispenser at 0. The scatter decides the exact place, so only the range is checked.
    const float x = ball.transform().position().x;
    EXPECT_GE(x, -1);
    EXPECT_LE(x, 3);
    // With a single object in the bag the next one is Ball again, and it is the template itself,
    // not the copy just made.
    EXPECT_EQ(dispenser.NextElement().Get(), &test.Find("Ball"));
}

TEST_F(ToyBox, AChanceSpawnerFollowsItsPercentAndAGrabBagFillsAsManySpotsAsItHasObjects) {
    auto& lucky = test.Find<SpawnObjectOnSpawnChance>("Lucky");
    // 0 and 100 are the two ends of the percentage, where 20 tries have a certain outcome: no
    // copies, or 20.
    for (const auto [chance, copies] : {std::pair{0.f, 0}, std::pair{100.f, 20}}) {
        lucky.m_spawnChance = chance;
        const int before = Copies("Kite");
        for (int i = 0; i < 20; ++i) lucky.TrySpawnObject();
        EXPECT_EQ(Copies("Kite") - before, copies) << "chance " << chance;
    }

    // The kites made in the loop are still in the scene, so the grab bag is judged by the
    // difference alone.
    const int balls = Copies("Ball"), kites = Copies("Kite");
    // Two objects meet three positions, A, B and C: each object is used once, one position stays
    // empty and a single warning is logged.
    test.Find<SpawnObjectsGrabBag>("Spots").SpawnObjects();
    EXPECT_EQ(Copies("Ball") - balls, 1);
    EXPECT_EQ(Copies("Kite") - kites, 1);
    EXPECT_EQ(test.log.Count("more spawn positions than objects"), 1);
}

TEST_F(ToyBox, ABalanceLowersTheLoadedPanAndLevelsWhenBothOrNeitherAreLoaded) {
    auto& balance = test.Find<CounterBalanceTween>("Balance");
    // Each call moves time on by 0.6 seconds, longer than the 0.5 of m_tweenTime, so the pans have
    // come to rest and can be compared with exact values.
    const auto pans = [&] {
        test.RunFor(0.6f);
        return std::pair{test.Find("Left").transform().localPosition().y,
                         test.Find("Right").transform().localPosition().y};
    };
    // The left load alone brings the left pan to m_minHeight and the right one to m_maxHeight.
    // Adding the right load brings both to 0, and taking the left one away gives the mirror image
    // of the first state.
    balance.AttachLeft();
    EXPECT_EQ(pans(), (std::pair{-1.f, 1.f}));
    balance.AttachRight();
    EXPECT_EQ(pans(), (std::pair{0.f, 0.f}));
    balance.DetachLeft();
    EXPECT_EQ(pans(), (std::pair{1.f, -1.f}));
}

TEST_F(ToyBox, ABobRisesToItsHeightHalfWayAndStopsWhereItStarted) {
    // Star starts at y = 2 and m_bobHeight is 1, so the top is 2 + 1 = 3. The tolerance leaves
    // room for steps that miss the exact peak.
    test.RunFor(0.5f);
    EXPECT_NEAR(test.Find("Star").transform().position().y, 3, 0.05f);
    // Moves the star on from its peak before it is stopped, while it is still away from its start,
    // so that the last check must see it brought back to 2.
    test.RunFor(0.2f);
    test.Find<SimpleBobTween>("Star").StopAnimation();
    test.Step();
    EXPECT_FLOAT_EQ(test.Find("Star").transform().position().y, 2);
}

}  // namespace
}  // namespace Playset
