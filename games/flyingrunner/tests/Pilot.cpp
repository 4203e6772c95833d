/*
 * Plays the game for the tests: it starts with chosen progress, opens the map, takes off and
 * steers by swipes. FlyUntil repeats a cycle in which Choose rates the lanes by what lies ahead,
 * Swipe makes the best move, and the rig steps on. The aim decides whether pickups count and
 * whether obstacles draw the flyer or drive it off.
 */
#include "games/flyingrunner/tests/Pilot.h"

#include <algorithm>
#include <map>

#include "games/flyingrunner/Register.h"
#include "games/flyingrunner/app/Main.h"
#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "platform/physics/Collider.h"
#include "platform/storage/StoredSettings.h"

namespace Jetvane {

using namespace engine;

namespace {

constexpr float kSight = 26;
constexpr SWIPE kSwipes[] = {SWIPE::UP, SWIPE::DOWN, SWIPE::LEFT, SWIPE::RIGHT};

/// How good each lane looks. What is near counts most.
std::map<LANE, float> RateLanes(Pilot::Aim aim, float z) {
    std::map<LANE, float> worth;
    for (const Ref<Collidable>& thing : FindComponents<Collidable>()) {
        const float ahead = thing->transform().position().z - z;
        const Ref<Pickup> pickup = thing.As<Pickup>();
        // Things more than 2 behind or beyond sight are left out. Pickups count only when the aim
        // is to collect, and only until they are collected.
        if (ahead < -2 || ahead > kSight || (pickup && (aim != Pilot::Aim::Collect || pickup->IsCollected()))) continue;
        const float value = pickup ? 1 : aim == Pilot::Aim::Crash ? 20 : -20;
        const Bounds box = thing->RequireComponent<Collider>().bounds();
        for (LANE lane = LANE::TOP_LEFT; lane <= LANE::BOTTOM_RIGHT; lane = LANE(int(lane) + 1)) {
            const Vec3 point = LaneData::GetPositionForLane(lane).WithZ(box.center.z);
            // A lane is affected when its centre line passes within 0.6 of the box, so a wide
            // obstacle marks several lanes. An obstacle 6 ahead weighs 20 / 10 = 2 and a pickup
            // there 0.1. As `ahead` is at least -2, the divisor never falls below 2.
            if (Distance(box.ClosestPoint(point), point) < 0.6f) worth[lane] += value / (ahead + 4);
        }
    }
    return worth;
}

}  // namespace

Pilot::Pilot(int levelsWon, rig::RigOptions options, int starsEach) : rig(Register, options) {
    rig.host.landscape = options.width >= options.height;
    // The progress is stored before Launch, so that it is in place when the game starts.
    StoredSettings::SetInt("jetvane_next_level", levelsWon);
    PlayerData::Ranks ranks{};
    // The smaller of the two counts keeps the fill inside the array when more levels are given
    // than exist.
    std::fill_n(ranks.begin(), std::min(levelsWon, kLevelCount), starsEach);
    StoredSettings::SetString("jetvane_ranks_fixed", PlayerData::ArrayToString(ranks));
    rig.Launch("flyingrunner");
    OpenMap();
}

void Pilot::OpenMap() {
    rig.Tap("Start");
    rig.RunUntilShown("ScreenLevelSelect");
    rig.RunFor(1);
}

void Pilot::TakeOff(const rig::Target& button) {
    rig.Tap(button);
    rig.RunUntil([&] { return state() == WORLD_STATE::GAMEPLAY; });
}

WORLD_STATE Pilot::state() {
    const Ref<World> world = rig.Find<Main>().world();
    // With no world the state reads as INIT, so waiting loops can ask at any time.
    return world ? world->state() : WORLD_STATE::INIT;
}

void Pilot::Swipe(SWIPE direction) {
    // The direction's value is the index, so the order must match SWIPE. FlyUntil leaves out NONE
    // before it calls this.
    constexpr Vec2 kWays[] = {Vec2::Up, Vec2::Down, Vec2::Left, Vec2::Right};
    rig.Swipe(rig.ScreenPoint(0.5f, 0.45f), kWays[int(direction)] * 60, 0);
}

SWIPE Pilot::Choose(Aim aim) {
    Player& flyer = player();
    std::map<LANE, float> worth = RateLanes(aim, flyer.transform().position().z);
    // A lane is also worth a part of the best one next to it.
    const auto outlook = [&](LANE lane) {
        // A lane that nothing touches has no entry yet, and the lookup adds it with a worth of 0.
        float best = worth[lane];
        for (const SWIPE swipe : kSwipes) {
            const LANE next = LaneData::GetLaneInDirectionFrom(lane, swipe);
            if (next != LANE::NONE) best = std::max(best, worth[next]);
        }
        // An empty lane beside one worth 0.1 rates 0.05, which draws the flyer towards a pickup
        // two moves away. The tiny bonus settles ties in favour of the centre.
        return worth[lane] + best / 2 + (lane == LANE::CENTER ? 0.001f : 0);
    };
    SWIPE choice = SWIPE::NONE;
    float best = outlook(flyer.lane());
    for (const SWIPE swipe : kSwipes) {
        const LANE next = LaneData::GetLaneInDirectionFrom(flyer.lane(), swipe);
        // A lane that is merely as good is not worth a swipe, so the flyer stays put on a tie.
        if (next == LANE::NONE || outlook(next) <= best) continue;
        best = outlook(next);
        choice = swipe;
    }
    return choice;
}

void Pilot::FlyUntil(Aim aim, FunctionRef<bool()> done, rig::Line line) {
    for (int glance = 0; !done(); ++glance) {
        // `done` is asked first, so waiting for EXIT itself ends normally. The cap on glances ends
        // a flight that would never get there.
        if (state() == WORLD_STATE::EXIT || glance > 2000) throw rig::Failure("the level ended first", line);
        if (const SWIPE swipe = Choose(aim); swipe != SWIPE::NONE) Swipe(swipe);
        rig.Step(6);
    }
}

void Pilot::FlyUntil(Aim aim, WORLD_STATE wanted, rig::Line line) {
    FlyUntil(aim, [&] { return state() == wanted; }, line);
}

}  // namespace Jetvane
