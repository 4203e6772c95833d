/*
 * Checks how markers placed in the scene become objects on the track, and how a kart and the
 * outro's copy of one behave there. Markers are first filtered by the race's mode and difficulty,
 * and the ones that pass and are of a kind the race builds become statics that the track finds by
 * distance. The coin tests share a fixture whose markers are in place before the track is queried.
 * From there on, time moves only through explicit updates, so the kart and the track can be
 * advanced apart from each other.
 */
#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/NewKart.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/markers/EditorStaticObject.h"
#include "games/kart/world/track/FakeVehicle.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Marker = EditorStaticObject;
// Numbers of the race's mode as BelongsTo takes them; the marker's own mode is a set of flags with
// other names.
constexpr int kFree = 0, kTime = 1, kCup = 2, kTutorial = 3;

// A marker holds sets, a race one value of each: Medium | Hard is kept at race difficulty 2, while
// Easy alone is refused at 1. Two rows stand out: a tutorial marker is kept although it names no
// difficulty, and a race mode of 7 is refused even by a marker of all modes and all difficulties.
TEST(TrackObjects, BelongToTheRacesOfTheirModesAndDifficulties) {
    const struct {
        int mode, difficulty, raceMode, raceDifficulty;
        bool kept;
    } cases[] = {
        {Marker::Normal, Marker::Easy, kFree, 0, true},
        {Marker::Normal, Marker::Easy, kCup, 1, false},
        {Marker::Normal, Marker::Medium | Marker::Hard, kCup, 2, true},
        {Marker::TimeTrial, Marker::Easy, kTime, 0, false},  // time trials keep the hard objects
        {Marker::TimeTrial, Marker::Hard, kTime, 0, true},
        {Marker::Tutorial, Marker::NoDifficulty, kTutorial, 2, true},
        {Marker::AllModes, Marker::AllDifficulties, 7, 0, false},
    };
    for (const auto& [mode, difficulty, raceMode, raceDifficulty, kept] : cases) {
        Marker marker;
        marker.mode = mode;
        marker.difficulty = difficulty;
        EXPECT_EQ(marker.BelongsTo(raceMode, raceDifficulty), kept) << mode << " " << difficulty << " " << raceMode;
    }
}

/// A track whose "TrackObjects" hold a coin below a group, a coin of the time trials only, and a marker of a kind
/// that the race does not build.
class Coins : public ::testing::Test {
protected:
    // The objects are made in the callback given to RaceTrack because the tests expect the coin to
    // be on the track as soon as construction ends, before any step. The "Shine" child is there to
    // show later that taking the coin switches off what hangs below it.
    Coins() {
        race.emplace(16, 100, 1, [] {
            engine::SceneObject& objects = engine::SceneObject::Create("TrackObjects");
            AddMarker(objects.AddChild("Group"), "Coin", Marker::Type::Coin, Marker::AllModes).AddChild("Shine");
            AddMarker(objects, "TimedCoin", Marker::Type::Coin, Marker::TimeTrial);
            AddMarker(objects, "Wall", Marker::Type::Wall, Marker::AllModes);
        });
    }
    static engine::SceneObject& AddMarker(engine::SceneObject& parent, std::string name, Marker::Type type, int mode) {
        engine::SceneObject& object = parent.AddChild(std::move(name));
        object.AddComponent<Marker>([&](Marker& marker) {
            marker.type = type;
            marker.mode = mode;
            // A fraction of the lap, not a distance: 0.1 puts the marker at a tenth of
            // TotalLapDistance(). All markers of the fixture share it, so a wrongly built one
            // would turn up right beside the coin.
            marker.splinePos = 0.1f;
            marker.width = 2;
            marker.frontLength = marker.backLength = 0.5f;
        });
        return object;
    }

    // Optional because the track is built in the constructor's body, together with the callback
    // that fills the scene.
    std::optional<testing::RaceTrack> race;
};

