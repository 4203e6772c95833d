#pragma once

#include <limits>
#include <optional>

#include "games/kart/world/track/Interactable.h"

namespace Zipwick {

class Track;

/// A slope on the road: it lifts what drives onto it from its start at `Angle` degrees, and launches it into the air
/// from its front end. A kart half off its side is moved onto its edge; one beside it stays beside it.
///
///     Ramp kicker(rails, object, 2, 3, 3, 120, 0, 0, 20, 15);  // 20 degrees, at most 15 upward
class Ramp : public Interactable {
public:
    Ramp(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
         float backLength, float distance, float horizontal, float vertical, float angle,
         float maxSpeedY = std::numeric_limits<float>::max());

    float Angle() const { return angle; }
    float Height() const;
    /// The surface's height at a lap distance: 0 at the start, rising ahead of it.
    float RampHeight(const CircularFloat& at) const;
    /// Under `agent`, whose rear may not have reached the start yet.
    float RampHeight(const RailAgent& agent) const;
    void BumpInside(RailAgent& agent, bool right) const;
    void BumpOutside(RailAgent& agent, bool right) const;

    bool StartCollision(RailAgent& agent) override;
    void UpdateCollision(RailAgent& agent, float deltaTime) override;
    void StopCollision(RailAgent& agent) override;

    const float maxSpeedY;

protected:
    float angle;

private:
    float Start() const { return Distance() - backLength; }
};

/// A ramp that tilts from one angle to the other and back: it rests `switchTime` seconds, then turns over
/// `transitionTime`, after a first wait of `timeOffset`.
class DynamicRamp final : public Ramp {
public:
    DynamicRamp(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                float frontLength, float backLength, float distance, float horizontal, float angle1, float angle2,
                float switchTime, float transitionTime, float timeOffset, bool onIniAngle);

    void Update(float deltaTime) override;
    void UpdateCollision(RailAgent& agent, float deltaTime) override;

private:
    void ShapeSurface() const;

    const float iniAngle, endAngle, transitionTime, switchTime;
    float transitionTimer = 0, switchTimer, offsetTimer;
    bool isInTransition = false;
    bool onIniAngle;
};

/// A raised floor that karts drive on top of.
class Platform final : public Interactable {
public:
    static constexpr float kLift = 0.1f;

    Platform(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
             float backLength, float distance, float horizontal, float vertical);

    /// Also where the rail climbs between the two boxes: what stands lower on a slope still reaches it.
    bool CollidesWith(const Interactable& o2, const CircularFloat& lapDistance, float front, float back) const override;
    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;
};

/// A wall that stands on the road, full width along its middle and tapering at both ends towards the side that
/// `orientation` names, where it stays at full width; it pushes karts and missiles off towards its free side.
class Wall final : public Interactable {
public:
    enum class Orientation { Left = 0, Right = 1 };
    static constexpr float kClearance = 0.01f;

    Wall(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
         float middleLength, float backLength, float distance, float horizontal, float vertical,
         Orientation orientation);

    bool StartCollision(RailAgent& agent) override;
    void UpdateCollision(RailAgent& agent, float deltaTime) override;

    const float wallBackLength, wallFrontLength, wallMidLength;
    const Orientation orientation;

private:
    struct Edges {
        float left, right;
    };
    bool TouchesMiddle(const RailAgent& agent);
    /// The edges of the tapers where `agent` touches them; none where it does not.
    std::optional<Edges> FrontTaper(const RailAgent& agent);
    std::optional<Edges> BackTaper(const RailAgent& agent) const;
    /// Puts `agent` at `horizontal`, and tells it of the wall.
    void Push(RailAgent& agent, float horizontal, bool toTheRight) const;

    CircularFloat auxLapDist;
};

}  // namespace Zipwick
