/*
 * Moves an object along one axis by a sine of elapsed time. SinParam keeps the phase, the last
 * sine value and any hold between calls, and Oscillator adds its result to a position saved at the
 * start. Reset() must come before the first Update(), since it draws the frequency and amplitude.
 */
#include "games/herorunner/effects/Oscillator.h"

#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void SinParam::Describe(engine::Type<SinParam>& type) {
    type.Field("frequencyMin", &SinParam::frequencyMin)
        .Field("frequencyMax", &SinParam::frequencyMax)
        .Field("amplitudeMin", &SinParam::amplitudeMin)
        .Field("amplitudeMax", &SinParam::amplitudeMax)
        .Field("randomize", &SinParam::randomize)
        .Field("timeoutAtEdge", &SinParam::timeoutAtEdge)
        .Field("time", &SinParam::time)
        .Field("frequency", &SinParam::frequency)
        .Field("amplitude", &SinParam::amplitude)
        .Field("waitUntilTimeout", &SinParam::waitUntilTimeout)
        .Field("direction", &SinParam::direction)
        .Field("y", &SinParam::y);
}

// Update() calls this as a cycle ends, where the sine is near zero, so a new amplitude causes no
// visible jump.
void SinParam::Randomize() {
    frequency = engine::Random::Range(frequencyMin, frequencyMax);
    amplitude = engine::Random::Range(amplitudeMin, amplitudeMax);
}

// The frequency and amplitude are drawn here even when `randomize` is off; they then stay the same
// for every cycle.
void SinParam::Reset() {
    time = randomize ? engine::Random::Range(0.0f, kTurn) : 0.0f;
    Randomize();
}

float SinParam::Update(float deltaTime) {
    // During a hold the phase stands still and the last value is returned, so the motion resumes
    // where it stopped.
    if (waitUntilTimeout > 0) {
        waitUntilTimeout -= deltaTime;
        return y * amplitude;
    }
    time += frequency * deltaTime;
    const float s = std::sin(time);
    // Compares with the previous sine, so it must run before y is replaced. At frequency 2, a step
    // of 0.1 from time 1.5 goes to 1.7: the sine falls from 0.997 to 0.992, the direction turns
    // from 1 to -1 and a hold can begin.
    const int newDirection = y <= s ? 1 : -1;
    if (timeoutAtEdge > 0 && newDirection != direction) waitUntilTimeout = timeoutAtEdge;
    direction = newDirection;
    y = s;
    if (time >= kTurn) {
        time = 0;
        if (randomize) Randomize();
    }
    return y * amplitude;
}

void Oscillator::Describe(engine::Type<Oscillator>& type) {
    type.Field("oscillateObject", &Oscillator::oscillateObject)
        .Field("param", &Oscillator::param)
        .Field("axis", &Oscillator::axis)
        .Field("originalLocalPos", &Oscillator::originalLocalPos);
}

void Oscillator::OnStart() {
    originalLocalPos = transform().localPosition();
    param.Reset();
    if (!oscillateObject) oscillateObject = object();
}

void Oscillator::OnUpdate() {
    const float value = param.Update(engine::Time::Delta());
    // Each frame starts from the saved position, so offsets do not add up.
    engine::Vec3 place = originalLocalPos;
    switch (axis) {
        case Axis::X: place.x += value; break;
        case Axis::Y: place.y += value; break;
        case Axis::Z: place.z += value; break;
    }
    if (oscillateObject) oscillateObject->transform().SetLocalPosition(place);
}

}  // namespace Kestro
