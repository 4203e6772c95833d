/*
 * Simulates a hanging rope and a rope bridge in the test engine and looks at their points after
 * some time has run. The rope test reads the simulated segments and the line drawn from them, once
 * with slack and once pulled taut. The bridge test works through the end object's transform, the
 * reset flag and the drawn line.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/effects/Ropes.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

struct Ropes : testing::Test, rig::TestEngine {
    Ropes() : rig::TestEngine({Register}) {}
};

TEST_F(Ropes, ARopeSagsBetweenItsEndsAtItsLengthAndATautOneStretches) {
    // The 35 points make 34 links of 0.25, a rope of 8.5 units. A gap of 4 leaves slack to sag; a
    // gap of 20 is more than the rope can span, so its links have to stretch.
    const struct {
        float gap;
        bool sags;
    } cases[] = {{4, true}, {20, false}};
    for (const auto& test : cases) {
        engine::SceneObject& left = engine::SceneObject::Create("Left");
        engine::SceneObject& right = engine::SceneObject::Create("Right");
        right.transform().SetPosition({test.gap, 0, 0});
        engine::SceneObject& holder = engine::SceneObject::Create("Rope");
        holder.AddComponent<engine::LineRenderer>();
        Rope& rope = holder.AddComponent<Rope>([&](Rope& made) {
            made.RopeStartConstraintObject = left;
            made.RopeEndConstraintObject = right;
        });
        RunFor(3);
        const std::vector<RopeSegment>& chain = rope.Segments();
        ASSERT_EQ(chain.size(), 35u);
        EXPECT_EQ(chain.front().posNow, (engine::Vec3{}));
        // Index 17 is the middle of 0 to 34, where the sag is deepest.
        const float middle = chain[17].posNow.y;
        if (test.sags) {
            EXPECT_LT(middle, -1) << "a slack rope hangs down";
            // Starts at 1, so the link from the pinned first point is not measured; the last link
            // is.
            for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
                EXPECT_NEAR(engine::Distance(chain[i].posNow, chain[i + 1].posNow), 0.25f, 0.02f) << i;
            }
        } else {
            EXPECT_NEAR(middle, 0, 0.1f) << "a taut rope stays nearly straight";
        }
        EXPECT_EQ(holder.GetComponent<engine::LineRenderer>()->positions.size(), 35u);
    }
}

TEST_F(Ropes, ABridgeEndGoesBackOnRequestAndItsLineWobblesAtRest) {
    engine::SceneObject& start = engine::SceneObject::Create("Start");
    engine::SceneObject& end = engine::SceneObject::Create("End");
    end.transform().SetPosition({4, 0, 0});
    engine::SceneObject& holder = engine::SceneObject::Create("Bridge");
    holder.AddComponent<engine::LineRenderer>();
    RopeBridge& bridge = holder.AddComponent<RopeBridge>([&](RopeBridge& made) {
        made.StartPoint = start.transform();
        made.EndPoint = end.transform();
    });
    // The bridge has to run once with the end at x 4, so that this is the place it goes back to
    // after the move below.
    Step();
    end.transform().SetPosition({6, 1, 0});
    bridge.Reset = true;
    RunFor(0.1f);
    EXPECT_EQ(end.transform().position(), (engine::Vec3{4, 0, 0}));
    // The flag is a request that the bridge clears itself once it has acted on it.
    EXPECT_FALSE(bridge.Reset);

    RunFor(5);
    // Held as a copy: a reference into the renderer's list would follow the line, and the last
    // check would compare the point with itself.
    const engine::Vec3 drawn = holder.GetComponent<engine::LineRenderer>()->positions.at(5);
    RunFor(0.5f);
    EXPECT_NE(holder.GetComponent<engine::LineRenderer>()->positions.at(5), drawn);
}

}  // namespace
}  // namespace Kestro
