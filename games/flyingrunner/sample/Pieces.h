#pragma once

#include "frameworks/stagekit/sample/Stage.h"
#include "tools/content/Clip.h"
#include "tools/content/Model.h"
#include "tools/content/Picture.h"
#include "tools/content/Skeleton.h"

namespace Jetvane::sample {

using namespace content;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// The materials that `AddShaders` adds. All but the sky and the lane rings bend with the track.
inline constexpr const char* kSceneryMaterial = "scenery";
inline constexpr const char* kObstacleMaterial = "obstacle";
inline constexpr const char* kPickupMaterial = "pickup";
inline constexpr const char* kSkyMaterial = "sky";
inline constexpr const char* kBlurShader = "RadialBlur";
/// The lane guide's rings, which fade as the camera comes close to them.
inline constexpr const char* kLaneRingMaterial = "lane_ring";
inline constexpr float kLaneRingRadius = 1.3f;

inline constexpr const char* kVideoBundle = "jetvane_video";
inline constexpr const char* kVideoName = "first_flight";

/// The title's rocket, drawn at the size the title shows it: a silver body with a round window, a red nose and red
/// fins, a flame at its foot, flying up to the right, `pixels` square.
Picture RocketPicture(int pixels);

/// What a level's badge on the map shows on its coloured disc: a won level's flag, the next level's rocket, or the
/// boss that waits in the level.
enum class BadgeFace { Won, Next, Magician, Plane, Skitterbit, Combo };
/// The badge's figure alone, on a clear `pixels` square, drawn in shapes so that it stays sharp as large as it is
/// shown.
Picture BadgeFigure(BadgeFace face, int pixels);

void AddShaders(Bundle& bundle);
void AddSounds(stagekit::Stage& stage);
void AddMenus(stagekit::Stage& stage);
void AddMap(stagekit::Stage& stage);
void AddHud(stagekit::Stage& stage);
/// The flyer, and what follows it.
void AddFlyer(Bundle& bundle, Scene& scene);
Node CoinNode(Bundle& bundle);
Node Elements(Bundle& bundle);
Node Tiles(Bundle& bundle);

/// A model that bends with the track, if it is at or below a node that `Bends`.
inline Node Scenery(Bundle& bundle, std::string name, const Model& model, const char* material = kSceneryMaterial) {
    return ModelNode(bundle, std::move(name), model, {{"material", material}});
}

inline Node& Bends(Node& node) { return node.With("Jetvane.UpdateShaderFromCloud"); }

inline Node Figure(Bundle& bundle, std::string name, Color color) {
    Node figure = Puppet(bundle, std::move(name), color);
    figure.Child("Body").Set("SkinnedMeshRenderer", {{"material", kSceneryMaterial}});
    return figure;
}

/// A skeleton that the game can drive, and that shows nothing until it does.
inline Node Element(Bundle& bundle, Skeleton skeleton) {
    skeleton.Animation("hidden", Clip().On("Bones").Scale({{0, 0}}));
    return skeleton.ToNode(bundle, {{"startingAnimation", "hidden"}, {"unscaled", true}})
        .With("QZV.World.SkeletalAnimatedElement");
}

inline const Json kWaitsToBePlayed = {{"playOnEnable", false}};

}  // namespace Jetvane::sample
