/*
 * Runs Pavo::Effect under simulated time and watches the object through a Ref, once with an end of
 * its own and once without.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/util/Effect.h"
#include "games/kart/Register.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

TEST(OneOffEffect, StopsAfterItsRunAndGoesAsLongAgainLater) {
    rig::TestEngine test{engine::RegisterParticles, Register};
    engine::SceneObject& burst = engine::SceneObject::Create("Burst");
    engine::ParticleSystem& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.duration = 2;
    particles.Play();
    // Taken while the object lives; the Ref reads false once the object is gone, so the last
    // checks never touch `burst`.
    const engine::Ref<engine::SceneObject> object = burst;
    burst.AddComponent<Pavo::Effect>();

    // The runs add up to 1.9, 2.1, 3.9 and 4.1 s, so each pair brackets one event: 2 s for the
    // emission, 4 s for the object.
    test.RunFor(1.9f);
    EXPECT_TRUE(particles.IsPlaying());
    test.RunFor(0.2f);
    EXPECT_FALSE(particles.IsPlaying());  // the emission stops at 2 s
    test.RunFor(1.8f);
    EXPECT_TRUE(object);
    test.RunFor(0.2f);
    EXPECT_FALSE(object);  // and the object is gone at 4 s
}

TEST(OneOffEffect, WithoutALifetimeStaysUntilItsOwnerRemovesIt) {
    rig::TestEngine test{engine::RegisterParticles, Register};
    engine::SceneObject& loop = engine::SceneObject::Create("Loop");
    Pavo::Effect& effect = loop.AddComponent<Pavo::Effect>([](Pavo::Effect& made) { made.deleteOnEnd = false; });
    const engine::Ref<engine::SceneObject> object = loop;
    test.RunFor(10);
    EXPECT_TRUE(object);
    effect.Delete(0);
    test.Step(1);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Zipwick
