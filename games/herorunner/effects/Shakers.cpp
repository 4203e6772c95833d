#include "games/herorunner/effects/Shakers.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Kestro {

void FunctionShake::Describe(engine::Type<FunctionShake>& type) {
    type.Field("amplitude", &FunctionShake::amplitude).Field("duration", &FunctionShake::duration);
}

engine::Routine FunctionShake::ShakeObject(float amplitude, float duration) {
    const engine::Vec3 home = transform().localPosition();
    for (float elapsed = 0; elapsed < duration;) {
        // Frozen frames hold the shake; it goes on once time runs again.
        if (engine::Time::Delta() <= 0) co_await engine::Until([] { return engine::Time::Delta() > 0; });
        transform().SetLocalPosition(home + engine::Random::InsideSphere() * amplitude);
        duration -= engine::Time::Delta();
        elapsed += engine::Time::Delta();
        co_await engine::EndOfFrame();
    }
    transform().SetLocalPosition(home);
}

void FunctionPopIn::Describe(engine::Type<FunctionPopIn>& type) {
    type.Field("amplitude", &FunctionPopIn::amplitude)
        .Field("duration", &FunctionPopIn::duration)
        .Field("StartScale", &FunctionPopIn::StartScale);
}

engine::Routine FunctionPopIn::ShakeObject(float amplitude, float duration) {
    const engine::Vec3 home = transform().localPosition();
    for (float elapsed = 0; elapsed < duration;) {
        transform().SetLocalScale(StartScale + engine::Random::InsideSphere() * amplitude);
        duration -= engine::Time::Delta();
        elapsed += engine::Time::Delta();
        co_await engine::EndOfFrame();
    }
    // The scale is left where the last jitter put it; the position, never moved, is put back.
    transform().SetLocalPosition(home);
}

}  // namespace Kestro
