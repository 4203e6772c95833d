/*
 * Runs 2D and 3D bodies through whole simulated steps and checks where they end up, how fast they
 * move and which contacts a Witness heard. Expected values follow from simple mechanics at 50
 * fixed steps a second. The scenes are built either from Playground's helpers or as content that
 * is loaded from JSON, and forces and velocities are set before the steps that should show their
 * effect.
 */
#include "platform/physics/ConstantForce.h"
#include "platform/physics/tests/Playground.h"
#include "tools/content/Colliders.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Bodies = Playground;

TEST_F(Bodies, FallAndComeToRestOnTheirChildColliders) {
    Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // This slab hangs in the table's path, so an ignored layer rule would show up as an extra
    // contact.
    Solid<BoxCollider>("Mist", {0, 2, 0}, {20, 0.5f, 20}).object().SetLayer(4);
    Physics::IgnoreLayerCollision(0, 4);
    auto& table = SceneObject::Create("Table").AddComponent<Rigidbody>();
    table.SetPosition({0, 5, 0});
    // Each leg is centred 1 below the table and reaches 0.5 further, so the table rests at 1.5
    // above the floor's top at 0.
    for (float x : {-1.f, 1.f}) table.object().AddChild("Leg").AddComponent<BoxCollider>().center = {x, -1, 0};
    Witness& witness = Watch(table);

    RunFor(3);
    EXPECT_THAT(table.position(), IsNear(Vec3{0, 1.5f, 0}, 0.1f));
    // There is one message for each leg's collider, though both belong to one body.
    EXPECT_THAT(witness.heard, ElementsAre("hit Floor", "hit Floor"));
    EXPECT_THAT(witness.normal, IsNear(Vec3::Up, 0.01f));
}

TEST_F(Bodies, AreDrivenByAConstantForceAtEveryStepWhileItIsEnabled) {
    auto& body = SceneObject::Create("Balloon").AddComponent<Rigidbody>();
    body.mass = 2;
    body.useGravity = false;
    auto& force = body.object().AddComponent<ConstantForce>([](auto& c) { c.force = {10, 0, 0}; });
    FixedSteps(50);
    // A force of 10 on a mass of 2 gains 5 units a second over 50 steps, which is one second.
    EXPECT_THAT(body.velocity(), IsNear(Vec3{5, 0, 0}, 0.001f));
    force.SetEnabled(false);
    FixedSteps(50);
    EXPECT_THAT(body.velocity(), IsNear(Vec3{5, 0, 0}, 0.001f));
}

TEST_F(Bodies, AnswerForcesByTheirMassEvenWithoutACollider) {
    auto& solid = SceneObject::Create("Solid").AddComponent<Rigidbody>();
    auto& flat = SceneObject::Create("Flat").AddComponent<Rigidbody2D>();
    solid.mass = flat.mass = 2;
    solid.useGravity = false;
    flat.gravityScale = 10;
    flat.angularDrag = 0;
    flat.transform().SetPosition({0, 0, 7});

    solid.AddForce({100, 0, 0});
    flat.AddForce({600, 0}, ForceMode::Impulse);
    flat.SetAngularVelocity(90);
    FixedSteps(50);
    // The force lasts for a single step: 100 / 2 * 0.02 = 1.
    EXPECT_THAT(solid.velocity(), IsNear(Vec3{1, 0, 0}, 0.001f));
    // The impulse gives 600 / 2 = 300 units a second, and a fall at about 98 covers half of that
    // in the first second. The z of 7 has to survive, as a 2D body moves in x and y only.
    EXPECT_THAT(flat.transform().position(), IsNear(Vec3{300, -49, 7}, 0.5f));
    EXPECT_NEAR(flat.transform().eulerAngles().z, 90, 0.1f);
}

TEST_F(Bodies, AFastShotHitsAThinTarget) {
    content::Scene scene;
    content::Body(content::SolidSphere(scene.Add("Shot"), 0.1f), content::kWeightless);
    content::SolidBox(scene.Add("Target").At(0, 0, 10.7f), {2, 2, 0.02f});
    Load(scene.ToJson());
    auto& shot = Find<Rigidbody>("Shot");
    Witness& target = Watch(Find<Collider>("Target"));
    // At this speed the shot covers 2 units a step, a hundred times the target's thickness, so
    // comparing positions at the ends of steps could miss it.
    shot.SetVelocity({0, 0, 100});

    RunFor(0.5f);
    EXPECT_THAT(target.heard, testing::Contains("hit Shot"));
    EXPECT_LT(shot.position().z, 10.7f);
}

