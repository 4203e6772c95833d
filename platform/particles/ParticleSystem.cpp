/*
 * Ties a ParticleSimulation to a scene object: it decides when the simulation runs and turns its
 * particles into quads. While enabled, the system is listed with ParticleService, whose calls to
 * Advance split the frame's time into small steps. Play, Stop, Pause and Clear go through ForEach,
 * so they can act on one system or on those of the children too. The pause flag lives here and the
 * running flag in the simulation; IsPlaying and IsEmitting combine the two. Draw picks the facing
 * and the brush, and Paint builds the corners.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/particles/ParticleService.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

constexpr int kMostSteps = 16;
// Goes around the quad, and serves for both the position and the place in the sprite.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    // The lambdas let script calls leave out the children argument, since a pointer to a method
    // does not carry its default.
    type.Base<Renderer>()
        .Field("duration", &ParticleSettings::duration)
        .Field("loop", &ParticleSettings::loop)
        .Field("startDelay", &ParticleSettings::startDelay)
        .Field("emissionEnabled", &ParticleSettings::emissionEnabled)
        .Field("rate", &ParticleSettings::rate)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("shape", &ParticleSettings::shape)
        .Field("radius", &ParticleSettings::radius)
        .Field("angle", &ParticleSettings::angle)
        .Field("boxSize", &ParticleSettings::boxSize)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("size", &ParticleSettings::size)
        .Field("rotation", &ParticleSettings::rotation)
        .Field("spin", &ParticleSettings::spin)
        .Field("startColor", &ParticleSettings::startColor)
        .Field("palette", &ParticleSettings::palette)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("worldSpace", &ParticleSettings::worldSpace)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("unscaledTime", &ParticleSystem::unscaledTime)
        .Field("seed", &ParticleSystem::seed)
        .Method("Play", [](ParticleSystem& system) { system.Play(); })
        .Method("Stop", [](ParticleSystem& system) { system.Stop(); })
        .Method("Pause", [](ParticleSystem& system) { system.Pause(); })
        .Method("Clear", [](ParticleSystem& system) { system.Clear(); })
        .Method("Emit", &ParticleSystem::Emit);
}

// A seed of 0 takes the service's next number, so such a system's particles depend on the order of
// creation.
void ParticleSystem::OnCreate() { simulation.Seed(seed != 0 ? seed : Use<ParticleService>().NextSeed()); }

void ParticleSystem::OnEnable() {
    Use<ParticleService>().Add(*this);
    if (playOnEnable) Play(WithChildren::No);
}

// Nothing is kept for later: Stop also lifts a pause, so enabling the system again begins afresh.
void ParticleSystem::OnDisable() {
    Use<ParticleService>().Remove(*this);
    Stop(WithChildren::No);
    Clear(WithChildren::No);
}

void ParticleSystem::ForEach(WithChildren children, FunctionRef<void(ParticleSystem&)> visit) {
    if (children == WithChildren::No) return visit(*this);
    for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>()) visit(*system);
}

void ParticleSystem::Play(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) {
        if (!system.enabled() || !system.object().IsActive()) return;
        // A paused system goes on from where it was, and one that is running is left alone;
        // otherwise a new run starts. If emission had already ended before the pause, this call
        // just lets the living particles fly on.
        const bool resumes = std::exchange(system.isPaused, false);
        if (!resumes && !system.simulation.running()) system.simulation.Start();
    });
}

void ParticleSystem::Stop(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) {
        system.simulation.StopEmitting();
        // Lifted so that the particles still alive can fly to their end instead of hanging in the
        // air.
        system.isPaused = false;
    });
}

void ParticleSystem::Pause(WithChildren children) {
    // Or-ed in, because IsPlaying is false for a paused system: a plain assignment would make a
    // second Pause resume it.
    ForEach(children, [](ParticleSystem& system) { system.isPaused |= system.IsPlaying(); });
}

void ParticleSystem::Clear(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) { system.simulation.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (IsActiveAndEnabled()) simulation.Emit(count, pose());
}

// Living particles count too, so a stopped system advances until the last one dies, and so does
// one that is fed through Emit alone.
bool ParticleSystem::IsPlaying() const { return !isPaused && (simulation.running() || !simulation.particles.empty()); }

bool ParticleSystem::IsEmitting() const { return !isPaused && simulation.running(); }

bool ParticleSystem::IsAlive(WithChildren children) const {
    // A pause makes no difference here. A running system with emission off and no particles does
    // not count as alive.
    if ((simulation.running() && emissionEnabled) || !simulation.particles.empty()) return true;
    return children == WithChildren::Yes &&
           std::ranges::any_of(object().GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsAlive(WithChildren::No); });
}

void ParticleSystem::Advance() {
    if (!IsPlaying()) return;
    const float seconds = unscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxStep()) : Time::Delta();
    if (seconds <= 0) return;

    // If the longest step were 0.03 s, a frame of 0.1 s would make four steps of 0.025 s. Past the
    // cap the steps grow longer instead of more numerous, which bounds the work of a slow frame.
    const int steps = std::clamp(Math::CeilToInt(seconds / Time::MaxParticleStep()), 1, kMostSteps);
    for (int i = 0; i < steps; ++i) simulation.Advance(seconds / static_cast<float>(steps), pose());
}

ParticleSimulation::Pose ParticleSystem::pose() const { return {transform().localToWorld(), transform().rotation()}; }

Bounds ParticleSystem::localBounds() const {
    // World-space particles are brought back into the object's space, since the box is a local
    // one.
    const Mat4 toLocal = worldSpace ? transform().worldToLocal() : Mat4::Identity;
    Bounds box;
    for (const Particle& particle : simulation.particles) {
        box.Encapsulate(Bounds{toLocal.TransformPoint(particle.position), Vec3::One * particle.size});
    }
    return box;
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    // The search through the parents comes last, so empty and unseen systems are spared it.
    return !simulation.particles.empty() && Renderer::IsSeenBy(camera) && !object().GetComponentInParent<UiParticles>();
}

void ParticleSystem::Draw(Painter& painter) {
    Paint(painter, painter.camera() ? painter.camera()->transform().rotation() : Quat::Identity, BrushFor(0));
}

void ParticleSystem::Paint(Painter& painter, Quat facing, Brush brush) const {
    if (simulation.particles.empty()) return;
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    // Height over width, so a sprite of 64 by 32 gives 0.5. A sprite without width counts as
    // square, which avoids dividing by 0.
    const float tallness = sprite && sprite->rect().width > 0 ? sprite->rect().height / sprite->rect().width : 1;
    if (sprite) brush.texture = sprite->texture.Get();

    const Mat4& toWorld = worldSpace ? Mat4::Identity : transform().localToWorld();
    // Applies to world-space particles as well, whose positions are scaled at birth but whose size
    // is not. The sign is dropped so that a mirrored object does not flip its quads.
    const float scale = std::abs(transform().worldScale().x);
    const Vec3 right = facing * Vec3::Right;
    const Vec3 up = facing * Vec3::Up;

    std::vector<Vertex> corners;
    corners.reserve(simulation.particles.size() * kCorners.size());
    for (const Particle& particle : simulation.particles) {
        const float life = Math::InverseLerp(0, particle.lifetime, particle.age);
        const float width = particle.size * scale * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
        const float cosine = std::cos(particle.rotation * Math::kDegToRad);
        const float sine = std::sin(particle.rotation * Math::kDegToRad);
        // The quad's two edges, turned by the particle's rotation within the plane that faces the
        // viewer. At 90 degrees the width runs along up and the height against right.
        const Vec3 across = (right * cosine + up * sine) * width;
        const Vec3 along = (up * cosine - right * sine) * (width * tallness);
        // Half of both edges back from the particle's position, which puts the quad's centre
        // there.
        const Vec3 origin = toWorld.TransformPoint(particle.position) - (across + along) / 2;
        const Color32 color = Color32::From(particle.color * colorOverLife.Evaluate(life));
        for (Vec2 corner : kCorners)
            corners.push_back({origin + across * corner.x + along * corner.y, uv.PointAt(corner), color});
    }
    // The corners are already in the world, so no further transform may be applied.
    painter.DrawQuads(corners, Mat4::Identity, brush);
}

}  // namespace engine