TEST_F(Coins, AreBuiltFromTheMarkersOfTheRace) {
    Track& track = *race->track;
    const float at = 0.1f * track.TotalLapDistance();
    // The window of 1 to either side covers the place of all three markers, so a single result
    // shows both that the coin was built and that the timed coin and the wall were not.
    const std::vector<int> nearby = track.StaticNearby(at - 1, at + 1);
    ASSERT_EQ(nearby.size(), 1u);
    auto* coin = dynamic_cast<Pickable*>(&track.GetStatic(nearby.front()));
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->PickableType(), Pickable::Type::Coin);
    EXPECT_FLOAT_EQ(coin->Distance(), at);
    // The marker gives the full width, 2, and the built object keeps half of it.
    EXPECT_EQ(coin->halfWidth, 1);
    EXPECT_FALSE(coin->AiVisible());  // a plain coin; "CoinAi" is the one that computers go for

    // The scene is looked at only after one step, by which time the refused object and the used
    // markers have to be gone.
    race->test.Step(1);
    EXPECT_FALSE(engine::SceneObject::Find("TrackObjects/TimedCoin"));  // another mode's marker goes with its object
    EXPECT_TRUE(engine::SceneObject::Find("TrackObjects/Wall"));        // a marker of a kind not built keeps its object
    EXPECT_FALSE(engine::SceneObject::Find("TrackObjects/Wall")->GetComponent<Marker>());
    EXPECT_FALSE(engine::SceneObject::Find("TrackObjects/Group/Coin")->GetComponent<Marker>());
}

// Follows one coin through being taken, staying away and coming back, with the kart standing on it
// all the while. The kart must not collect it again in either phase.
TEST_F(Coins, AreTakenOnceAndComeBack) {
    Track& track = *race->track;
    AIInput input;
    engine::Owned<Vehicle> kart = testing::NewKart(*race, input);
    const float at = 0.1f * track.TotalLapDistance();
    // Index 0 is the coin because it is the only static built from the markers. The cast to a
    // reference throws if another type ever takes that place.
    auto& coin = dynamic_cast<Pickable&>(track.GetStatic(0));

    // The kart starts short of the coin, and its turbo charge is read before the contact, so that
    // the coin's one unit of charge can be told apart from what was there.
    kart->Distance(at - 2);
    const float charge = kart->Turbo().GetCurrCharge();
    for (int frame = 0; frame < 30; ++frame) {  // standing on it, still
        // The distance is set again before each update, so that whatever Update does to it the
        // kart is back on the coin in all 30 frames, half a second in total.
        kart->Distance(at);
        kart->Update(1.f / 60);
        track.Update(1.f / 60);
    }
    EXPECT_EQ(kart->totalCoins, 1);
    EXPECT_EQ(kart->Turbo().GetCurrCharge(), charge + 1);
    EXPECT_FALSE(coin.Active());
    EXPECT_FALSE(engine::SceneObject::Find("TrackObjects/Group/Coin")->FindChild("Shine")->IsActive());

    // Only the track is updated here, for about three seconds. The kart gets no chance to take the
    // coin the moment it returns, so Active() can be checked first.
    for (float t = 0; t < 3; t += 1.f / 60) track.Update(1.f / 60);
    EXPECT_TRUE(coin.Active());
    kart->Update(1.f / 60);
    EXPECT_EQ(kart->totalCoins, 1);  // the contact is remembered until the kart leaves
}

// The outro's copy of a kart drives on at its steady speed, and idles the driver nearest to its top.
TEST(TrackObjects, AFakeKartDrivesOnAndIdlesItsDriver) {
    testing::RaceTrack race;
    auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
    graph.parameters = {{.name = "Idle", .kind = engine::AnimatorGraph::Parameter::Kind::Trigger}};
    engine::SceneObject& kart = engine::SceneObject::Create("Copy");
    const auto driver = [&](engine::SceneObject& parent) -> engine::Animator& {
        engine::Animator& animator = parent.AddChild("charModel").AddComponent<engine::Animator>();
        animator.SetGraph(graph);
        return animator;
    };
    // The deeper driver is added first on purpose: a search that goes down each branch in turn
    // would meet it before the one directly below the kart, and the test would fail.
    const engine::Animator& deeper = driver(kart.AddChild("Body"));
    const engine::Animator& nearest = driver(kart);
    FakeVehicle copy(race.track->rails(), kart, 1, 1, 1, 10, 0, true);
    // The trigger is already set by the constructor, before any update.
    EXPECT_TRUE(nearest.GetBool("Idle"));
    EXPECT_FALSE(deeper.GetBool("Idle"));
    copy.Update(0.5f);
    // The 10 given to the constructor is the starting distance, and half a second adds half of
    // SPEED to it.
    EXPECT_FLOAT_EQ(copy.Distance(), 10 + FakeVehicle::SPEED * 0.5f);
}

}  // namespace
}  // namespace Zipwick
