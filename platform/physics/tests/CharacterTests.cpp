#include "platform/physics/CharacterController.h"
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