TEST_F(Bodies, ABallAtAThousandPixelsASecondBouncesInsideThinWalls) {
    content::Scene scene;
    content::Body2D(content::SolidCircle(scene.Add("Ball").At(640, 360), 8, content::kBouncy), content::kWeightless);
    for (float x : {0.f, 1280.f}) content::SolidRect(scene.Add("Side").At(x, 360), {2, 720});
    for (float y : {0.f, 720.f}) content::SolidRect(scene.Add("End").At(640, y), {1280, 2});
    Load(scene.ToJson());
    auto& ball = Find<Rigidbody2D>("Ball");
    Witness& witness = Watch(ball);

    ball.AddForce({600, 800}, ForceMode::Impulse);
    RunFor(0.6f);
    // Moving up at 800, the ball covers the 360 to the upper wall within 0.45 seconds. Sideways it
    // moves only 360 of the 640 to a side wall, so one bounce is all there is.
    EXPECT_THAT(witness.heard, ElementsAre("hit End", "leave End"));
    EXPECT_THAT(witness.normal, IsNear(Vec3::Down, 0.01f));
    EXPECT_THAT(ball.velocity(), IsNear(Vec2{600, -800}, 1));

    // The fastest round moves 320 units a step between walls 2 thick. The ball must stay inside
    // for 5 seconds and keep its speed to within one percent.
    for (float speed : {1000.f, 4000.f, 16000.f}) {
        ball.SetVelocity(ball.velocity().Normalized() * speed);
        EXPECT_FALSE(TryRunUntil([&] { return !Rect{0, 0, 1280, 720}.Contains(ball.position()); }, 5)) << speed;
        EXPECT_NEAR(ball.velocity().Length(), speed, speed / 100);
    }
}

TEST_F(Bodies, AKinematicMovePushesWhatIsInTheWay) {
    auto& paddle = Solid<BoxCollider2D>("Paddle", {}, {100, 20, 1}).object().AddComponent<Rigidbody2D>();
    auto& ball = Solid<CircleCollider2D>("Ball", {100, 0, 0}, {20, 20, 1}).object().AddComponent<Rigidbody2D>();
    auto& ram = Solid<BoxCollider>("Ram", {}).object().AddComponent<Rigidbody>();
    auto& crate = Solid<BoxCollider>("Crate", {1.5f, 0, 0}).object().AddComponent<Rigidbody>();
    paddle.isKinematic = ram.isKinematic = true;
    ball.useGravity = crate.useGravity = false;
    for (int step = 0; step < 10; ++step) {
        paddle.MovePosition(paddle.position() + Vec2{15, 0});
        ram.MovePosition(ram.position() + Vec3{0.2f, 0, 0});
        FixedSteps();
    }
    EXPECT_EQ(paddle.position(), (Vec2{150, 0}));
    // The paddle's front ends at 150 + 50 = 200 and the ball's centre should be a radius of 10
    // beyond that; 205 leaves some slack.
    EXPECT_GT(ball.position().x, 205);
    // Likewise the ram ends at 2, which puts the crate's centre near 3.
    EXPECT_GT(crate.position().x, 2.8f);
}

TEST_F(Bodies, SurviveSenselessValues) {
    const float nan = std::nanf("");
    Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {20, 0, 20});
    Solid<BoxCollider2D>("Ground", {0, -0.5f, 0}, {20, 1, 1});
    // The outline crosses itself, repeats a point and contains a NaN.
    Solid<PolygonCollider2D>("Knot", {}).SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 1}, {nan, 2}});
    // Nothing is expected of the results: the test passes if no step or query crashes or throws.
    for (float value : {0.f, -1.f, 1e-7f, 1e6f, 1e30f, Math::kInfinity, nan}) {
        auto& box = Solid<BoxCollider>("Box", {});
        auto& rect = Solid<BoxCollider2D>("Rect", {});
        auto& body = box.object().AddComponent<Rigidbody>();
        auto& flat = rect.object().AddComponent<Rigidbody2D>();
        body.mass = flat.mass = box.friction = rect.friction = value;
        body.AddTorque(Vec3::One * value);
        flat.AddTorque(value);
        FixedSteps(2);
        // The sizes change after the bodies have been stepped, so the values also reach shapes
        // that are already in use.
        box.size.x = rect.size.x = value;
        body.SetVelocity(Vec3::One * value);
        flat.SetVelocity(Vec2::One * value);
        FixedSteps(3);
        Physics::SphereCastAll({Vec3::One * value, Vec3::Down}, value, value);
        Physics::OverlapSphere({}, value);
        Physics2D::RaycastAll(Vec2::One * value, Vec2::Down, value);
        Physics2D::CircleCastAll({}, value, Vec2::Down);
    }
}

}  // namespace
}  // namespace engine
