/*
 * Runs the magician's act as a chain of timed phases: he appears, conjures four bricks, leaves,
 * and waits for the next call. StartSequence sets off the chain, and OnUpdate moves it on whenever
 * the timer runs out. Initialize must have found the model, smoke and boxes first.
 */
#include "games/flyingrunner/bosses/BossVarrow.h"

#include "container/Debug.h"
#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/player/Player.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float APPEAR_TIME = 2.08f;
constexpr float SPAWN_TIME = 3.26f;
constexpr float EXIT_TIME = 1.26f;
constexpr int kBoxCount = 4;
}  // namespace

void BossVarrow::Initialize(Player& flyer) {
    model = ChildOf<Animator>(object(), "Varrow_anim_01");
    smoke = ChildOf<ParticleSystem>(object(), "Particle_varrow_appear");
    smoke->Stop();
    boxes.clear();
    for (const Ref<Transform>& box : ChildOf(object(), "boxes").transform().Children()) {
        boxes.emplace_back(box->object().RequireComponent<Animator>());
        box->object().SetActive(false);
    }
    // Returns before `player` is set, and StartSequence does nothing without a player, so an
    // incomplete set of boxes never reaches SpawnBrick.
    if (boxes.size() < kBoxCount) return Debug::LogError("The magician needs four boxes", *this);
    player = flyer;
}

void BossVarrow::StartSequence() {
    if (!player) return;
    player->DoVarrowSlowdown();
    model->object().SetActive(true);
    model->Play("appear");
    smoke->Play();
    boxesSpawned = 0;
    // The bricks take the first four entries of the shuffled list, which gives them four different
    // lanes without redrawing.
    QZV::Random::ShuffleList(laneSpawnOptions);
    Enter(Phase::Appearing, APPEAR_TIME);
}

void BossVarrow::Enter(Phase next, float seconds) {
    phase = next;
    timer = seconds;
}

void BossVarrow::OnUpdate() {
    if (phase == Phase::Waiting) return;
    timer -= StepTime();
    if (timer > 0) return;

    if (phase == Phase::Appearing) {
        smoke->Stop();
        // With no time on the timer, the first brick comes at the next update.
        Enter(Phase::Conjuring, 0);
    } else if (phase == Phase::Conjuring) {
        SpawnBrick();
        // The spawn time is shared out among the bricks: 3.26 / 4 is 0.815 seconds from one to the
        // next, and as long again is not waited after the fourth.
        if (boxesSpawned < kBoxCount) return Enter(Phase::Conjuring, SPAWN_TIME / kBoxCount);
        player->ForceNormalSpeed();
        smoke->Play();
        Enter(Phase::Leaving, EXIT_TIME);
    } else {
        model->object().SetActive(false);
        Enter(Phase::Waiting, 0);
    }
}

void BossVarrow::SpawnBrick() {
    Debug::Log("spawning brick");
    Animator& brick = *boxes.at(boxesSpawned);
    brick.transform().SetLocalPosition(LaneData::GetPositionForLane(laneSpawnOptions.at(boxesSpawned)).WithZ());
    brick.object().SetActive(true);
    brick.Play("appear");
    ++boxesSpawned;
}

}  // namespace Jetvane
