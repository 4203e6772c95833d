#pragma once

#include <optional>

#include "games/kart/world/missiles/Missiles.h"

namespace engine {
class LineRenderer;
}

namespace Zipwick {

/// The rope between a kart's hook anchor and what it is tied to: 40 points along the track's rail, so that it follows
/// the bends, from a height and side at its back end to those at its front end, and one more point at an end.
struct Rope {
    static constexpr int NUM_OF_POINTS = 40;
    static constexpr float kHookHeight = 0.292f;  ///< Of the rope above the hook's place on the track.

    struct End {
        float distance, height, side;
    };

    /// Finds the line of the object's child "Line", drawn in world coordinates; absent without one.
    static engine::Ref<engine::LineRenderer> LineOf(const engine::Ref<engine::SceneObject>& object);
    /// `before` and `after` are the extra point, put before the rail's points or after them.
    static void Draw(engine::LineRenderer& line, const TrackRails& rails, End back, End front,
                     std::optional<engine::Vec3> before, std::optional<engine::Vec3> after);
    /// The rope's back end at `owner`'s hook anchor.
    static End AnchorOf(const Vehicle& owner);
};

/// The hook: it homes in on a rival like a homing missile, on a rope from its owner's hand. On a hit it sticks in the
/// rival and its owner is pulled along; when its owner tumbles first, the rope is let go.
class HookshotMissile : public HomingMissile {
public:
    HookshotMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                    float backLength, float distance, float horizontal, float speed, float maxDistance,
                    const DataProjectile& data, Powerup powerupId, float handling, float visionForward);

    /// Only placed on the rail: no blend from the hand, and the missile keeps its normal weight.
    void Init(const RailAgent& parent, engine::Vec3 prevPos, engine::Quat prevRot, float deltaTime) override;
    void Update(float deltaTime) override;
    void HitVehicle(Vehicle& vehicle) override;

protected:
    void DrawRope();

    engine::Ref<engine::LineRenderer> lineRenderer;
};

/// The tongue: it flies and lets go like the hook, but only strikes, and goes back into its owner's mouth.
class TongueMissile final : public HookshotMissile {
public:
    using HookshotMissile::HookshotMissile;

    void HitVehicle(Vehicle& vehicle) override;
    void Disappear(bool showFx) override;
};

/// A hook stuck in a rival, which rides with it until its owner has caught up or the pull has ended.
class StuckHookshot final : public Interactable {
public:
    StuckHookshot(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                  float frontLength, float backLength, float distance, float horizontal, float vertical,
                  Vehicle& victim, Vehicle& owner);

    void Update(float deltaTime) override;
    const engine::Ref<Vehicle>& Victim() const { return victim; }

private:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<Vehicle> victim, owner;
};

/// A rope let go: it flies on at 30 units a second and shrinks to a fifth of its length in its one second.
class LooseHookshot final : public Interactable {
public:
    static constexpr float LIFETIME = 1, SPEED = 30;

    LooseHookshot(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                  float frontLength, float backLength, float distance, float horizontal, float vertical,
                  float startLength, float backHorizontal, float backVertical);

    void Update(float deltaTime) override;
    float Length() const { return length; }

private:
    engine::Ref<engine::LineRenderer> lineRenderer;
    float startLength, startHorizontal, startVertical;
    float backHorizontal, backVertical;
    float length;
    float timer = 0;
};

}  // namespace Zipwick
