#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// Shakes its object about where it is, then puts it back. As the remaining time shrinks while the elapsed time
/// grows, a shake lasts half its duration. A frame without game time holds the shake until time runs again.
class FunctionShake final : public engine::Component {
public:
    static void Describe(engine::Type<FunctionShake>& type);

    engine::Routine ShakeObject(float amplitude, float duration);

    float amplitude = 5;
    float duration = 1;

private:
    void OnStart() override { StartRoutine(ShakeObject(amplitude, duration)); }
};

/// Jitters its object's scale about `StartScale` for half its duration.
class FunctionPopIn final : public engine::Component {
public:
    static void Describe(engine::Type<FunctionPopIn>& type);

    engine::Routine ShakeObject(float amplitude, float duration);

    float amplitude = 5;
    float duration = 1;
    engine::Vec3 StartScale = engine::Vec3::One;

private:
    void OnStart() override { StartRoutine(ShakeObject(amplitude, duration)); }
};

}  // namespace Kestro
