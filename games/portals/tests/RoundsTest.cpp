/*
 * Checks how finds add up to rounds, portrait stages and complete worlds, first on the record
 * alone and then through a running scene. The first cases drive RoundTally over a plain SaveData,
 * where Begin opens a visit to a world and Find enters each item. The later fixtures build a
 * manager, a camera and an InteractableController, trigger a spot, and let simulated time run
 * until the coin burst or the congratulations can be read off the scene objects. The edition's
 * name on the manager decides which behaviour they expect.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/rounds/InteractableController.h"
#include "games/portals/rounds/RoundTally.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/audio/Register.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using Count = FindRecord::Count;

// The round messages go through the container's log.
class Rounds : public testing::Test, public rig::TestEngine {
protected:
    Rounds() : TestEngine({}) {}

    SaveData data;
};

// The last two arguments of Begin are the finds that a round takes and the rounds that the world
// has. The first visit moves roundProgress from 0 to 1, the last of two rounds, where it stays.
// Each visit raises portraitProgress by one up to 3, which completes the world; the fourth visit
// changes neither.
TEST_F(Rounds, ThreeRoundCompletionsFinishAWorldAndTheLastRoundStaysCurrent) {
    const struct {
        int round, portrait;
        bool complete;
        const char* message;
    } visits[] = {{1, 1, false, "increment world round"},
                  {1, 2, false, "there are no more rounds"},
                  {1, 3, true, "there are no more rounds"},
                  {1, 3, true, "there are no more rounds"}};
    int visit = 0;
    for (auto [round, portrait, complete, message] : visits) {
        RoundTally tally = RoundTally::Begin(data, "World 1", 2, 2);
        // New names for each visit, so each find also unlocks something: four visits of two finds
        // make the 8 items at the end. The increment here also makes the visits in the messages
        // below count from 1.
        const std::string item = "Item " + std::to_string(visit++);
        EXPECT_EQ(tally.Find(data, item + "a", true).count, Count::Counted);
        EXPECT_EQ(data.World("World 1")->itemProgress, 1);
        const FindRecord last = tally.Find(data, item + "b", true);
        EXPECT_EQ(last.count, Count::RoundComplete);
        // The returned record still says 2, although the stored itemProgress has already gone back
        // to 0 for the next round.
        EXPECT_EQ(last.itemCount, 2);

        const WorldProgressData& entry = *data.World("World 1");
        EXPECT_EQ(entry.itemProgress, 0) << "visit " << visit;
        EXPECT_EQ(entry.roundProgress, round) << "visit " << visit;
        EXPECT_EQ(entry.portraitProgress, portrait) << "visit " << visit;
        EXPECT_EQ(entry.worldComplete, complete) << "visit " << visit;
        EXPECT_TRUE(log.Has(message)) << "visit " << visit;
    }
    EXPECT_EQ(data.unlockedItems.size(), 8u);
}

// Unlocking and counting are separate: unlocked tells whether the name is new to the record, count
// whether this find moved the round on. Feather doesn't spawn, so it unlocks without counting. The
// second Shell is no longer new but still counts as the second of 2. Pearl comes after the round
// is complete, so it unlocks and counts nothing.
TEST_F(Rounds, CountsOnlySpawnedItemsAndNothingBeyondTheTarget) {
    RoundTally tally = RoundTally::Begin(data, "World 1", 2, 3);
    const struct {
        const char* name;
        bool spawns, unlocked;
        Count count;
        int itemCount;
    } finds[] = {{"Nothing!", false, false, Count::None, 0}, {"Feather", false, true, Count::None, 0},
                 {"Shell", true, true, Count::Counted, 1},   {"Shell", true, false, Count::RoundComplete, 2},
                 {"Pearl", true, true, Count::None, 2},      {"Nothing!", false, false, Count::None, 2}};
    for (auto [name, spawns, unlocked, count, itemCount] : finds) {
        const FindRecord record = tally.Find(data, name, spawns);
        EXPECT_EQ(record.unlocked, unlocked) << name;
        EXPECT_EQ(record.count, count) << name;
        EXPECT_EQ(record.itemCount, itemCount) << name;
    }
    const WorldProgressData& entry = *data.World("World 1");
    EXPECT_EQ(entry.itemProgress, 0) << "a find past the target starts no new round count";
    EXPECT_EQ(entry.roundProgress, 1) << "and no second round end";
    EXPECT_EQ(entry.portraitProgress, 1);
    EXPECT_EQ(data.unlockedItems.size(), 3u) << "Feather, Shell and Pearl";
}

// Each tally keeps to the world that it was begun for, whichever was begun last, and Find works on
// the record that it is handed. That is why the visit can go on in a copy of the record.
TEST_F(Rounds, AFindCountsForItsOwnWorldWhenAnotherIsSetUpBeforeItLands) {
    RoundTally world = RoundTally::Begin(data, "World 1", 2, 2);
    world.Find(data, "Shell", true);
    // With a target of 0, the count of 0 must not be taken for a round just completed.
    RoundTally trophyRoom = RoundTally::Begin(data, "Trophy Room", 0, 0);
    EXPECT_EQ(data.World("World 1")->itemProgress, 1);
    EXPECT_EQ(data.World("Trophy Room")->itemProgress, 0);
    EXPECT_EQ(trophyRoom.itemCount(), 0);
    EXPECT_EQ(trophyRoom.Find(data, "Crown", true).count, Count::None) << "a world without rounds counts nothing";

    // A load in between replaces the record; the visit still counts into the world's entry of the new one.
    SaveData reloaded = data;
    EXPECT_EQ(world.Find(reloaded, "Pearl", true).count, Count::RoundComplete);
    EXPECT_EQ(reloaded.World("World 1")->portraitProgress, 1);
}

// Two of three finds are already saved, so a single find ends the round. Begin uses the existing
// entry of the world and adds none.
TEST_F(Rounds, AResumedVisitStartsFromTheSavedCount) {
    data.WorldOrNew("World 1").itemProgress = 2;
    RoundTally tally = RoundTally::Begin(data, "World 1", 3, 2);
    EXPECT_EQ(tally.itemCount(), 2);
    EXPECT_EQ(tally.Find(data, "Shell", true).count, Count::RoundComplete);
    EXPECT_EQ(data.worldProgressData.size(), 1u) << "set-up makes no second entry";
}

/// An empty hiding spot of an edition's world, off to the side of the camera, and the coin burst that it shows.
class EmptySpot : public testing::Test, public rig::TestEngine {
protected:
    // The body runs after the members below have been created, so it can wire them together. The
    // edition is set in the callback that makes the manager, before the steps that start the
    // scene.
    explicit EmptySpot(std::string_view edition)
        : TestEngine({engine::RegisterAudio, engine::RegisterPhysics, engine::RegisterRender, engine::RegisterTween,
                      Register}) {
        engine::SceneObject& managerObject = engine::SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "EmptySpot";
        managerObject.AddComponent<GameManager>([&](GameManager& made) { made.editionName = std::string(edition); });
        engine::SceneObject& camera = engine::SceneObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        // Without this the burst would fall while it grows.
        coins.AddComponent<engine::Rigidbody>().useGravity = false;
        // Starts switched off, so that a test can tell when the controller switches it on.
        coins.AddChild("Sparkle").SetActive(false);
        coins.SetActive(false);
        nothing.name = "Nothing!";
        data.collectibleData = nothing;
        // Off to the side, a turn towards the camera differs from no turn at all, which the two
        // cases below tell apart.
        spotObject.transform().SetPosition({4, 0, 6});
        spot.interactableData = data;
        spot.coinSpawnGO = spotObject;
        Step(2);
    }

    // These members are initialised once the engine base exists, in the order in which they are
    // declared.
    AudioManager& audio = engine::SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    InteractableController& controller =
        engine::SceneObject::Create("InteractableController").AddComponent<InteractableController>();
    engine::SceneObject& coins = engine::SceneObject::Create("CoinBurst");
    CollectibleData& nothing = engine::MakeAsset<CollectibleData>();
    InteractableData& data = engine::MakeAsset<InteractableData>();
    engine::SceneObject& spotObject = engine::SceneObject::Create("Chest");
    // Has to stay below spotObject, which it is added to.
    Interactable& spot = spotObject.AddComponent<Interactable>();
};

// TEST_F creates its fixture without arguments, so each edition needs a type that passes its name
// on.
struct FourthEditionsEmptySpot : EmptySpot {
    FourthEditionsEmptySpot() : EmptySpot("Portals_Jinglebarn") {}
};

struct ReferenceEmptySpot : EmptySpot {
    ReferenceEmptySpot() : EmptySpot("Portals_KLO") {}
};

// Its scene names the one burst, with no list to draw from; the burst keeps a plain turn while it grows.
TEST_F(FourthEditionsEmptySpot, BurstsTheCoinsItsSceneNamesWithoutTurningThemToTheCamera) {
    // The list coinBurstGOLst stays empty here, so the burst can come from this field alone.
    controller.coinBurst = coins;
    controller.OnInteractComplete(spot);
    ASSERT_TRUE(coins.activeSelf());
    EXPECT_TRUE(coins.transform().Child(0).object().activeSelf());
    EXPECT_EQ(coins.transform().position(), engine::Vec3(4, 0, 6));
    EXPECT_EQ(coins.transform().rotation(), engine::Quat::Identity);
    // Just past the end of the growth: the burst has reached its full scale, 400 in this edition,
    // and the sparkle that was on at the start is off again.
    RunFor(0.76f);
    EXPECT_NEAR(coins.transform().localScale().x, 400, 0.5f);
    EXPECT_FALSE(coins.transform().Child(0).object().activeSelf());
}

// The list holds one burst, so the draw has one possible result. The full scale is 125 here, not
// the other edition's 400.
TEST_F(ReferenceEmptySpot, DrawsItsBurstFromTheListAndTurnsItToTheCamera) {
    controller.coinBurstGOLst = {coins};
    controller.OnInteractComplete(spot);
    ASSERT_TRUE(coins.activeSelf());
    EXPECT_NE(coins.transform().rotation(), engine::Quat::Identity);
    RunFor(0.76f);
    EXPECT_NEAR(coins.transform().localScale().x, 125, 0.5f);
}

/// The last round of a world whose portrait needs one more round, with one shell to find behind its one spot.
class LastRound : public testing::Test, public rig::TestEngine {
protected:
    LastRound()
        : TestEngine({engine::RegisterAudio, engine::RegisterPhysics, engine::RegisterRender, engine::RegisterTween,
                      Register}) {
        engine::SceneObject& managerObject = engine::SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "LastRound";
        manager = managerObject.AddComponent<GameManager>();
        engine::SceneObject& camera = engine::SceneObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        // Two units in front of the camera, as its child, so the slot follows the view.
        camera.AddChild("Collectible_Slot").transform().SetLocalPosition({0, 0, 2});
        // The templates are switched off so that they take no part in the scene themselves; the
        // shell and the spots refer to them as prefabs.
        shellTemplate.SetActive(false);
        spotTemplate.AddComponent<Interactable>();
        spotTemplate.SetActive(false);
        shell.name = "Shell";
        shell.prefab = shellTemplate;
        spot.prefab = spotTemplate;
        plainSpot.prefab = spotTemplate;
        world.name = "World 1";
        world.emptyInteractablesLst = {spot};
        // Takes the round's type from the list, because the plain name Rounds means the test
        // fixture above in this namespace.
        decltype(world.worldRounds)::value_type round;
        // One find completes the round, and as the world's list holds just this round, it is also
        // the last.
        round.availabileCollectibles = 1;
        round.collectibleLst = {shell};
        round.plainSightInteractableLst = {plainSpot};
        world.worldRounds = {round};
        controller.roundCompleteGO = roundPanel;
        controller.congratulationsGO = congratulations;
        congratulations.SetActive(false);
        Analytics::Enabled() = false;  // no host hears the find here
        Step(2);
    }

    /// Plays the round to its end with `othersComplete` other worlds complete, and says whether it congratulated.
    bool Congratulates(std::string_view edition, int othersComplete) {
        manager->editionName = std::string(edition);
        SaveData& data = manager->playerProgress->data;
        // One stage short of 3, so completing this round completes the world.
        data.WorldOrNew("World 1").portraitProgress = 2;
        for (int i = 0; i < othersComplete; ++i) data.WorldOrNew("Done " + std::to_string(i)).worldComplete = true;
        manager->activeWorld = world;
        // A new object for each call, so that child 0 below is a spot of this call and not one
        // left from an earlier case.
        manager->worldSceneObjectReference = engine::SceneObject::Create("World");
        // Places the spots under the world object, so the active world and that object have to be
        // set before.
        controller.InitializeInteractableController();
        const engine::Ref<engine::SceneObject> hiding =
            manager->worldSceneObjectReference->transform().Child(0).object();
        hiding->RequireComponent<Interactable>().GetInteractable();
        // Long enough for the find, the end of the round and the panels after it to play out
        // before the result is read.
        RunFor(12);
        return congratulations.activeSelf();
    }

    // Assigned in the constructor's body, so it is a Ref; the plain references below are bound
    // where they are declared.
    engine::Ref<GameManager> manager;
    AudioManager& audio = engine::SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    InteractableController& controller =
        engine::SceneObject::Create("InteractableController").AddComponent<InteractableController>();
    engine::SceneObject& roundPanel = engine::SceneObject::Create("RoundComplete");
    engine::SceneObject& congratulations = engine::SceneObject::Create("Congratulations");
    engine::SceneObject& shellTemplate = engine::SceneObject::Create("ShellItem");
    engine::SceneObject& spotTemplate = engine::SceneObject::Create("Rock");
    CollectibleData& shell = engine::MakeAsset<CollectibleData>();
    InteractableData& spot = engine::MakeAsset<InteractableData>();
    InteractableData& plainSpot = engine::MakeAsset<InteractableData>();
    WorldData& world = engine::MakeAsset<WorldData>();
};

// Calls the method by its name and without an argument, as a scene does. The intro is still off
// after 0.45 seconds and on after 0.55, which puts the default delay at about half a second.
TEST_F(LastRound, AScenesCallOfTheWorldIntroWithoutADelayShowsItHalfASecondLater) {
    engine::SceneObject& intro = engine::SceneObject::Create("WorldIntro");
    intro.SetActive(false);
    controller.worldIntroGO = intro;
    ASSERT_TRUE(engine::CallMethod(controller, "PopulateShowWorldIntro"));
    RunFor(0.45f);
    EXPECT_FALSE(intro.activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(intro.activeSelf());
}

// The world completed here is the first complete one: the reference edition congratulates, the fourth waits for three.
TEST_F(LastRound, CongratulatesWhenTheEditionsCountOfCompleteWorldsIsReached) {
    // othersComplete leaves out the world finished by the test itself: 2 others and this one make
    // the 3 that the fourth edition waits for, while 0 others make just 1.
    const struct {
        std::string_view edition;
        int othersComplete;
        bool congratulates;
    } cases[] = {{"Portals_KLO", 0, true}, {"Portals_Jinglebarn", 0, false}, {"Portals_Jinglebarn", 2, true}};
    for (const auto [edition, othersComplete, congratulates] : cases) {
        SCOPED_TRACE(std::string(edition) + " with " + std::to_string(othersComplete) + " others complete");
        // Starts from an empty record, or the worlds completed in one case would count in the
        // next. The panel is switched off for the same reason: left on from the first case, it
        // would read as congratulations in the second.
        manager->playerProgress->data = SaveData{};
        congratulations.SetActive(false);
        EXPECT_EQ(Congratulates(edition, othersComplete), congratulates);
        // The world is completed in each case, so a missing congratulation comes from the
        // edition's count and not from an unfinished round.
        EXPECT_TRUE(manager->playerProgress->data.World("World 1")->worldComplete);
    }
}

}  // namespace
}  // namespace Portals
