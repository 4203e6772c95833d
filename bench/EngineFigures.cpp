#include "bench/EngineFigures.h"

#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace bench {
namespace {

using namespace engine;

/// Drifts to the right, and comes back in at the left edge. A unit is a pixel.
class Drifter final : public Component {
public:
    static void Describe(Type<Drifter>& type) { type.Field("speed", &Drifter::speed); }

    float speed = 60;

private:
    static constexpr float kHalfWidth = 640;

    void OnUpdate() override {
        Vec3 position = transform().localPosition();
        position.x = position.x > kHalfWidth ? -kHalfWidth : position.x + speed * Time::Delta();
        transform().SetLocalPosition(position);
    }
};

SceneObject& MakeDrifter() {
    SceneObject& object = SceneObject::Create("Drifter");
    object.AddComponent<Drifter>();
    return object;
}

void Update(benchmark::State& state) {
    constexpr int kComponents = 10'000;
    Engine engine;
    for (int i = 0; i < kComponents; ++i) MakeDrifter();
    engine.Step();

    for (auto _ : state) engine.Step();
}

void Spawn(benchmark::State& state) {
    constexpr int kClones = 1'000;
    Engine engine;
    const SceneObject& original = MakeDrifter();
    std::vector<Ref<SceneObject>> clones(kClones);

    for (auto _ : state) {
        for (Ref<SceneObject>& clone : clones) Destroy(std::exchange(clone, Clone(original)));
        engine.Step();
    }
}

void Sprites(benchmark::State& state) {
    constexpr int kSprites = 5'000, kSide = 32;
    Engine engine;
    const Vec2 half = Screen::Size() / 2;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = half.y;
    camera.transform().SetPosition({0, 0, -10});

    Texture& texture = *Texture::Create(Bitmap(kSide, kSide, {255, 160, 40, 128}));
    const Ref<Sprite> sprite = Sprite::Create(texture, {0, 0, kSide, kSide}, {0.5f, 0.5f}, 1);
    for (int i = 0; i < kSprites; ++i) {
        SceneObject& object = MakeDrifter();
        object.transform().SetPosition({Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), 0});
        object.AddComponent<SpriteRenderer>().sprite = sprite;
    }

    // Reading a pixel draws the frame and waits until the drawing is over.
    const auto draw = [] { Graphics::ReadScreen({0, 0, 1, 1}); };
    draw();
    for (auto _ : state) {
        engine.Step();
        draw();
    }
    state.counters["calls"] = Graphics::drawCalls();
}

}  // namespace

void RegisterEngineFigures() {
    constexpr int kRepetitions = 5;
    constexpr double kSecondsEach = 0.3;
    for (auto [name, run] : {std::pair{"update", &Update}, {"spawn", &Spawn}, {"sprites", &Sprites}}) {
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(kSecondsEach)
            ->Repetitions(kRepetitions);
    }
}

}  // namespace bench
