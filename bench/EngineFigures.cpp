/*
 * Four benchmark functions each build an Engine of their own, fill it with objects and then time
 * whole frames inside the loop over `state`; what runs before that loop is not timed. Small
 * components give the objects work: one slides them sideways, the other sends agents to random
 * points. The registering function at the end only hands the functions to the benchmark library,
 * so it must be called before the benchmarks are run. The library may call a function more than
 * once while it settles the iteration count, and each call builds its scene anew.
 */
#include "bench/EngineFigures.h"

#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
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
        // The edge test is strict and reads the position before the move: an object at 640 still
        // moves on, and the next frame puts it at exactly -640, without that frame's step. At
        // speed 60 and a frame of 1/60 s it moves 1 pixel a frame.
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
    // An untimed first frame keeps the work that new components cause once out of the figure.
    engine.Step();

    for (auto _ : state) engine.Step();
}

void Spawn(benchmark::State& state) {
    constexpr int kClones = 1'000;
    Engine engine;
    const SceneObject& original = MakeDrifter();
    // The references start out absent, so the first iteration makes 1,000 clones and has none to
    // destroy. Each later one makes 1,000 and destroys the 1,000 before them, which keeps the
    // scene's size steady.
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
    // Half the screen's height in units makes one unit one pixel, the unit that Drifter moves in.
    // A screen of 1280x720 gives a `half` of (640, 360), whose x is also where Drifter turns back.
    camera.orthographicSize = half.y;
    camera.transform().SetPosition({0, 0, -10});

    // Alpha 128 of 255 lets about half of what lies behind show through, so overlapping sprites
    // have to be blended. 5,000 sprites of 32x32 are 5.12 million pixels, over five layers on a
    // screen of 1280x720.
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
    // LineReporter joins the benchmark's name and the counter's, so this is printed as
    // "sprites_calls".
    state.counters["calls"] = Graphics::drawCalls();
}

/// Walks to one random point of the level after another.
class Wanderer final : public Component {
public:
    static void Describe(Type<Wanderer>&) {}

    static constexpr float kHalfSide = 40;

private:
    void OnUpdate() override {
        NavMeshAgent& agent = RequireComponent<NavMeshAgent>();
        // An agent without a path gets a destination at once; one with a path keeps it until it is
        // within 1 unit of its end.
        if (agent.hasPath() && Distance(agent.destination(), transform().position()) > 1) return;
        agent.SetDestination({Random::Range(-kHalfSide, kHalfSide), 0, Random::Range(-kHalfSide, kHalfSide)});
    }
};

/// A level of the tower defence's size: 80 units square, with a few blocks that the agents walk round.
void Agents(benchmark::State& state) {
    constexpr int kAgents = 200, kBlocks = 12;
    Engine engine;
    SceneObject& level = SceneObject::Create("Level");
    level.AddComponent<NavMeshSurface>();
    const auto piece = [&](Vec3 at, Vec3 scale, bool walkable) {
        SceneObject& made = level.AddChild("Piece");
        made.transform().SetPosition(at);
        made.transform().SetLocalScale(scale);
        made.AddComponent<MeshRenderer>().mesh = Mesh::Of(walkable ? Primitive::Plane : Primitive::Box);
        if (!walkable) made.AddComponent<NavArea>().area = NavArea::kNotWalkable;
    };
    piece({}, {8, 1, 8}, true);
    for (int i = 0; i < kBlocks; ++i) {
        // A centre at height 1 with a height scale of 2 stands a box of unit side on the ground,
        // from 0 to 2.
        piece({Random::Range(-30.f, 30.f), 1, Random::Range(-30.f, 30.f)}, {Random::Range(2.f, 6.f), 2, 4}, false);
    }
    for (int i = 0; i < kAgents; ++i) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.transform().SetPosition({Random::Range(-35.f, 35.f), 0, Random::Range(-35.f, 35.f)});
        walker.AddComponent<NavMeshAgent>();
        walker.AddComponent<Wanderer>();
    }
    engine.Step();

    for (auto _ : state) engine.Step();
}

}  // namespace

void RegisterEngineFigures() {
    constexpr int kRepetitions = 5;
    constexpr double kSecondsEach = 0.3;
    for (auto [name, run] :
         {std::pair{"update", &Update}, {"spawn", &Spawn}, {"sprites", &Sprites}, {"agents", &Agents}}) {
        // Five repetitions of at least 0.3 s make 1.5 s or more for each figure. LineReporter
        // prints only their median, so without repetitions it would print nothing.
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(kSecondsEach)
            ->Repetitions(kRepetitions);
    }
}

}  // namespace bench
