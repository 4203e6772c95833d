#include "tools/content/Scenery.h"

#include <fmt/format.h>

#include "platform/render/TextLayout.h"
#include "tools/content/Model.h"
#include "tools/content/Picture.h"

namespace content {
namespace {

using engine::Color;
using engine::Primitive;
using engine::Vec2;
using engine::Vec3;

Node Carrying(std::string name, std::string_view type, Json defaults, const Json& fields) {
    return Node(std::move(name)).With(type, defaults.Merge(fields));
}

Node MainCamera(Json defaults, const Json& fields) {
    return Carrying("Main Camera", "Camera", std::move(defaults), fields).Tag("MainCamera");
}

/// The band of the sky that its picture spans, in degrees up from the horizon: from a little below it to a little
/// above where the fade reaches the top's colour. The panorama sky keeps the band's edge rows beyond it.
constexpr float kSkyBandFrom = -2, kSkyBandTo = 32;

/// The sky all round, laid out as the panorama sky reads it: across, a whole turn about the vertical; up, the band, at
/// as many pixels a degree as a tablet's screen shows at the middle, so that the clouds stay sharp. As the gradient
/// sky it fades from the horizon's colour to the top's by 30 degrees up, the horizon's colour below; clouds float from
/// 1 to 12 degrees up.
Picture CloudySkyPicture(Color top, Color horizon) {
    constexpr float kPerDegree = 16;  // across as well as up
    constexpr int kWide = static_cast<int>(360 * kPerDegree);
    constexpr int kHigh = static_cast<int>((kSkyBandTo - kSkyBandFrom) * kPerDegree);
    constexpr float kFadeDegrees = 30;
    // Where a point so many degrees round the turn and up stands in the picture, from its middle.
    const auto at = [](float turn, float up) {
        return Vec2{(turn - 180) * kPerDegree, (up - (kSkyBandFrom + kSkyBandTo) / 2) * kPerDegree};
    };
    Picture sky(kWide, kHigh, horizon);
    sky.Draw(Picture(kWide, static_cast<int>(kFadeDegrees * kPerDegree)).Gradient(top, horizon),
             at(180, kFadeDegrees / 2));
    sky.Box(at(180, (kFadeDegrees + kSkyBandTo) / 2), {kWide, (kSkyBandTo - kFadeDegrees) * kPerDegree}, top);
    struct Cloud {
        float turn, degreesUp, size;
    };
    // Clear of the picture's ends, where the turn comes round.
    constexpr Cloud kClouds[] = {{20, 4, 1},        {55, 2.5f, 0.8f}, {95, 5, 1.1f},  {135, 3, 0.9f}, {170, 4.5f, 1},
                                 {210, 2.5f, 0.8f}, {250, 5, 1.2f},   {290, 3, 0.9f}, {325, 4.5f, 1}};
    for (const Cloud& cloud : kClouds) {
        const Vec2 middle = at(cloud.turn, cloud.degreesUp);
        const float degree = cloud.size * kPerDegree;
        sky.Ellipse(middle, Vec2{16, 3.5f} * degree, kWhite)
            .Disc(middle + Vec2{-3, 1.5f} * degree, 2.5f * degree, kWhite)
            .Disc(middle + Vec2{2.5f, 2} * degree, 3 * degree, kWhite);
    }
    return sky;
}

}  // namespace

Node Camera2D(float halfHeight, Color background, const Json& fields) {
    return MainCamera({{"orthographic", true}, {"orthographicSize", halfHeight}, {"backgroundColor", background}},
                      fields)
        .At(0, 0, -10);
}

Node Camera3D(Vec3 position, Vec3 lookAt, const Json& fields) {
    const Vec3 angles = engine::Quat::LookRotation(lookAt - position).EulerAngles();
    return MainCamera({{"backgroundColor", kSky}}, fields).At(position).Rotated(angles.x, angles.y, angles.z);
}

Node Sun(const Json& fields) { return Carrying("Sun", "Light", {{"intensity", 0.7f}}, fields).Rotated(52, 25, 0); }

Node Sky(Bundle& bundle, Color top, Color horizon, const Json& fields) {
    const std::string name = fmt::format("sky-{}-{}", top.ToHex().substr(1), horizon.ToHex().substr(1));
    AddMaterial(bundle, name, "Sky/Gradient",
                {{"_SkyColor", top}, {"_HorizonColor", horizon}, {"_GroundColor", horizon}});
    return Carrying("Environment", "Environment", {{"skybox", name}, {"fogColor", horizon}}, fields);
}

Node CloudySky(Bundle& bundle, Color top, Color horizon, const Json& fields) {
    const std::string name = fmt::format("cloudy-sky-{}-{}", top.ToHex().substr(1), horizon.ToHex().substr(1));
    constexpr int kRepeat = 0;  // round the turn
    bundle.Add(name, CloudySkyPicture(top, horizon), {{"wrap", kRepeat}});
    AddMaterial(bundle, name, "Sky/Panorama", {{"_Band", engine::Vec4{kSkyBandFrom, kSkyBandTo, 0, 0}}},
                {{"_MainTex", name}});
    return Carrying("Environment", "Environment", {{"skybox", name}, {"fogColor", horizon}}, fields);
}

Node Shape(std::string name, Primitive shape, Color color, Vec3 scale, const Json& fields) {
    return Carrying(std::move(name), "MeshRenderer", {{"primitive", shape}, {"color", color}}, fields)
        .Scaled(scale.x, scale.y, scale.z);
}

Node Box(std::string name, Color color, Vec3 size, const Json& fields) {
    return Shape(std::move(name), Primitive::Box, color, size, fields);
}

Node Sphere(std::string name, Color color, float diameter, const Json& fields) {
    return Shape(std::move(name), Primitive::Sphere, color, Vec3::One * diameter, fields);
}

Node Ground(std::string name, Color color, engine::Vec2 size, const Json& fields) {
    constexpr float kPlaneSide = 10;
    return Shape(std::move(name), Primitive::Plane, color, {size.x / kPlaneSide, 1, size.y / kPlaneSide}, fields);
}

Node Torus(Bundle& bundle, std::string name, Color color, float radius, float tubeRadius, const Json& fields) {
    const std::string mesh = fmt::format("torus-{:.0f}-{:.0f}", radius * 1000, tubeRadius * 1000);
    AddModel(bundle, mesh, Model().Add(engine::MeshData::Torus(radius, tubeRadius), kWhite, {}, Vec3::One, {90, 0, 0}));
    return Carrying(std::move(name), "MeshRenderer", {{"mesh", mesh}, {"color", color}}, fields);
}

Node WorldSprite(std::string name, std::string_view sprite, int sortingOrder, const Json& fields) {
    return Carrying(std::move(name), "SpriteRenderer", {{"sprite", sprite}, {"sortingOrder", sortingOrder}}, fields);
}

Node Around(Node node, float degrees, float distance, float height) {
    return node.At((engine::Quat::Euler(0, degrees, 0) * Vec3::Forward * distance).WithY(height))
        .Rotated(0, degrees, 0);
}

Node CloudRing(std::string_view cloud, float eyeHeight, const Json& spriteFields, int layer, std::string_view facing) {
    constexpr int kClouds = 12;
    constexpr float kDistance = 30;
    constexpr float kHeights[] = {11, 17};  // above the eye: about 20 and 30 degrees up
    constexpr float kScale = 8;
    Node clouds("Clouds");
    for (int i = 0; i < kClouds; ++i) {
        Node& added = clouds.Add(Around(WorldSprite("Cloud", cloud, 0, spriteFields).Scaled(kScale),
                                        static_cast<float>(i) * 360 / kClouds, kDistance,
                                        eyeHeight + kHeights[i % std::size(kHeights)]));
        if (layer != 0) added.Layer(layer);
        if (!facing.empty()) added.With(facing);
    }
    return clouds;
}

Node WorldText(std::string name, std::string_view text, float height, Color color, const Json& fields) {
    constexpr float kFontSize = 40;
    const Json defaults = {{"text", text},
                           {"fontSize", kFontSize},
                           {"characterSize", height * 10 / kFontSize},
                           {"anchor", engine::TextAnchor::MiddleCenter},
                           {"color", color}};
    return Carrying(std::move(name), "TextMesh", defaults, fields);
}

std::string AddMaterial(Bundle& bundle, std::string name, std::string_view shader, const Json& values,
                        const Json& textures) {
    bundle.AddData(name, "Material", {{"shader", shader}, {"values", values}, {"textures", textures}});
    return name;
}

std::string AddShader(Bundle& bundle, std::string name, std::string_view source) {
    bundle.AddText(name + ".shader", source);
    return name;
}

}  // namespace content
