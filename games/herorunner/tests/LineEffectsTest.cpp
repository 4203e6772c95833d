/*
 * Checks the points that the line effects write into a LineRenderer, and the list of glowing
 * objects. A test puts the effect beside a line on the same object, sets its end points in the
 * callback of AddComponent, and runs a Step before reading the positions, as they are computed per
 * frame.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/effects/Glow.h"
#include "games/herorunner/effects/LineEffects.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using engine::Vec3;

struct Lines : testing::Test, rig::TestEngine {
    Lines() : rig::TestEngine({Register}) {}

    engine::LineRenderer& Line(engine::SceneObject& holder) { return holder.AddComponent<engine::LineRenderer>(); }
};

TEST_F(Lines, AHelixOfOneTurnAndAStrandThatGoesOutAndIsReeledIn) {
    engine::SceneObject& start = engine::SceneObject::Create("Start");
    start.transform().SetPosition({2, 0, 0});
    engine::SceneObject& helixHolder = engine::SceneObject::Create("Helix");
    engine::LineRenderer& helix = Line(helixHolder);
    helixHolder.AddComponent<DrawHelix>([&](DrawHelix& made) {
        made.points = 5;
        made.StartPointWrap = start.transform();
    });
    Step();
    ASSERT_EQ(helix.positions.size(), 5u);
    // Five points make four quarter turns, so point 0 and point 4 face the same way and point 2
    // the opposite one. The x goes from 2, where the start stands, to 3.
    EXPECT_NEAR(helix.positions[0].z, 1, 1e-5f);   // Radius 1, at the start of the turn ...
    EXPECT_NEAR(helix.positions[2].z, -1, 1e-5f);  // ... half way round at half a unit ...
    EXPECT_NEAR(helix.positions[4].x, 3, 1e-5f);   // ... and back round at one unit of x.
    EXPECT_NEAR(helix.positions[4].z, 1, 1e-5f);

    engine::SceneObject& end = engine::SceneObject::Create("End");
    end.transform().SetPosition({2, 10, 0});
    engine::SceneObject& strandHolder = engine::SceneObject::Create("Strand");
    engine::LineRenderer& strand = Line(strandHolder);
    LineRendererCutscene& cutscene = strandHolder.AddComponent<LineRendererCutscene>([&](LineRendererCutscene& made) {
        made.StartPoint = start;
        made.EndPoint = end;
    });
    // Both amounts are shares of the 10 units from start to end, and 2 is cut to 1. The tail may
    // pass the tip: the last case puts them at 8 and 2, with no order forced on them.
    const struct {
        float out, retract, tipY, tailY;
    } cases[] = {{0.5f, 0, 5, 0}, {2, 0.25f, 10, 2.5f}, {0.2f, 0.8f, 2, 8}};
    for (const auto& test : cases) {
        cutscene.GoOutAmount = test.out;
        cutscene.RetractAmount = test.retract;
        Step();
        EXPECT_FLOAT_EQ(strand.positions.at(1).y, test.tipY);
        EXPECT_FLOAT_EQ(strand.positions.at(0).y, test.tailY);
    }
}

TEST_F(Lines, ASpiralWindsAlongItsLineInItsOwnSpace) {
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    b.transform().SetPosition({0, 0, 10});
    engine::SceneObject& holder = engine::SceneObject::Create("Spiral");
    engine::LineRenderer& line = Line(holder);
    holder.AddComponent<Utility_LineRenderer_Wrap>([&](Utility_LineRenderer_Wrap& made) {
        made.object1 = a.transform();
        made.object2 = b.transform();
        made.offset = {};
    });
    Step();
    ASSERT_EQ(line.positions.size(), 50u);
    for (const Vec3& point : line.positions) EXPECT_NEAR(std::hypot(point.x, point.y), 2, 1e-4f);
    // Point i lies at i/50 of the way, so the last of 50 stops at 9.8, short of the end, unlike
    // the helix, whose last point completes its turn.
    EXPECT_NEAR(line.positions.back().z, 10 * 49.0f / 50, 1e-4f);
}

TEST_F(Lines, GlowingObjectsAreListedOnceInTheOrderTheyCame) {
    CustomGlowObj& first = engine::SceneObject::Create("First").AddComponent<CustomGlowObj>();
    CustomGlowObj& second = engine::SceneObject::Create("Second").AddComponent<CustomGlowObj>();
    Step();  // The start adds each again: still once.
    EXPECT_THAT(CustomGlowSystem::instance().Objects(), testing::ElementsAre(&first, &second));
    first.SetEnabled(false);
    // Enabled again, an object joins at the end and does not get its old place back.
    first.SetEnabled(true);
    EXPECT_THAT(CustomGlowSystem::instance().Objects(), testing::ElementsAre(&second, &first));
    second.object().SetActive(false);
    EXPECT_THAT(CustomGlowSystem::instance().Objects(), testing::ElementsAre(&first));
}

}  // namespace
}  // namespace Kestro
