/*
 * Runs solids through a Bullet world, in as many substeps as fast continuous bodies need, up to a
 * limit. `MirrorAll` reuses or builds a rigid body for each solid and loads its state, `Glide`
 * moves those without motion along before each substep, and `Store` copies the dynamic ones back.
 * Between detection and solving, contacts are filtered, given their friction and bounciness, and
 * recorded as touches. Bodies point back to the caller's solids, so these must stay in place until
 * `Step` returns.
 */
#include "platform/physics/space/Solver3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/space/Convert.h"
#include "platform/physics/space/Volume.h"

namespace engine::physics {
namespace {

constexpr float kMaxSubsteps = 64;
constexpr float kSamePlace = 0.002f;
constexpr float kRestingSpeed = 1;       ///< Slower impacts do not bounce.
constexpr float kRestingDepth = 0.002f;  ///< At exactly 0, a resting contact would come and go.
constexpr int kPooledContacts = 128;

const Volume& VolumeOf(const Part& part) { return static_cast<const Volume&>(part.geometry); }
btTransform PoseOf(const Solid& solid) { return btTransform(ToBullet(solid.rotation), ToBullet(solid.position)); }

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

/// What Bullet's world borrows.
struct Machinery {
    // This struct is the first base of `Dynamics`, so it is built before the world that keeps
    // pointers to it, and destroyed after it. The dispatcher in turn needs the configuration above
    // it.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

bool SamePlace(const btTransform& a, const btTransform& b) {
    // Two rows of a rotation fix the third, so comparing two is enough.
    return a.getOrigin().distance(b.getOrigin()) < kSamePlace &&
           (a.getBasis()[0] - b.getBasis()[0]).length() + (a.getBasis()[1] - b.getBasis()[1]).length() < kSamePlace;
}

const Part& PartOf(const btCollisionObject& object, int child) {
    const auto& parts = static_cast<const Solid*>(object.getUserPointer())->parts;
    // With a single part the index is ignored, as a plain shape has no children to number.
    return parts.size() == 1 ? parts.front() : parts.at(static_cast<std::size_t>(child));
}

Vec3 VelocityOf(const btCollisionObject& object) {
    return FromBullet(btRigidBody::upcast(&object)->getLinearVelocity());
}

/// Enough steps that no continuous body moves further in one than half its thinnest part.
int SubstepsFor(std::span<const Solid> solids, float seconds) {
    float substeps = 1;
    for (const Solid& solid : solids) {
        if (!solid.motion || !solid.motion->continuous) continue;
        const float way = solid.motion->velocity.Length() * seconds;
        for (const Part& part : solid.parts) {
            btVector3 min, max;
            VolumeOf(part).shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 half = (max - min) / 2;
            // At 30 units a second and 0.02 seconds a body goes 0.6 units; with a thinnest half of
            // 0.25 that is 2.4, so 3 substeps.
            substeps = std::max(substeps, way / half[half.minAxis()]);
        }
    }
    return static_cast<int>(std::ceil(std::min(substeps, kMaxSubsteps)));
}

}  // namespace

/// Bullet's world, with a look at every contact point between its detection and its solving.
class Solver3D::Dynamics final : private Machinery, public btDiscreteDynamicsWorld {
public:
    Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        getSolverInfo().m_restitutionVelocityThreshold = kRestingSpeed;
        // Being pushed out of an overlap gives no speed, or a body that lands would hop.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        getSolverInfo().m_linearSlop = kRestingDepth;
    }

    PairFilter filter;
    std::vector<Touch> touches;

private:
    // Bullet calls this in each substep once contacts are found, so what `Review` removes or
    // changes takes effect in the solving that follows.
    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Review(*dispatcher.getManifoldByIndexInternal(i));
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    void Review(btPersistentManifold& manifold) {
        // Backwards, because removing a point moves the last one into its place, and that one has
        // been reviewed already.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const Part& a = PartOf(*manifold.getBody0(), point.m_index0);
            const Part& b = PartOf(*manifold.getBody1(), point.m_index1);
            if (!filter(a.id, b.id)) {
                manifold.removeContactPoint(i);
                continue;
            }
            // Friction of 0.4 and 0.9 gives 0.6; for bounciness the larger value wins, so one
            // bouncy part is enough.
            point.m_combinedFriction = std::sqrt(a.surface.friction * b.surface.friction);
            point.m_combinedRestitution = std::max(a.surface.bounciness, b.surface.bounciness);
            // Noted for each contact point, so one pair of parts may appear several times in a
            // step.
            touches.push_back({a.id, b.id, false, FromBullet(point.m_positionWorldOnB),
                               FromBullet(point.m_normalWorldOnB),
                               VelocityOf(*manifold.getBody1()) - VelocityOf(*manifold.getBody0())});
        }
    }
};

