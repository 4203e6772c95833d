#include "frameworks/studio/utilities/Movers.h"

#include <gtest/gtest.h>

#include "platform/core/TypeInfo.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Studio {
namespace {

using namespace engine;

struct Movers : testing::Test, rig::TestEngine {
    Movers() : TestEngine({}) {}
};

// A scene may also step it by name, between the physics steps that step it by themselves.
TEST_F(Movers, AMoverStepsTowardsItsGoalByNameAsWellAsEachPhysicsStep) {
    SceneObject& object = SceneObject::Create("Mover");
    MoveToTarget& mover = object.AddComponent<MoveToTarget>([](MoveToTarget& made) {
        made.targetPos = {10, 0, 0};
        made.targetRot = Quat::Euler({0, 90, 0});
    });
    RunFor(0.1f);
    const float stepped = object.transform().position().x;
    EXPECT_GT(stepped, 0);
    ASSERT_TRUE(CallMethod(mover, "Move"));
    EXPECT_GT(object.transform().position().x, stepped);
    EXPECT_LT(object.transform().position().x, 10);
    EXPECT_NE(object.transform().rotation(), Quat::Identity);
}

}  // namespace
}  // namespace Studio
