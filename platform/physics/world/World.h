#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Service.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/world/ContactLog.h"
#include "platform/physics/world/Solid.h"
#include "platform/physics/world/Turn.h"

namespace engine::physics {

/// The enabled colliders and bodies of one kind, and all that is the same in 2D and 3D: the order of a step,
/// triggers, filters, queries and reports. The components own the state, so a handler can change anything.
class World : public Service {
public:
    struct Found {
        Ref<PhysicsShape> shape;
        Geometry::Hit hit;
    };

    Id Add(PhysicsShape& shape);
    Id Add(PhysicsBody& body);
    void Remove(Id id);
    void IgnoreLayers(int first, int second, bool ignore);
    bool IgnoresLayers(int first, int second) const { return Layers::Has(ignoredLayers.at(first), second); }

    /// Sweeps `mover`, which stands at `origin`, or without one casts a ray. Nearest first.
    std::vector<Found> Cast(const Geometry* mover, Vec3 origin, Vec3 direction, float length, QueryFilter filter);
    std::vector<Ref<PhysicsShape>> Overlap(const Geometry& probe, QueryFilter filter);

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

    Vec3 gravity = kEarthGravity;

protected:
    /// A transform that moves faster than `fastestMove`, in units a second, has been put somewhere else, and met
    /// nothing on the way. A move made in an update took the frame's time, which on a slow phone spans several steps.
    explicit World(float fastestMove) : fastestMove(fastestMove) {}

private:
    static constexpr Vec3 kEarthGravity{0, -9.81f, 0};

    struct ShapeEntry {
        Id id;
        Ref<PhysicsShape> shape;
        Ref<PhysicsBody> body;           ///< As of this step.
        std::optional<Vec3> lastCenter;  ///< As of the step before.
        Pose lastPose;                   ///< Of its transform, as of the step before, if there is a `lastCenter`.
        std::optional<Vec3> way;         ///< From there to here, unless it jumped.
        std::optional<Turn> turn;        ///< Unless it jumped or kept its heading.
    };
    struct BodyEntry {
        Id id;
        Ref<PhysicsBody> body;
    };

    virtual std::vector<Touch> Solve(std::span<Solid> solids, float seconds, const PairFilter& filter) = 0;
    virtual void DropSolver() = 0;
    /// Calls the listener's hook. `touch.b` is `other`.
    virtual void Tell(Component& listener, Stage stage, const Touch& touch, PhysicsShape& other) = 0;

    void Step(float seconds);
    void AttachShapes();
    std::vector<Touch> MoveBodies(float seconds);
    std::vector<Solid> GatherDynamic(float seconds);
    void GatherParts(std::vector<Solid>& solids);
    /// `longestStride` is the furthest that a transform can move between two steps without jumping.
    void FindTriggers(std::vector<Touch>& touches, float longestStride);
    void Report(const ContactLog::Notice& notice);

    static void TrackWay(ShapeEntry& entry, float longestStride);
    bool Meet(const ShapeEntry& a, const ShapeEntry& b) const;
    static bool MeetOnTheTurn(const ShapeEntry& a, const ShapeEntry& b);
    static const Geometry* Findable(PhysicsShape& shape, QueryFilter filter);
    bool Notices(const ShapeEntry& a, const ShapeEntry& b) const;

    const float fastestMove;
    Id lastId = 0;
    std::vector<ShapeEntry> shapes;  ///< Both by id, which is oldest first.
    std::vector<BodyEntry> bodies;
    std::uint64_t attachedAt = 0;  ///< The version of the scene tree when the shapes last found their bodies.
    std::array<LayerMask, Layers::kCount> ignoredLayers{};
    ContactLog contacts;
    float framesSinceStep = 0;  ///< Seconds of the frames that have ended since the last step.
};

}  // namespace engine::physics
