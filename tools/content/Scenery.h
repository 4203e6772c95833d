#pragma once

#include "platform/render/MeshData.h"
#include "tools/content/Bundle.h"

// Cameras, light, sky, plain shapes and materials. `fields` sets any other field of the node's component.
//
//     scene.Add(Camera3D({0, 3, -8}, {0, 1, 0}));
//     scene.Add(Sun());
//     scene.Add(Sky(bundle));
//     scene.Add(Ground("Lawn", kGreen, {40, 40}));
//     scene.Add(Box("Crate", kBrown, {1, 1, 1})).At(2, 0.5f, 0);
namespace content {

// Both are the main camera, named "Main Camera".
/// Orthographic, at z = -10.
Node Camera2D(float halfHeight = 5, engine::Color background = kSky, const Json& fields = {});
Node Camera3D(engine::Vec3 position, engine::Vec3 lookAt, const Json& fields = {});

/// Daylight from the upper left, behind a camera that looks along z.
Node Sun(const Json& fields = {});
/// A node "Environment" with a gradient sky. {{"fog", true}, {"fogEnd", 80}} fades the distance into the horizon.
Node Sky(Bundle& bundle, engine::Color top = kBlue, engine::Color horizon = kSky, const Json& fields = {});
/// The same sky with clouds low round the horizon, painted in the sky's own picture: they show wherever the sky does, a
/// view along the ground showing them between the horizon and what stands over the screen's top, and nowhere else (a
/// camera that draws no sky, as one over a room seen through the phone's camera, shows none).
Node CloudySky(Bundle& bundle, engine::Color top = kBlue, engine::Color horizon = kSky, const Json& fields = {});

// Lit shapes with a "MeshRenderer", centred on the node. The size is the node's scale, so it also applies to
// colliders and children. {{"material", "gold"}} gives another material, which the colour multiplies.
Node Shape(std::string name, engine::Primitive shape, engine::Color color, engine::Vec3 scale, const Json& fields = {});
Node Box(std::string name, engine::Color color, engine::Vec3 size = engine::Vec3::One, const Json& fields = {});
Node Sphere(std::string name, engine::Color color, float diameter = 1, const Json& fields = {});
/// Flat and facing up; `size` is along x and z.
Node Ground(std::string name, engine::Color color, engine::Vec2 size, const Json& fields = {});
/// An upright ring to fly through along z, at scale 1. `radius` reaches the middle of the tube.
Node Torus(Bundle& bundle, std::string name, engine::Color color, float radius, float tubeRadius,
           const Json& fields = {});

/// A "SpriteRenderer" that shows a sprite of the bundle, at 100 pixels a unit.
Node WorldSprite(std::string name, std::string_view sprite, int sortingOrder = 0, const Json& fields = {});
/// Stands the node on a circle of `distance` round the y axis, `height` up, turned `degrees` about it to face the axis.
Node Around(Node node, float degrees, float distance, float height);
/// A node "Clouds": the bundle's sprite `cloud` all round the sky at two heights, about 20 and 30 degrees above the
/// horizon of a viewer on the y axis `eyeHeight` up, so that a tall screen held upright shows something in its sky
/// above the scenery along the horizon, rather than a wide bare band. `spriteFields` go to each cloud's renderer, and
/// each cloud is on `layer`, for a camera that draws only some. Given `facing`, each cloud carries a component of that
/// type that turns it to face the viewer, for a view that walks far from the ring's middle, where the nearer clouds
/// would otherwise be seen edge-on.
Node CloudRing(std::string_view cloud, float eyeHeight = 0, const Json& spriteFields = {}, int layer = 0,
               std::string_view facing = {});
/// A centred "TextMesh" whose em is `height` units.
Node WorldText(std::string name, std::string_view text, float height, engine::Color color = kInk,
               const Json& fields = {});

/// Returns the name, for use as a reference.
///
///     AddMaterial(bundle, "bark", "Lit", {{"_Color", kBrown}}, {{"_MainTex", "stripes"}});
std::string AddMaterial(Bundle& bundle, std::string name, std::string_view shader, const Json& values = {},
                        const Json& textures = {});
/// Materials then find it by this name.
std::string AddShader(Bundle& bundle, std::string name, std::string_view source);

}  // namespace content
