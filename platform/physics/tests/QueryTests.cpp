/*
 * Checks ray, sweep and overlap queries against shapes whose surfaces can be worked out by hand,
 * in 3D and in 2D. Most of the tests query straight after placing or changing an object, without
 * stepping the engine, so the queries have to pick up changes by themselves. The last test follows
 * a sprite's opaque pixels into a polygon collider.
 */
#include "platform/physics/tests/Playground.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Queries = Playground;

template <class Hit>
std::vector<std::string> NamesOf(const std::vector<Hit>& hits) {
    std::vector<std::string> names;
    for (const Hit& hit : hits) names.push_back(hit.collider->name());
    return names;
}

TEST_F(Queries, RaysAndSweepsFindTheSurfaceOfEveryShape) {
    const Vec3 scale{2, 2, 2};
    Solid<BoxCollider>("Box", {0, 0, 500}, scale);
    Solid<SphereCollider>("Sphere", {10, 0, 500}, scale);
    Solid<CapsuleCollider>("Capsule", {20, -0.9f, 500}, scale);
    Solid<MeshCollider>("Mesh", {30, 0.3f, 500}, scale).SetMesh(Mesh::Of(Primitive::Box));
    Solid<MeshCollider>("Hull", {40, 0, 500}, scale).SetMesh(Mesh::Of(Primitive::Box));
    Find<MeshCollider>("Hull").convex = true;
    // The negative x scale mirrors the mesh. If its triangles kept their winding, the near face
    // would count as a back face and the ray would pass through it.
    Solid<MeshCollider>("Mirrored", {50, 0.3f, 500}, scale * Vec3{-1, 1, 1}).SetMesh(Mesh::Of(Primitive::Box));

    for (float x : {0.f, 10.f, 20.f, 30.f, 40.f, 50.f}) {
        SCOPED_TRACE(x);
        const Ray ray{{x, 0, 0}, Vec3::Forward};
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        // Each shape reaches 1 towards the ray from its centre at 500, hence 499.
        EXPECT_THAT(hit->point, IsNear(Vec3{x, 0, 499}, 0.01f));
        EXPECT_THAT(hit->normal, IsNear(Vec3::Back, 0.01f));
        // The sphere's centre stops its own radius short of the surface: 499 - 2 = 497.
        EXPECT_NEAR(Physics::SphereCast(ray, 2).value().distance, 497, 0.01f);
        EXPECT_FALSE(Physics::Raycast(ray, 498.9f));
        EXPECT_FALSE(Physics::Raycast({{x + 1.05f, 0, 0}, Vec3::Forward}));
        EXPECT_FALSE(Physics::Raycast({{x, 0, 500}, Vec3::Forward})) << "from inside";
    }
}

TEST_F(Queries, SeeChangesAtOnceAndHeedFilters) {
    Solid<SphereCollider>("Around", {});
    Solid<BoxCollider>("Far", {0, 0, 9}).object().SetLayer(8);
    Trigger<BoxCollider>("Zone", {0, 0, 6});
    auto& near = Solid<BoxCollider>("Near", {5, 0, 3});
    const Ray ahead;
    // The ray starts inside "Around", so that one is not listed.
    EXPECT_THAT(NamesOf(Physics::RaycastAll(ahead)), ElementsAre("Zone", "Far"));

    near.transform().SetPosition({2, 0, 3});
    // The box now spans x from -0.5 to 4.5 and so crosses the ray at x = 0.
    near.size.x = 5;
    EXPECT_THAT(NamesOf(Physics::RaycastAll(ahead, 100, {.hitsTriggers = false})), ElementsAre("Near", "Far"));
    EXPECT_THAT(NamesOf(Physics::RaycastAll(ahead, 100, {Layers::Bit(8)})), ElementsAre("Far"));
    // Unlike a ray, a sweep reports what it touches at the start. The radius of 3 reaches past the
    // front of "Near" at 2.5 but not to "Zone" at 5.5.
    EXPECT_THAT(NamesOf(Physics::SphereCastAll(ahead, 3, 0.1f)), ElementsAre("Around", "Near"));
    EXPECT_EQ(near.bounds().max().x, 4.5f);
    EXPECT_THAT(Physics::OverlapSphere({4.9f, 0, 3}, 0.5f), ElementsAre(&near));
    // The nearest edge is 0.4 away in both x and y, about 0.57 in all, so the sphere misses
    // although the bounding boxes overlap.
    EXPECT_THAT(Physics::OverlapSphere({4.9f, 0.9f, 3}, 0.5f), ElementsAre());
}

TEST_F(Queries, FollowAConcaveOutlineThatIsMirrored) {
    auto& cup = Solid<PolygonCollider2D>("Cup", {100, 0, 0}, {-10, 10, 1});
    // A U shape: the scale maps x to 100 - 10x, so the arms cover 70 to 80 and 90 to 100, with the
    // notch between them open above y = 10.
    cup.SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});

    EXPECT_THAT(Physics2D::OverlapPoint({95, 20}), ElementsAre(&cup));
    EXPECT_THAT(Physics2D::OverlapPoint({85, 20}), ElementsAre());
    EXPECT_TRUE(cup.OverlapPoint({85, 5}));
    EXPECT_THAT(Physics2D::Raycast({85, 100}, Vec2::Down).value().point, IsNear(Vec2{85, 10}, 0.01f));
    // The ray leaves one arm and would cross the other, but a collider that it starts in is left
    // out as a whole.
    EXPECT_FALSE(Physics2D::Raycast({95, 20}, Vec2::Left));
    // The circle, 8 wide, fits into the notch, 10 wide, and stops at 100 - 10 - 4 = 86.
    EXPECT_NEAR(Physics2D::CircleCastAll({85, 100}, 4, Vec2::Down).at(0).distance, 86, 0.01f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(Playground, ASpriteGivesItsOpaqueHullToAPolygonCollider) {
    Texture& picture = *Texture::Create(4, 4, Color::Clear);
    // Paints a block 3 wide and 2 high, whose outer pixel edges give the hull's corners.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, Color::White);
    }
    const Ref<Sprite> sprite = Sprite::Create(picture, {}, {0, 0}, 1);
    EXPECT_THAT(sprite->PhysicsShape(), testing::UnorderedElementsAre(Vec2{0, 0}, Vec2{3, 0}, Vec2{3, 2}, Vec2{0, 2}));

    SceneObject& crate = SceneObject::Create("Crate");
    crate.AddComponent<SpriteRenderer>().sprite = sprite;
    crate.AddComponent<PolygonCollider2D>([](PolygonCollider2D& made) { made.useSpriteShape = true; });
    FixedSteps();
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 1.5f}).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPoint({2.5f, 3}).empty()) << "the clear rows are not solid";

    // Three points are set by hand, so a size of 3 rather than 4 shows that the pixels were not
    // used.
    sprite->physicsShape = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(sprite->PhysicsShape().size(), 3u) << "content's own shape comes first";
    EXPECT_TRUE(Sprite::Create(*Texture::Create(2, 2, Color::Clear))->PhysicsShape().empty());
}

}  // namespace
}  // namespace engine
