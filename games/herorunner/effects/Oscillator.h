#pragma once

#include "platform/scene/Component.h"

namespace Kestro {

/// A sine with a drawn frequency and amplitude, which may hold at its turning points.
struct SinParam {
    static void Describe(engine::Type<SinParam>& type);

    /// A start phase (random when `randomize`), and a frequency and amplitude drawn from their ranges.
    void Reset();
    /// The offset after `deltaTime` seconds.
    float Update(float deltaTime);
    void Randomize();

    float frequencyMin = 1, frequencyMax = 2;  ///< Radians a second.
    float amplitudeMin = 1, amplitudeMax = 2;  ///< World units.
    bool randomize = false;
    float timeoutAtEdge = 0;  ///< Seconds held at each turn.
    float time = 0;
    float frequency = 0;
    float amplitude = 0;
    float waitUntilTimeout = 0;
    int direction = 0;
    float y = 0;
};

/// Moves an object up and down (or along x or z) on a sine around where it started.
class Oscillator final : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    static void Describe(engine::Type<Oscillator>& type);

    engine::Ref<engine::SceneObject> oscillateObject;  ///< Absent: its own object.
    SinParam param;
    Axis axis = Axis::Y;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec3 originalLocalPos;
};

}  // namespace Kestro
