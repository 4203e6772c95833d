#pragma once

#include <vector>

#include "platform/core/Type.h"
#include "platform/core/math/Curve.h"

namespace engine {

/// A number that each particle draws for itself. In JSON: one number, or `[min, max]`.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}
    operator Json() const;

    float min;
    float max;
};

void ReadPlain(FloatRange& range, const Json& json);

/// Where particles are born, and which way they fly.
enum class EmitterShape {
    Sphere,  ///< Within `radius`; outwards.
    Circle,  ///< Within `radius` in the xy plane; outwards. For flat games.
    Cone,    ///< On a disc of `radius`; along z, up to `angle` aside.
    Box,     ///< Within `boxSize`; along z.
    Fan,     ///< Within `boxSize`; along y, up to `angle` aside in the xy plane. For flat games.
};

struct EmitterBurst {
    static void Describe(Type<EmitterBurst>& type);

    float time = 0;  ///< Seconds into each run of the duration.
    int count = 0;
};

/// What a particle system emits and how it moves. Lengths are in the object's own units, so that an effect scales
/// with its transform; times are in seconds, angles in degrees.
struct ParticleSettings {
    float duration = 5;  ///< How long it emits; with `loop`, the length of one run.
    bool loop = false;
    float startDelay = 0;

    bool emissionEnabled = true;  ///< While off, the system runs on but gives birth to nothing.
    float rate = 0;               ///< Particles a second.
    std::vector<EmitterBurst> bursts;
    int maxParticles = 1000;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 boxSize;

    FloatRange lifetime = 1;
    FloatRange speed = 1;
    FloatRange size = 1;  ///< The width; the height follows from the sprite.
    FloatRange rotation;
    FloatRange spin;  ///< Degrees a second.
    Color startColor;
    std::vector<Color> palette;  ///< If there is one, each particle multiplies `startColor` by one of these.

    Vec3 gravity;  ///< Along the world's axes, however the object is turned.
    float drag = 0;
    bool worldSpace = false;  ///< Particles stay behind when the object moves.

    Curve sizeOverLife;  ///< Both multiply, and run from 0 at birth to 1 at death. Without keys they do nothing.
    Gradient colorOverLife;
};

}  // namespace engine
