#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/core/math/Mat4.h"
#include "platform/particles/ParticleSettings.h"

namespace engine {

struct Particle {
    Vec3 position;  ///< Like the velocity: in the world with `worldSpace`, otherwise in the system's own space.
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;  ///< It dies when its age reaches this.
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
};

/// The births, flights and deaths of one system's particles. It draws from a generator of its own, so decoration
/// never changes the numbers that a game's rules draw.
class ParticleSimulation {
public:
    /// Where the emitter is.
    struct Pose {
        Mat4 toWorld;
        Quat rotation;
    };

    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    void Seed(std::uint64_t seed) { random = RandomStream(seed); }
    /// Emits from the beginning of the duration. Living particles stay.
    void Start();
    void StopEmitting() { isRunning = false; }
    bool running() const { return isRunning; }

    void Advance(float seconds, const Pose& pose);
    void Emit(int count, const Pose& pose);

    std::vector<Particle> particles;
    /// Seconds into this run of the duration; negative during the start delay.
    float runTime() const { return time; }

private:
    void RunEmitter(float seconds, const Pose& pose);
    void EmitBetween(float from, float to, float secondsLeft, const Pose& pose);
    /// `age` is how long before the end of the frame it was born.
    void Spawn(float age, const Pose& pose);
    void Launch(Particle& particle);
    void Fly(Particle& particle, float seconds) const;
    float Draw(FloatRange range) { return random.Range(range.min, range.max); }
    int room() const;

    const ParticleSettings& settings;
    RandomStream random;
    bool isRunning = false;
    float time = 0;  ///< Into this run of the duration; negative during the start delay.
    float owed = 0;  ///< The fraction of a particle that the rate has earned.
    Vec3 pull;       ///< Gravity, in the particles' space.
};

}  // namespace engine
