/*
 * Copies solids into a Box2D world, runs it in short substeps, and copies the dynamic ones back.
 * `MirrorAll` finds or builds a body for each solid and loads its state; while the world runs,
 * `PreSolve` filters contacts and notes touches; `Store` then writes back poses and velocities. A
 * solid whose body type, parts or surfaces have changed gets a new body. Bodies and their parts
 * take the same angle from `AngleOf`, so shapes land where the solid has them even if it is tilted
 * or flipped.
 */
#include "platform/physics/plane/Solver2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/plane/Area.h"

namespace engine::physics {
namespace {

constexpr float kMaxSubsteps = 256;
constexpr float kSpeedHeadroom = 1.5f;  ///< A body may gain speed from a blow during the step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float AngleOf(const Solid& solid) {
    const Vec3 right = solid.rotation * Vec3::Right;
    return std::atan2(right.y, right.x);
}

/// A part in the coordinates of its solid.
struct LocalPart {
    LocalPart(const Part& part, const Solid& solid)
        : id(part.id),
          surface(part.surface),
          area(static_cast<const Area&>(part.geometry)
                   .Within(b2Transform(Flat(solid.position), b2Rot(AngleOf(solid))))) {}

    bool Resembles(const LocalPart& other) const {
        return id == other.id && surface == other.surface && area.Resembles(other.area);
    }

    Id id;
    Surface surface;
    Area area;
};

/// Box2D moves nothing further than two units in one step. Short steps let a world be measured in pixels.
int SubstepsFor(std::span<const Solid> solids, float seconds) {
    float bodyWay = 0;
    float pusherWay = 0;
    for (const Solid& solid : solids) {
        pusherWay = std::max(pusherWay, Flat(solid.travel).Length());
        if (!solid.motion) continue;
        const float speed = Flat(solid.motion->velocity).Length() + Flat(solid.motion->acceleration).Length() * seconds;
        bodyWay = std::max(bodyWay, speed * seconds);
    }
    // A pusher can add its own way to that of a body it hits, so the two maxima are summed. At 500
    // units a second and 0.02 seconds a body goes 10 units: 10 * 1.5 / 2 = 7.5, so 8 substeps.
    const float substeps = (bodyWay + pusherWay) * kSpeedHeadroom / b2_maxTranslation;
    return static_cast<int>(std::ceil(std::clamp(substeps, 1.f, kMaxSubsteps)));
}

}  // namespace

/// Box2D's world, with a look at every contact before it is solved.
class Solver2D::Dynamics final : private b2ContactListener {
public:
    Dynamics() {
        world.SetContactListener(this);
        world.SetAllowSleeping(false);
        // The force applied in `Load` must act in every substep; `Step` clears it after the last.
        world.SetAutoClearForces(false);
    }

    b2World world{{0, 0}};
    PairFilter filter;
    std::vector<Touch> touches;

private:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Box2D enables a contact again when it next updates it, so the filter has to be asked
        // each time.
        if (!filter(a.GetUserData().pointer, b.GetUserData().pointer)) return contact->SetEnabled(false);

        contact->ResetFriction();
        contact->ResetRestitution();
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from a to b; the touch holds it reversed, from b to a. A contact
        // that lasts several substeps is noted again in each.
        touches.push_back({a.GetUserData().pointer, b.GetUserData().pointer, false, Raised(manifold.points[0]),
                           Raised(-manifold.normal),
                           Raised(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity())});
    }
};

/// Box2D's copy of a solid. It lasts while the solid keeps its shape, so that resting contacts stay settled.
class Solver2D::Mirror {
public:
    Mirror(b2World& world, const Solid& solid) : body(CreateBody(world, solid)) {
        for (const Part& given : solid.parts) {
            const LocalPart& part = parts.emplace_back(given, solid);
            for (const Area::Piece& piece : part.area.pieces) {
                b2FixtureDef fixture;
                fixture.shape = &Area::ShapeOf(piece);
                fixture.friction = part.surface.friction;
                fixture.restitution = part.surface.bounciness;
                fixture.userData.pointer = part.id;
                body.CreateFixture(&fixture);
                Weigh(*fixture.shape);
            }
        }
    }
    Mirror(const Mirror&) = delete;
    // `Solver2D` declares `dynamics` before `mirrors`, so the world still exists when the last
    // mirrors remove their bodies.
    ~Mirror() { body.GetWorld()->DestroyBody(&body); }

