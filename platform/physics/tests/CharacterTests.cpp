#include <cmath>
#include <vector>

#include "platform/core/math/Math.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/tests/Playground.h"

namespace engine {
namespace {

using Walking = Playground;

TEST_F(Walking, ACharacterClimbsAStepButNotAWallAndSlidesAlongIt) {
    Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Solid<BoxCollider>("Step", {3, 0.125f, 0}, {2, 0.25f, 10});
    Solid<BoxCollider>("Wall", {-3, 1, 0}, {2, 2, 10});
    const auto walker = [&](float x) -> CharacterController& {
        CharacterController& made = Solid<CharacterController>("Walker", {x, 1.05f, 0});
        made.stepOffset = 0.3f;
        return made;
    };
    CharacterController& climber = walker(0);
    CharacterController& blocked = walker(-1);
    Step();

    for (int frame = 0; frame < 60; ++frame) {
        climber.SimpleMove({3, 0, 0});
        blocked.SimpleMove({-3, 0, 3});  // Into the wall, and along it.
        Step();
    }
    EXPECT_TRUE(climber.isGrounded());
    EXPECT_GT(climber.transform().position().x, 2.5f);
    EXPECT_NEAR(climber.transform().position().y, 1.25f, 0.05f) << "it stands on the step";

    const Vec3 at = blocked.transform().position();
    EXPECT_GT(at.x, -1.5f - 0.05f) << "it went into the wall";
    EXPECT_NEAR(at.y, 1, 0.05f) << "it climbed the wall";
    EXPECT_GT(at.z, 2) << "it did not slide along the wall";
    EXPECT_TRUE(blocked.collisionFlags() & CharacterController::kSides);
}

// A character that walks at a doorway by one of its sides, or through it at a slant, slides round the side's corner
// and along its end, and goes on through: a doorway as deep as a wall is thick, a capsule as wide as a child, with
// an eye of its own that triggers can meet, a solid carried at its top, which is never in its way.
TEST_F(Walking, ACharacterSlidesRoundADoorwaysCornersAndOnThroughIt) {
    constexpr float kHalfDoorway = 1.1f, kWallDepth = 1, kApart = 10, kSpeed = 3;
    const struct {
        float x;        ///< Where it sets off from, across the doorway's middle.
        float degrees;  ///< Its heading off straight through, to the right when above 0.
    } ways[] = {{1, 0}, {-1, 0}, {-0.9f, 0}, {0.5f, 20}, {-0.5f, -20}, {0, 0}};
    Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {200, 1, 40});
    std::vector<CharacterController*> walkers;
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        const float middle = static_cast<float>(way) * kApart;
        for (const float side : {-1.f, 1.f}) {
            Solid<BoxCollider>("Side", {middle + side * (kHalfDoorway + 2), 2, 0}, {4, 4, kWallDepth});
        }
        // Its feet at its object, and its eye at the top of its head.
        CharacterController& walker = Solid<CharacterController>("Walker", {middle + ways[way].x, 0, 1.6f});
        walker.radius = 0.3f;
        walker.height = 1.6f;
        walker.center = {0, 0.8f, 0};
        SceneObject& eye = SceneObject::Create("Eye");
        eye.transform().SetParent(&walker.transform(), Keep::Local);
        eye.transform().SetLocalPosition({0, 1.6f, 0});
        eye.AddComponent<SphereCollider>().radius = 0.25f;
        eye.AddComponent<Rigidbody>().isKinematic = true;
        walkers.push_back(&walker);
    }
    Step();
    for (int frame = 0; frame < 90; ++frame) {
        for (std::size_t way = 0; way < std::size(ways); ++way) {
            const float heading = ways[way].degrees * Math::kDegToRad;
            walkers[way]->SimpleMove(Vec3{std::sin(heading), 0, -std::cos(heading)} * kSpeed);
        }
        Step();
    }
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        const Vec3 at = walkers[way]->transform().position();
        EXPECT_LT(at.z, -kWallDepth) << "set off from " << ways[way].x << " at " << ways[way].degrees
                                     << " degrees, it stopped at " << at.x - static_cast<float>(way) * kApart << ", "
                                     << at.z << " in or before the doorway";
    }
}

TEST_F(Walking, ACharacterSetsOffTheTriggersThatItWalksThrough) {
    Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Witness& gate = Solid<BoxCollider>("Gate", {2, 1.1f, 0}, {0.2f, 2, 2}).object().AddComponent<Witness>();
    gate.GetComponent<BoxCollider>()->isTrigger = true;
    CharacterController& walker = Solid<CharacterController>("Walker", {0, 1.05f, 0});
    Step();
    for (int frame = 0; frame < 60; ++frame) {
        walker.SimpleMove({4, 0, 0});
        Step();
    }
    EXPECT_THAT(gate.heard, testing::ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(Walking, ACharacterFallsToTheGroundAndRefusesAMoveThatIsNotANumber) {
    Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController& walker = Solid<CharacterController>("Walker", {0, 4, 0});
    Step();
    for (int frame = 0; frame < 90; ++frame) {
        walker.SimpleMove({});
        Step();
    }
    EXPECT_TRUE(walker.isGrounded());
    EXPECT_NEAR(walker.transform().position().y, 1, 0.05f);
    EXPECT_THROW(walker.Move({std::nanf(""), 0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
