/*
 * Checks the counts, life span, clock, placement and repeatability of particle systems by stepping
 * the engine and reading their particles, without drawing. Systems are made in code through Add,
 * and each test works out its expected values from the settings it passes.
 */
#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

class Particles : public testing::Test, public rig::TestEngine {
protected:
    // Only the ParticleSettings part is assigned, so `seed`, `unscaledTime` and the other members
    // of the system itself keep their defaults.
    static ParticleSystem& Add(SceneObject& object, const ParticleSettings& settings) {
        return object.AddComponent<ParticleSystem>([&](ParticleSettings& made) { made = settings; });
    }
    static ParticleSystem& Add(const ParticleSettings& settings) {
        return Add(SceneObject::Create("Effect"), settings);
    }
};

TEST_F(Particles, EmitTheSameNumberAtAnyFrameRate) {
    const struct {
        ParticleSettings settings;
        std::size_t afterThreeSeconds;
    } cases[] = {
        {{.duration = 2, .rate = 10.25f}, 20},
        {{.duration = 2, .bursts = {{0, 5}, {1.5f, 7}, {2.5f, 100}}}, 12},
        {{.duration = 0.07f, .loop = true, .bursts = {{0, 1}}}, 43},
        {{.duration = 1, .loop = true, .startDelay = 1.25f, .rate = 2}, 3},
        {{.loop = true, .rate = 1e30f, .bursts = {{0, 1 << 30}}, .maxParticles = 50}, 50},
        {{.duration = 0, .loop = true, .emissionEnabled = false, .rate = 10}, 0},
    };
    // At 5 frames a second a frame lasts 0.2 s, longer than two whole runs of 0.07 s, so one step
    // has to emit for several runs.
    for (const int framesASecond : {60, 5}) {
        for (const auto& [settings, expected] : cases) {
            ParticleSystem& system = Add(settings);
            // Nothing dies within the three seconds, so the living particles are all that were
            // emitted.
            system.lifetime = 100;
            for (int frame = 0; frame < 3 * framesASecond; ++frame) running().Step(1.0 / framesASecond);
            EXPECT_EQ(system.particles().size(), expected) << framesASecond;
            EXPECT_EQ(system.particleCount(), static_cast<int>(expected)) << framesASecond;
        }
    }
}

// The parent's burst dies at 1 s, but its looping child keeps it alive. Stopped at 1.2 s, the
// child has particles that last until about 2.2 s: some still live at 2.0 s and none at 2.3 s.
TEST_F(Particles, LiveUntilTheLastParticleOfTheLastChildHasDied) {
    ParticleSystem& parent = Add({.duration = 0.5f, .bursts = {{0, 3}}, .lifetime = 1});
    ParticleSystem& child = Add(parent.object().AddChild("Smoke"), {.loop = true, .rate = 20, .lifetime = 1});
    RunFor(1.2f);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(parent.IsAlive());

    EXPECT_TRUE(child.IsEmitting());
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());  // and plays on while its last particles die
    EXPECT_TRUE(child.IsPlaying());
    RunFor(0.8f);
    EXPECT_TRUE(parent.IsAlive());
    RunFor(0.3f);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play();
    RunFor(0.2f);
    EXPECT_EQ(parent.particles().size(), 3u);
    EXPECT_EQ(parent.particleCount(), 3) << "its own, without the child's";
    EXPECT_TRUE(child.IsPlaying());
    parent.object().SetActive(false);
    EXPECT_FALSE(parent.IsAlive() || child.IsAlive());
}

// The particle lives for half a second, so it outlasts a whole second only if pausing stops its
// ageing. At time scale 0 the same holds for `paused`, while `menu` runs on unscaled time and
// finishes.
TEST_F(Particles, StandStillWhilePausedOrAtTimeScaleZero) {
    const ParticleSettings once{.duration = 0.1f, .bursts = {{0, 1}}, .lifetime = 0.5f};
    ParticleSystem& paused = Add(once);
    Step();
    paused.Pause();
    RunFor(1);
    paused.Play();
    Step();
    EXPECT_EQ(paused.particles().size(), 1u);

    ParticleSystem& menu = Add(once);
    menu.unscaledTime = true;
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(paused.IsAlive());
    EXPECT_FALSE(menu.IsAlive());
}

// Speed 2 at scale 3 makes 6 units a second, and the quarter turn about y points it along x, so
// one second leads to (6, 0, 0). The move to y 50 comes after the birth and must not carry the
// particle along.
TEST_F(Particles, InWorldSpaceAreBornAtTheObjectsSizeAndStayBehind) {
    ParticleSystem& exhaust = Add({.shape = EmitterShape::Box, .lifetime = 5, .speed = 2, .worldSpace = true});
    exhaust.transform().SetLocalScale(Vec3::One * 3);
    exhaust.transform().SetEulerAngles({0, 90, 0});
    exhaust.Emit(1);
    exhaust.transform().SetPosition({0, 50, 0});
    RunFor(1);
    EXPECT_LT(Distance(exhaust.particles()[0].position, Vec3{6, 0, 0}), 0.01f);
}

// After the run, the game's generator must still give the first number of a fresh stream with seed
// 7, which shows that the particles drew none from it. Both launches must also put the last
// particle in exactly the same place.
TEST_F(Particles, RepeatOnEveryLaunchAndLeaveTheGamesRandomNumbersAlone) {
    const auto launch = [&] {
        Random::Seed(7);
        ParticleSystem& system = Add({.rate = 30, .speed = {1, 5}});
        RunFor(0.5f);
        const Vec3 position = system.particles().back().position;
        EXPECT_EQ(Random::Unit(), RandomStream(7).Unit());
        CleanUp();
        return position;
    };
    EXPECT_EQ(launch(), launch());
}

}  // namespace
}  // namespace engine