    bool Matches(const Solid& solid) const {
        return body.GetType() == TypeOf(solid) &&
               std::ranges::equal(parts, solid.parts, [&](const LocalPart& mine, const Part& given) {
                   // Compared in the solid's own coordinates, so moving or turning it does not
                   // rebuild the body.
                   return mine.Resembles({given, solid});
               });
    }

    void Load(const Solid& solid, float seconds) {
        // The solid's position is where its travel ends, so the body starts the step one travel
        // behind.
        const b2Vec2 start = Flat(solid.position - solid.travel);
        if (start != body.GetPosition() || AngleOf(solid) != body.GetAngle()) body.SetTransform(start, AngleOf(solid));
        // A travel of 1 unit in 0.02 seconds becomes 50 units a second, so the body arrives as the
        // step ends.
        if (!solid.motion) return body.SetLinearVelocity(1 / seconds * Flat(solid.travel));

        const Motion& motion = *solid.motion;
        // Moment per unit of surface, to be scaled by the real mass. A 2 by 2 box about the origin
        // has surface 4 and moment 2.67, so a spread of 0.67; a mass of 3 then gives an inertia of
        // 2.
        const float spread = surface > 0 ? moment / surface : 1;
        // An inertia of 0 is how Box2D bars a body from turning.
        const b2MassData mass{motion.mass, {0, 0}, motion.freezeRotation ? 0 : motion.mass * spread};
        body.SetMassData(&mass);
        body.SetBullet(motion.continuous);
        body.SetLinearVelocity(Flat(motion.velocity));
        body.SetAngularVelocity(motion.angularVelocity.z);
        // Must follow the mass and the velocity: the impulse is divided by the inertia and added
        // to the spin just set.
        body.ApplyAngularImpulse(motion.angularImpulse.z, true);
        body.ApplyForceToCenter(motion.mass * Flat(motion.acceleration), true);
    }

    void Store(Solid& solid) const {
        if (!solid.motion) return;
        solid.position = Raised(body.GetPosition()).WithZ(solid.position.z);
        // Only the turn made by Box2D is added, so a tilt or flip out of the plane survives.
        solid.rotation =
            Quat::AngleAxis((body.GetAngle() - AngleOf(solid)) * Math::kRadToDeg, Vec3::Forward) * solid.rotation;
        solid.motion->velocity = Raised(body.GetLinearVelocity());
        solid.motion->angularVelocity = {0, 0, body.GetAngularVelocity()};
    }

private:
    static b2BodyType TypeOf(const Solid& solid) {
        if (solid.motion) return b2_dynamicBody;
        return solid.travel.xy() == Vec2::Zero ? b2_staticBody : b2_kinematicBody;
    }

    static b2Body& CreateBody(b2World& world, const Solid& solid) {
        b2BodyDef definition;
        definition.type = TypeOf(solid);
        definition.position = Flat(solid.position - solid.travel);
        definition.angle = AngleOf(solid);
        return *world.CreateBody(&definition);
    }

    void Weigh(const b2Shape& shape) {
        b2MassData piece;
        shape.ComputeMass(&piece, 1);
        surface += piece.mass;
        moment += piece.I;
    }

    std::vector<LocalPart> parts;
    b2Body& body;
    float surface = 0;
    float moment = 0;  ///< Of the surface, about the body's origin.
};

Solver2D::Solver2D() : dynamics(std::make_unique<Dynamics>()) {}
Solver2D::~Solver2D() = default;

std::vector<Touch> Solver2D::Step(std::span<Solid> solids, float seconds, const PairFilter& filter) {
    MirrorAll(solids, seconds);
    dynamics->filter = filter;
    const int substeps = SubstepsFor(solids, seconds);
    for (int i = 0; i < substeps; ++i) {
        dynamics->world.Step(seconds / static_cast<float>(substeps), kVelocityIterations, kPositionIterations);
    }
    dynamics->world.ClearForces();
    for (Solid& solid : solids) mirrors.at(solid.id)->Store(solid);
    return std::exchange(dynamics->touches, {});
}

void Solver2D::MirrorAll(std::span<const Solid> solids, float seconds) {
    auto old = std::exchange(mirrors, {});
    for (const Solid& solid : solids) {
        // A new id finds a null entry and gets a fresh mirror. Mirrors left in `old` are destroyed
        // when it goes out of scope, which takes the bodies of vanished solids out of the world
        // before it steps.
        auto& mirror = mirrors[solid.id] = std::move(old[solid.id]);
        if (!mirror || !mirror->Matches(solid)) mirror = std::make_unique<Mirror>(dynamics->world, solid);
        mirror->Load(solid, seconds);
    }
}

}  // namespace engine::physics
