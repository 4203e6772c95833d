#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/util/Effect.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

void RegisterEffect(engine::TypeRegistry& types) { types.Add<Effect>(); }

// Without `smoothDelete`, the tower defence takes the live particles away at once; the others let them finish.
TEST(OneOffEffect, DeletedHardClearsItsParticlesOnlyWhereTheProfileSaysSo) {
    for (const bool clears : {false, true}) {
        rig::TestEngine test{engine::RegisterParticles, RegisterEffect};
        UseProfile(clears ? Profile::Kz9Tower() : Profile::Zipwick());
        engine::SceneObject& burst = engine::SceneObject::Create("Burst");
        engine::ParticleSystem& particles = burst.AddComponent<engine::ParticleSystem>();
        particles.Play();
        Effect& effect = burst.AddComponent<Effect>([](Effect& made) { made.smoothDelete = false; });
        particles.Emit(5);
        ASSERT_FALSE(particles.particles().empty());

        effect.Delete(1);
        EXPECT_EQ(particles.particles().empty(), clears) << (clears ? "tower defence" : "kart");
        EXPECT_TRUE(particles.IsPlaying());  // a hard delete never stops the emission
    }
}

}  // namespace
}  // namespace Pavo
