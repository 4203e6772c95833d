/*
 * Builds a field with a rock in its middle, loads it, and lets an agent walk from one side to the
 * other across the navigation mesh.
 */
#include <gmock/gmock.h>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Register.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Game.h"
#include "tools/content/Navigation.h"
#include "tools/content/Palette.h"
#include "tools/content/Scenery.h"

namespace content {
namespace {

TEST(Navigation, ASceneOfGroundAndAWalkerIsWalked) {
    rig::TestEngine test({engine::RegisterRender, engine::RegisterNavigation});
    Scene scene("Field");
    Node& field = Walkable(scene.Add(Ground("Field", kGreen, {10, 10})), 0, {{"cellSize", 0.2}});
    // The rock covers -1.5 to 1.5 in x and z, right across the straight line from the sheep to its
    // goal.
    GroundArea(field.Add(Box("Rock", kGrey, {3, 1, 3})).At(0, 0.5f, 0), kNotWalkable);
    Walker(scene.Add("Sheep").At(0, 0, -4), {{"speed", 2}, {"areaMask", 1}});
    test.Load(scene.ToJson());

    engine::NavMeshAgent& sheep = test.Find<engine::NavMeshAgent>("Sheep");
    test.Step();
    ASSERT_TRUE(sheep.SetDestination({0, 0, 4}));
    // At speed 2, eight seconds allow 16 units for a straight distance of 8, which leaves room for
    // the way round.
    test.RunFor(8);
    EXPECT_NEAR(Distance(sheep.transform().position(), engine::Vec3{0, 0, 4}), 0, 0.2f);
    EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, 0}, 0.5f, engine::kAllNavAreas)) << "the rock is no ground";
}

}  // namespace
}  // namespace content