/// Bullet's copy of a solid. It lasts while the solid keeps its shape, so that resting contacts stay settled.
class Solver3D::Mirror {
public:
    Mirror(Dynamics& dynamics, const Solid& solid) : dynamics(dynamics), isDynamic(solid.motion.has_value()) {
        for (const Part& part : solid.parts) shapes.push_back(VolumeOf(part).shape);
        body.setWorldTransform(PoseOf(solid));
        if (isDynamic) {
            for (const Part& part : solid.parts) {
                compound.addChildShape(PoseOf(solid).inverseTimes(VolumeOf(part).pose), VolumeOf(part).shape.get());
            }
            // A body with no collider still falls and spins; it has a unit size, and meets nothing.
            if (shapes.empty())
                body.setCollisionShape(&standIn);
            else
                body.setCollisionShape(&compound);
            // A body built with mass 0 is static to Bullet, so it needs some mass before it is
            // added to the world; `Load` sets the real one.
            body.setMassProps(1, {1, 1, 1});
            body.setFlags(BT_DISABLE_WORLD_GRAVITY);
            dynamics.addRigidBody(&body, btBroadphaseProxy::DefaultFilter,
                                  shapes.empty() ? 0 : btBroadphaseProxy::AllFilter);
        } else {
            body.setCollisionShape(shapes.front().get());
            body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            // Solids without motion pair only with dynamic bodies, never with one another.
            dynamics.addRigidBody(&body, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
        }
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    Mirror(const Mirror&) = delete;
    ~Mirror() { dynamics.removeRigidBody(&body); }

    bool Matches(const Solid& solid) const {
        if (isDynamic != solid.motion.has_value() || shapes.size() != solid.parts.size()) return false;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Volume& volume = VolumeOf(solid.parts[i]);
            // Shapes are compared by address. This mirror shares their ownership, so no other
            // shape can take over an address while it lives.
            if (shapes[i] != volume.shape) return false;
            if (isDynamic &&
                !SamePlace(compound.getChildTransform(static_cast<int>(i)), PoseOf(solid).inverseTimes(volume.pose)))
                return false;
        }
        return true;
    }

    void Load(Solid& solid) {
        // Set anew for every step, as the caller's solids may lie elsewhere in memory by then.
        body.setUserPointer(&solid);
        if (!isDynamic) {
            Glide(solid, 0);
            // Bullet derives a kinematic body's velocity from this pose and the next one. It must
            // begin where the travel starts, or the jump from the last step would count as speed.
            body.setInterpolationWorldTransform(body.getWorldTransform());
            return;
        }
        const Motion& motion = *solid.motion;
        btVector3 inertia;
        body.getCollisionShape()->calculateLocalInertia(motion.mass, inertia);
        body.setMassProps(motion.mass, motion.freezeRotation ? btVector3(0, 0, 0) : inertia);
        // Placing the body also refreshes its inertia in world axes, so this goes after the mass
        // and before the torque impulse. `setGravity` needs the mass too, to turn the acceleration
        // into a force.
        body.setCenterOfMassTransform(PoseOf(solid));
        body.setGravity(ToBullet(motion.acceleration));
        body.setLinearVelocity(ToBullet(motion.velocity));
        body.setAngularVelocity(ToBullet(motion.angularVelocity));
        body.applyTorqueImpulse(ToBullet(motion.angularImpulse));
    }

    void Glide(const Solid& solid, float progress) {
        if (isDynamic) return;
        // Only the position is spread over the substeps; the rotation applies at once. For a
        // travel of 2 that ends at x = 10, a progress of 0.25 gives 10 - 2 * 0.75 = 8.5.
        body.setWorldTransform(
            btTransform(ToBullet(solid.rotation), ToBullet(solid.position - solid.travel * (1 - progress))));
    }

    void Store(Solid& solid) const {
        if (!isDynamic) return;
        solid.position = FromBullet(body.getCenterOfMassPosition());
        solid.rotation = FromBullet(body.getOrientation());
        solid.motion->velocity = FromBullet(body.getLinearVelocity());
        solid.motion->angularVelocity = FromBullet(body.getAngularVelocity());
    }

private:
    Dynamics& dynamics;
    bool isDynamic;
    std::vector<std::shared_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    btSphereShape standIn{0.5f};
    btRigidBody body{0, nullptr, nullptr};
};

Solver3D::Solver3D() : dynamics(std::make_unique<Dynamics>()) {}
Solver3D::~Solver3D() = default;

std::vector<Touch> Solver3D::Step(std::span<Solid> solids, float seconds, const PairFilter& filter) {
    MirrorAll(solids);
    dynamics->filter = filter;
    const int substeps = SubstepsFor(solids, seconds);
    const float share = 1 / static_cast<float>(substeps);
    for (int i = 1; i <= substeps; ++i) {
        for (const Solid& solid : solids) mirrors.at(solid.id)->Glide(solid, static_cast<float>(i) * share);
        // With a limit of 0, Bullet takes one step of exactly this length instead of dividing the
        // time into fixed steps of its own.
        dynamics->stepSimulation(seconds * share, 0);
    }
    for (Solid& solid : solids) mirrors.at(solid.id)->Store(solid);
    return std::exchange(dynamics->touches, {});
}

void Solver3D::MirrorAll(std::span<Solid> solids) {
    auto old = std::exchange(mirrors, {});
    for (Solid& solid : solids) {
        // What stays behind in `old` is destroyed on return, so its bodies leave the world before
        // the first substep.
        auto& mirror = mirrors[solid.id] = std::move(old[solid.id]);
        if (!mirror || !mirror->Matches(solid)) mirror = std::make_unique<Mirror>(*dynamics, solid);
        mirror->Load(solid);
    }
}

}  // namespace engine::physics
