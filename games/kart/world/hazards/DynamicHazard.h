#pragma once

#include <optional>

#include "games/kart/world/hazards/HitboxHazard.h"
#include "games/kart/world/utils/DynamicPoints.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Zipwick {

class EditorDynamicHazard;

/// A hazard that moves on a timetable: it slides across the road, runs along it or bobs up and down, and hits only
/// while its path says so. One that does not loop goes when its path ends.
///
///     DynamicHazard sweeper(track, marker, false);   // from its track marker
///     sweeper.Update(deltaTime);                     // seconds
///
/// The track outlives it; the animator and the effects belong to its scene object and may be absent.
class DynamicHazard : public HitboxHazard {
public:
    /// How the path moves it: only sideways, only along the road, or both.
    enum class Type { Horizontal = 0, Vertical = 1, Other = 2 };

    DynamicHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, float vertical, bool breakableByVehicles,
                  bool breakableByMissiles, std::string hitFx, bool hfxTrackBundle, std::string explodeFx,
                  std::string explodeSfx, bool efxTrackBundle, std::string vehicleFx, DynamicPoints points, bool loop,
                  float timeOffset, engine::Ref<engine::Animator> horizontalBySpeed,
                  engine::Ref<engine::ParticleSystem> hitboxFx, engine::Ref<engine::ParticleSystem> noHitboxFx,
                  std::string sfxLoop);
    /// From its marker; it loops when `loop` says so.
    DynamicHazard(Track& track, const EditorDynamicHazard& marker, bool loop);
    /// Another of `original`, on `sceneObject`, at the same place on the same timetable.
    DynamicHazard(engine::Ref<engine::SceneObject> sceneObject, const DynamicHazard& original);

    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;
    const Rectangle* RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) override;
    /// Where the path puts it `timeAhead` seconds from now; none past the end of a path that does not loop.
    std::optional<DynamicPoints::Place> Predict(float timeAhead) const;

    const DynamicPoints& Points() const { return points; }
    Type PathType() const { return type; }
    bool ActiveHitbox() const { return activeHitbox; }

    std::string sfxLoop;
    float Timer;
    float BaseDistance;
    engine::Ref<engine::Animator> HorizontalBySpeed;
    engine::Ref<engine::ParticleSystem> HitboxFx, NoHitboxFx;
    const bool loop;

private:
    void Prepare();
    static Type TypeOf(const DynamicPoints& points);

    DynamicPoints points;
    Type type = Type::Other;
    bool activeHitbox = false;
    int currIndex = 0;
    Rectangle avoid;  ///< The whole of a path that runs along the road.
};

/// A spring that pushes karts aside, to one side or away from its middle, and sends missiles past itself.
class Bumper final : public DynamicHazard {
public:
    enum class PushSide { Left = 0, Right = 1, Relative = 2 };
    static constexpr float kSidestep = 0.5f;  ///< At once, before the push.

    Bumper(Track& track, const EditorDynamicHazard& marker, float forcePush, bool tumble, PushSide pushSide);

    void HitVehicle(Vehicle& vehicle) override;
    void HitMissile(Missile& missile) override;
    /// Whether it pushes `interactable` to the right.
    bool ToTheRight(const Interactable& interactable) const;

    float forcePush;
    bool tumble;
    PushSide pushSide;
};

}  // namespace Zipwick
