#pragma once

#include <string_view>

#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Vec.h"
#include "platform/input/Key.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Canvas.h"

namespace Kestro {

/// The game's tags, layers, ground rays, range operations and shake.
namespace KestroUtils {

inline constexpr std::string_view PLAYER_TAG = "Player", PROJECTILE_TAG = "Projectile", OBSTACLE_TAG = "Obstacle",
                                  OBSTACLEDUCK_TAG = "ObstacleDuck", DESTRUCTIBLE_TAG = "Destructible",
                                  COLLECTIBLE_TAG = "Collectible", WEBJUMP_TAG = "WebJump", ENDLINE_TAG = "Ending",
                                  ZAPTORPROJECTILE_TAG = "ZaptorProjectile";

int TRACK_LAYER();
int INTERACTABLE_LAYER();
engine::LayerMask TRACK_MASK();
engine::LayerMask INTERACTABLE_MASK();

struct RayResult {
    bool hit = false;
    float distance = 0;  ///< From `from`, not from the raised start; infinite for a miss.
    engine::Vec3 point;
    engine::Vec3 normal{0, 1, 0};
};
/// A ray from one unit above `from`, at most 100 units long, on the layers of `mask`.
RayResult Raycast(engine::Vec3 from, engine::Vec3 direction, engine::LayerMask mask, bool draw);

struct GroundResult {
    float distance = 0;
    float groundHeight = 0;
    engine::Vec3 normal{0, 1, 0};
};
/// The track under a point.
GroundResult GroundInfo(engine::Vec3 from);

struct GroundedResult {
    bool hit = false;
    engine::Vec3 point, normal;
};
/// A ray `tolerance` long straight down from the point itself.
GroundedResult IsGrounded(engine::Vec3 position, float tolerance);

/// A random index below `amount`, drawn again up to `maxAttempts` times while it equals `ignore`.
int GetRandomIndexWithoutRepeat(int amount, int ignore, int maxAttempts);
float NormalizeInRange(float value, float from, float to);
engine::Vec3 ClampWithBox(engine::Vec3 position, engine::Vec3 boxPosition, engine::Vec3 boxSize);
bool IsInsideBox(engine::Vec3 position, engine::Vec3 boxPosition, engine::Vec3 boxSize);

struct DotResult {
    bool result = false;
    float dot = 0;
};
/// `compare` 1: at least `value`; -1: at most; 0: at least in size.
DotResult Dot(engine::Vec3 from, engine::Vec3 to, engine::Vec3 direction, float value, int compare);
/// The signed unit axis of the largest component, x before y before z.
engine::Vec3 AbsoluteDirection(engine::Vec3 direction);
engine::SceneObject& SpawnElement(const engine::SceneObject& pattern, engine::Vec3 position);

/// Coins springing out of a broken crate, one a frame, landing ahead of it; each then goes to the hero's magnet
/// (or away after 2 s), and one bolt icon flies to the HUD. On the gameplay manager.
void SpawnCrateCoins(const engine::SceneObject& pattern, engine::Vec3 position, int amount, const engine::Curve& curve,
                     float force, bool autoCollect);
/// An icon flies from a world point into the HUD's bolts meter, on the application manager; nothing while the HUD
/// is closed. The canvas is not used.
void SpawnToHud(const engine::SceneObject& pattern, engine::Vec3 from, engine::Vec3 to,
                engine::Ref<engine::Canvas> uiCanvas, engine::Ref<engine::Camera> uiCamera,
                engine::Ref<engine::Camera> worldCamera, engine::Ref<engine::ParticleSystem> hudGlowParticles);

/// A developer key: only with the debug console on.
bool DeveloperKey(engine::Key key);

/// Shakes `target` about its place on x and y, on the gameplay manager, then puts it back.
void Shake(engine::Transform& target, float amplitude, float stretch, float duration);

}  // namespace KestroUtils

/// Smoothing that follows a moving target, critically damped.
struct Vector3SmoothDamp {
    engine::Vec3 Smooth(engine::Vec3 current, engine::Vec3 wanted, engine::Vec3 smoothTime);
    engine::Vec3 Smooth(engine::Vec3 wanted, engine::Vec3 smoothTime) { return Smooth(damp, wanted, smoothTime); }

    engine::Vec3 vel, damp;
};

/// The same on one value, which snaps to its target once it has settled: once a step moves it by less than 0.01 within
/// 0.01 of the target. A value that has just set off from rest also moves little in a step, but is not settled.
struct FloatSmoothDamp {
    explicit FloatSmoothDamp(float init = 0) : damp(init) {}
    float Smooth(float current, float wanted, float smoothTime);
    float Smooth(float wanted, float smoothTime) { return Smooth(damp, wanted, smoothTime); }

    float vel = 0, damp = 0;
};

/// A game-level tag for objects whose engine tag is taken.
class KestroTag final : public engine::Component {
public:
    enum class TagEnum { none = 0, EndRoomEntered = 1, ZaptorProjectile = 2 };

    static void Describe(engine::Type<KestroTag>& type);
    /// Of the nearest `KestroTag` on the object or above it.
    static TagEnum GetTag(const engine::SceneObject& object);
    /// Throws `std::invalid_argument` for a name that is no tag.
    TagEnum Tag() const;

    std::string tagType = "none";
};

}  // namespace Kestro
