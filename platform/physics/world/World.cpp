#include "platform/physics/world/World.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "platform/core/Time.h"
#include "platform/physics/world/Broadphase.h"

namespace engine::physics {
namespace {

/// Two that turn and have not touched after this many advances only graze each other.
constexpr int kMostAdvances = 64;
constexpr float kTouching = 0.001f;

template <class Entries>
auto* FindById(Entries& entries, Id id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entries::value_type::id);
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

template <class Entries>
void EraseById(Entries& entries, Id id) {
    if (auto* entry = FindById(entries, id)) entries.erase(entries.begin() + (entry - entries.data()));
}

/// The physics libraries abort on infinities, and on what is not a number.
Vec3 Usable(Vec3 v) { return InWorld(v) ? v : Vec3::Zero; }
float Usable(float value) { return InWorld(value) ? std::max(value, 0.f) : 0; }

Vec3 Slowed(Vec3 velocity, float drag, float seconds) { return Usable(velocity) / (1 + Usable(drag) * seconds); }

/// Half a turn about x, y or z.
constexpr Quat kHalfTurns[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

/// A transform's turn, with the half turns that the mirrors in its scale and its parents' make, and whether an odd
/// number of them turns it inside out. What the scales stretch by is left out, as it is from the shapes, which stand in
/// the turn; so where nothing is mirrored, this is just the transform's rotation.
struct Facing {
    Quat turn;
    bool insideOut = false;
};

Facing FacingOf(const Transform& transform) {
    const Transform* parent = transform.parent().Get();
    Facing facing = parent ? FacingOf(*parent) : Facing{};
    facing.turn = parent ? facing.turn * transform.localRotation() : transform.localRotation();
    const Vec3 scale = transform.localScale();
    const bool insideOut = (scale.x < 0) != (scale.y < 0) != (scale.z < 0);
    // The axes that still point backwards once an odd mirror has turned all three inside out. Two of them are a half
    // turn about the third.
    const std::array reversed{(scale.x < 0) != insideOut, (scale.y < 0) != insideOut, (scale.z < 0) != insideOut};
    if (std::ranges::count(reversed, true) == 2) {
        facing.turn = facing.turn * kHalfTurns[std::ranges::find(reversed, false) - reversed.begin()];
    }
    facing.insideOut = facing.insideOut != insideOut;
    return facing;
}

/// Which way a transform's axes point in the world. Inside out, it reads as turned over about an axis in its xy plane,
/// which mirrors what lies flat in that plane; so what turns under a mirror is seen to turn the way that it is drawn.
Quat Drawn(const Transform& transform) {
    const Facing facing = FacingOf(transform);
    return facing.insideOut ? facing.turn * kHalfTurns[2] : facing.turn;
}

}  // namespace

Id World::Add(PhysicsShape& shape) { return shapes.emplace_back(++lastId, shape).id; }
Id World::Add(PhysicsBody& body) { return bodies.emplace_back(++lastId, body).id; }

void World::Remove(Id id) {
    EraseById(shapes, id);
    EraseById(bodies, id);
}

void World::IgnoreLayers(int first, int second, bool ignore) {
    const auto note = [ignore](LayerMask& mask, int layer) {
        mask = ignore ? mask | Layers::Bit(layer) : mask & ~Layers::Bit(layer);
    };
    note(ignoredLayers.at(first), second);
    note(ignoredLayers.at(second), first);
}

const Geometry* World::Findable(PhysicsShape& shape, QueryFilter filter) {
    if (!Layers::Has(filter.layers, shape.object().layer()) || (shape.isTrigger && !filter.hitsTriggers))
        return nullptr;
    shape.Refresh();
    return shape.geometry.get();
}

std::vector<World::Found> World::Cast(const Geometry* mover, Vec3 origin, Vec3 direction, float length,
                                      QueryFilter filter) {
    const Ray ray{origin, Usable(direction).Normalized()};
    if (!InWorld(origin) || ray.direction == Vec3::Zero || !(length >= 0)) return {};
    const Vec3 girth = mover ? mover->bounds().size : Vec3::Zero;

    std::vector<Found> found;
    for (const ShapeEntry& entry : shapes) {
        const Geometry* target = Findable(*entry.shape, filter);
        if (!target) continue;
        const Bounds reach{entry.shape->box.center, entry.shape->box.size + girth};
        const std::optional<float> nearest = reach.Raycast(ray);
        if (!nearest || *nearest > length) continue;

        const float needed = std::min(length, *nearest + reach.size.Length());
        const auto hit =
            mover ? mover->Sweep(*target, ray.direction, needed) : target->Raycast(origin, ray.direction, needed);
        if (hit) found.push_back({entry.shape, *hit});
    }
    std::ranges::stable_sort(found, {}, [](const Found& one) { return one.hit.distance; });
    return found;
}

std::vector<Ref<PhysicsShape>> World::Overlap(const Geometry& probe, QueryFilter filter) {
    const Bounds box = probe.bounds();
    if (!InWorld(box.center)) return {};
    std::vector<Ref<PhysicsShape>> found;
    for (const ShapeEntry& entry : shapes) {
        const Geometry* target = Findable(*entry.shape, filter);
        if (target && box.Intersects(entry.shape->box) && probe.Overlaps(*target)) found.push_back(entry.shape);
    }
    return found;
}

void World::OnPhase(Phase phase) {
    if (phase == Phase::Physics) Step(Time::FixedStep());
    if (phase == Phase::FrameEnds) framesSinceStep += Time::Delta();
}

void World::CleanUp() {
    gravity = kEarthGravity;
    ignoredLayers = {};
    contacts = {};
    framesSinceStep = 0;
    DropSolver();
}

void World::Count(Census& census) const {
    if (!shapes.empty()) census["colliders"] += std::ssize(shapes);
    if (!bodies.empty()) census["bodies"] += std::ssize(bodies);
    // The layer matrix is symmetric: each pair is counted once, from its lower layer.
    long ignoredPairs = 0;
    for (int layer = 0; layer < Layers::kCount; ++layer) ignoredPairs += std::popcount(ignoredLayers[layer] >> layer);
    if (ignoredPairs > 0) census["ignored layer pairs"] += ignoredPairs;
}

void World::Step(float seconds) {
    AttachShapes();
    std::vector<Touch> touches = MoveBodies(seconds);
    FindTriggers(touches, fastestMove * std::max(seconds, std::exchange(framesSinceStep, 0.f)));
    for (const BodyEntry& entry : bodies) {
        PhysicsBody& body = *entry.body;
        body.acceleration = body.angularImpulse = body.travel = Vec3::Zero;
        body.hasJumped = false;
    }
    for (const ContactLog::Notice& notice : contacts.Advance(std::move(touches))) Report(notice);
}

void World::AttachShapes() {
    if (std::exchange(attachedAt, SceneObject::StructureVersion()) == SceneObject::StructureVersion()) return;

    std::unordered_map<const Transform*, Ref<PhysicsBody>> bodyOn;
    for (const BodyEntry& entry : bodies) bodyOn.emplace(&entry.body->transform(), entry.body);

    for (ShapeEntry& entry : shapes) {
        entry.body = nullptr;
        if (bodyOn.empty()) continue;
        for (const Transform* at = &entry.shape->transform(); at && !entry.body; at = at->parent().Get()) {
            if (const auto found = bodyOn.find(at); found != bodyOn.end()) entry.body = found->second;
        }
    }
}

std::vector<Touch> World::MoveBodies(float seconds) {
    std::vector<Solid> solids = GatherDynamic(seconds);
    const std::size_t dynamicCount = solids.size();
    if (dynamicCount == 0) return {};
    GatherParts(solids);

    auto touches =
        Solve(solids, seconds, [this](Id a, Id b) { return Notices(*FindById(shapes, a), *FindById(shapes, b)); });
    for (const Solid& solid : std::span(solids).first(dynamicCount)) {
        PhysicsBody& body = *FindById(bodies, solid.id)->body;
        body.linearVelocity = solid.motion->velocity;
        body.spin = solid.motion->angularVelocity;
        body.Glide(solid.position);
        if (!body.freezeRotation && body.spin != Vec3::Zero) body.transform().SetRotation(solid.rotation);
    }
    return touches;
}

std::vector<Solid> World::GatherDynamic(float seconds) {
    std::vector<Solid> solids;
    for (const BodyEntry& entry : bodies) {
        const PhysicsBody& body = *entry.body;
        if (body.isKinematic || !InWorld(body.transform().position())) continue;
        const Motion motion{
            .mass = body.usableMass(),
            .freezeRotation = body.freezeRotation,
            .continuous = body.continuous,
            .velocity = Slowed(body.linearVelocity, body.drag, seconds),
            .angularVelocity = body.freezeRotation ? Vec3::Zero : Slowed(body.spin, body.angularDrag, seconds),
            .acceleration = Usable(body.acceleration + gravity * (body.useGravity ? body.gravityScale : 0)),
            .angularImpulse = Usable(body.angularImpulse),
        };
        solids.push_back({entry.id, body.transform().position(), body.transform().rotation(), {}, motion});
    }
    return solids;
}

/// Gives the dynamic solids their colliders, and appends a solid for each of the other colliders.
void World::GatherParts(std::vector<Solid>& solids) {
    std::vector<Solid> unpushable;
    for (const ShapeEntry& entry : shapes) {
        PhysicsShape& shape = *entry.shape;
        if (shape.isTrigger) continue;
        shape.Refresh();
        if (!shape.geometry) continue;

        const Part part{entry.id, *shape.geometry, {Usable(shape.friction), std::min(Usable(shape.bounciness), 1.f)}};
        if (Solid* dynamic = entry.body ? FindById(solids, entry.body->id) : nullptr) {
            if (part.geometry.CanBeDynamic()) dynamic->parts.push_back(part);
        } else {
            const Vec3 travel = entry.body ? Usable(entry.body->travel) : Vec3::Zero;
            unpushable.push_back(
                {entry.id, shape.transform().position(), shape.transform().rotation(), {part}, {}, travel});
        }
    }
    for (Solid& solid : unpushable) solids.push_back(std::move(solid));
}

void World::FindTriggers(std::vector<Touch>& touches, float longestStride) {
    std::vector<Extent> extents;
    extents.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        PhysicsShape& shape = *shapes[i].shape;
        shape.Refresh();
        TrackWay(shapes[i], longestStride);
        if (!shape.geometry) continue;
        // What turned strayed no further than its sweep from the way along which its axis slid.
        const std::optional<Turn>& turn = shapes[i].turn;
        const Vec3 back = -(turn ? turn->along : shapes[i].way.value_or(Vec3::Zero));
        const Vec3 round = Vec3::One * (turn ? turn->sweep : 0);
        extents.push_back({shape.box.min() + Min(back, Vec3::Zero) - round,
                           shape.box.max() + Max(back, Vec3::Zero) + round, shape.isTrigger, i});
    }
    for (const auto& [first, second] : FindTriggerCandidates(std::move(extents))) {
        const ShapeEntry& a = shapes[first];
        const ShapeEntry& b = shapes[second];
        if (Notices(a, b) && Meet(a, b)) touches.push_back({a.id, b.id, true});
    }
}

void World::TrackWay(ShapeEntry& entry, float longestStride) {
    const PhysicsShape& shape = *entry.shape;
    const Vec3 center = shape.box.center;
    const std::optional<Vec3> last = std::exchange(entry.lastCenter, center);
    const Transform& transform = shape.transform();
    const Transform* parent = transform.parent().Get();
    const Vec3 origin = shape.geometry ? shape.geometry->InOwnSpace(transform.position()) : transform.position();
    const Pose pose{origin, Drawn(transform), parent ? Drawn(*parent) : Quat::Identity};
    const Pose lastPose = std::exchange(entry.lastPose, pose);
    const float longest = longestStride + (entry.body ? entry.body->travel.Length() : 0);
    const bool moved = last && Distance(center, *last) <= longest && !(entry.body && entry.body->hasJumped);
    entry.way = moved ? std::optional(center - *last) : std::nullopt;
    entry.turn = moved ? Turn::Between(lastPose, pose, shape.box) : std::nullopt;
}

/// Whether they overlap now, or have passed right through each other since the last step. One that has just appeared
/// or jumped met nothing on its own way, but stood where it is now for the other's.
bool World::Meet(const ShapeEntry& a, const ShapeEntry& b) const {
    const Geometry& first = *a.shape->geometry;
    const Geometry& second = *b.shape->geometry;
    if (first.Overlaps(second)) return true;

    if (contacts.Has(a.id, b.id)) return false;
    if (a.turn || b.turn) return MeetOnTheTurn(a, b);

    const Vec3 back = b.way.value_or(Vec3::Zero) - a.way.value_or(Vec3::Zero);
    const Vec3 direction = back.Normalized();
    if (direction == Vec3::Zero) return false;
    return first.Sweep(second, direction, back.Length()).has_value();
}

/// Takes both from where they stood at the last step towards where they are, each time as far as they are surely still
/// apart, until they touch or the step is over.
bool World::MeetOnTheTurn(const ShapeEntry& a, const ShapeEntry& b) {
    const auto slide = [](const ShapeEntry& entry) {
        return entry.turn ? entry.turn->along : entry.way.value_or(Vec3::Zero);
    };
    const auto sweep = [](const ShapeEntry& entry) { return entry.turn ? entry.turn->sweep : 0; };
    const auto placeAt = [&](const ShapeEntry& entry, float fraction) {
        const Carry back =
            entry.turn ? entry.turn->Back(fraction) : Carry{{}, Quat::Identity, slide(entry) * (fraction - 1)};
        return entry.shape->geometry->Carried(back);
    };
    // The furthest that they can close in on each other during the step.
    const float reach = Distance(slide(a), slide(b)) + sweep(a) + sweep(b);
    float fraction = 0;
    for (int i = 0; i < kMostAdvances && fraction < 1; ++i) {
        const float rest = reach * (1 - fraction);
        const float gap = placeAt(a, fraction)->Gap(*placeAt(b, fraction), rest);
        // A gap as wide as what is left to close is never closed, even when so short a turn leaves less than touching.
        if (gap >= rest) return false;
        if (gap <= kTouching) return true;
        fraction += gap / reach;
    }
    return false;
}

bool World::Notices(const ShapeEntry& a, const ShapeEntry& b) const {
    const SceneObject& first = a.shape->object();
    const SceneObject& second = b.shape->object();
    if (&first == &second || (a.body && a.body == b.body)) return false;
    return !Layers::Has(ignoredLayers.at(first.layer()), second.layer()) && !a.shape->Ignores(*b.shape);
}

void World::Report(const ContactLog::Notice& notice) {
    const ShapeEntry* first = FindById(shapes, notice.touch.a);
    const ShapeEntry* second = FindById(shapes, notice.touch.b);
    if (!first || !second) return;

    // Copies, since handlers add and remove entries. One side hiding itself does not keep the news from the other.
    const ShapeEntry a = *first;
    const ShapeEntry b = *second;
    const auto tell = [&](const ShapeEntry& self, const ShapeEntry& other, const Touch& touch) {
        const auto hook = [&](Component& listener) {
            if (other.shape) Tell(listener, notice.stage, touch, *other.shape);
        };
        if (!self.shape) return;
        SceneObject& own = self.shape->object();
        own.Notify(hook);
        if (self.body && &self.body->object() != &own) self.body->object().Notify(hook);
    };
    tell(a, b, notice.touch);
    tell(b, a, notice.touch.Reversed());
}

}  // namespace engine::physics
