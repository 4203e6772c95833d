/*
 * Moves one system's particles through time and gives birth to new ones. Advance flies and removes
 * the old particles first; then RunEmitter cuts the step at the ends of runs, and EmitBetween
 * turns each piece into bursts and a steady stream. Births go through Spawn, which draws the
 * looks, has Launch set place and velocity, and flies the particle to its age. The draws share one
 * generator, so changing their order changes what a seed produces.
 */
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostParticles = 20'000;
// Keeps a run longer than nothing: with a looping duration of 0, RunEmitter would use up no time
// and never end.
constexpr float kShortestDuration = 0.01f;

}  // namespace

void ParticleSimulation::Start() {
    isRunning = true;
    time = -std::max(settings.startDelay, 0.f);
    owed = 0;
}

void ParticleSimulation::Advance(float seconds, const Pose& pose) {
    pull = pose.rotation.Inverse() * settings.gravity;
    // Back in the world, gravity has taken on the object's scale: at scale 2, a pull of 10 becomes
    // 20.
    if (settings.worldSpace) pull = pose.toWorld.TransformVector(pull);

    for (Particle& particle : particles) Fly(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    RunEmitter(seconds, pose);
}

void ParticleSimulation::Emit(int count, const Pose& pose) {
    for (int left = std::min(count, room()); left > 0; --left) Spawn(0, pose);
}

void ParticleSimulation::RunEmitter(float seconds, const Pose& pose) {
    const float duration = std::max(kShortestDuration, settings.duration);
    // With a duration of 1, a time of 0.9 and a step of 0.3, the first piece ends the run with 0.2
    // s left, which a looping system spends from time 0.
    while (isRunning && seconds > 0) {
        const float from = std::min(time, duration);
        const bool ends = from + seconds >= duration;
        time = ends ? duration : from + seconds;
        seconds = ends ? seconds - (duration - from) : 0;
        if (settings.emissionEnabled && time > 0) EmitBetween(std::max(from, 0.f), time, seconds, pose);
        if (!ends) return;
        time = 0;
        isRunning = settings.loop;
    }
}

void ParticleSimulation::EmitBetween(float from, float to, float secondsLeft, const Pose& pose) {
    for (const EmitterBurst& burst : settings.bursts) {
        // The end is excluded, so a burst on the seam between two pieces fires once.
        if (burst.time >= from && burst.time < to) Emit(burst.count, pose);
    }
    if (!(settings.rate > 0)) return;

    // At rate 10, a piece of 0.25 s earns 2.5: two are born, 0.15 s and 0.05 s before its end, and
    // 0.5 stays owed. Births without room are dropped, not owed.
    owed += settings.rate * (to - from);
    const int due = std::min(Math::FloorToInt(owed), room());
    owed -= std::floor(owed);
    // Each is as old as its own moment of birth makes it, so a stream is even at any frame rate.
    for (int i = due - 1; i >= 0; --i) Spawn(secondsLeft + (owed + static_cast<float>(i)) / settings.rate, pose);
}

// Negative when maxParticles falls below the number alive; the loops that count down from it then
// do nothing.
int ParticleSimulation::room() const {
    return std::clamp(settings.maxParticles, 0, kMostParticles) - static_cast<int>(particles.size());
}

void ParticleSimulation::Spawn(float age, const Pose& pose) {
    Particle particle{.lifetime = Draw(settings.lifetime),
                      .size = Draw(settings.size),
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin),
                      .color = settings.startColor};
    if (!settings.palette.empty()) {
        particle.color = particle.color * settings.palette[random.Range(0, static_cast<int>(settings.palette.size()))];
    }
    Launch(particle);
    if (settings.worldSpace) {
        particle.position = pose.toWorld.TransformPoint(particle.position);
        particle.velocity = pose.toWorld.TransformVector(particle.velocity);
    }
    Fly(particle, age);
    if (particle.age < particle.lifetime) particles.push_back(particle);
}

void ParticleSimulation::Launch(Particle& particle) {
    const auto inBox = [this] {
        return Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * settings.boxSize;
    };
    Vec3 direction = Vec3::Forward;
    switch (settings.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Circle: {
            const Vec3 spot =
                settings.shape == EmitterShape::Sphere ? random.InsideSphere() : random.InsideCircle().WithZ();
            particle.position = spot * settings.radius;
            direction = spot.Normalized();
            break;
        }
        case EmitterShape::Cone: {
            const Vec2 spot = random.InsideCircle();
            // Measured before the radius is applied, so a cone of radius 0 still spreads.
            const float tilt = settings.angle * Math::kDegToRad * spot.Length();
            particle.position = spot.WithZ() * settings.radius;
            direction = (spot.Normalized() * std::sin(tilt)).WithZ(std::cos(tilt));
            break;
        }
        case EmitterShape::Box: particle.position = inBox(); break;
        case EmitterShape::Fan:
            particle.position = inBox();
            direction = Quat::AngleAxis(Draw({-settings.angle, settings.angle}), Vec3::Forward) * Vec3::Up;
            break;
    }
    particle.velocity = direction * Draw(settings.speed);
}

void ParticleSimulation::Fly(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Dividing keeps strong drag from reversing the flight: drag 2 over one second leaves a third
    // of the speed.
    particle.velocity = (particle.velocity + pull * seconds) / (1 + std::max(settings.drag, 0.f) * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

}  // namespace engine
