/*
 * Chooses where coins go and returns plain lists of positions. The tile patterns draw a starting
 * lane at random, then take each further lane from the last one or its neighbours, with fewer
 * choices under the boss plane. The bonus patterns ignore lanes and lay coins around a base point,
 * starting 125 units ahead of it. Nothing is kept between calls.
 */
#include "games/flyingrunner/world/CoinPatternBuilder.h"

#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/Motion.h"

namespace Jetvane {

using namespace engine;

using enum LANE;

namespace {

constexpr int kGroupSize = 3;
constexpr float kBonusLeadIn = 125;

// The lane itself is listed with its neighbours, so a pattern may stay put and the list is never
// empty. Diagonal lanes are left out, and NONE gives just {NONE}.
std::vector<LANE> ConnectedLanes(LANE lane) {
    switch (lane) {
        case TOP_LEFT: return {lane, CENTER_LEFT, TOP_CENTER};
        case TOP_CENTER: return {lane, TOP_LEFT, CENTER, TOP_RIGHT};
        case TOP_RIGHT: return {lane, CENTER_RIGHT, TOP_CENTER};
        case CENTER_LEFT: return {lane, BOTTOM_LEFT, CENTER, TOP_LEFT};
        case CENTER: return {lane, CENTER_RIGHT, TOP_CENTER, BOTTOM_CENTER, CENTER_LEFT};
        case CENTER_RIGHT: return {lane, BOTTOM_RIGHT, CENTER, TOP_RIGHT};
        case BOTTOM_LEFT: return {lane, BOTTOM_CENTER, CENTER_LEFT};
        case BOTTOM_CENTER: return {lane, BOTTOM_LEFT, CENTER, BOTTOM_RIGHT};
        case BOTTOM_RIGHT: return {lane, BOTTOM_CENTER, CENTER_RIGHT};
        case NONE: break;
    }
    return {lane};
}

// Holds only while the bottom lanes come after the upper six in LANE.
bool IsInBottomRow(LANE lane) { return lane >= BOTTOM_LEFT; }

LANE StartLane(const Level& level) {
    LANE lane = CoinPatternBuilder::GetRandomLane();
    while (level.type == LEVEL_TYPE::BOSS_PLANE && lane == BOTTOM_LEFT) lane = CoinPatternBuilder::GetRandomLane();
    return lane;
}

}  // namespace

LANE CoinPatternBuilder::GetRandomLane() { return LANE(QZV::Random::RandomInt(int(TOP_LEFT), int(BOTTOM_RIGHT))); }

LANE CoinPatternBuilder::GetConnectedLane(LANE lane, const Level& level) {
    std::vector<LANE> candidates = ConnectedLanes(lane);
    // From CENTER this leaves CENTER, CENTER_RIGHT, TOP_CENTER and CENTER_LEFT. The current lane
    // always survives, so there is something to pick. A lane already in the bottom row keeps its
    // full list.
    if (level.type == LEVEL_TYPE::BOSS_PLANE && !IsInBottomRow(lane)) std::erase_if(candidates, IsInBottomRow);
    return QZV::Random::RandomObject(candidates);
}

std::vector<Vec3> CoinPatternBuilder::MakeEasy3s(const Level& level, float tileLength) {
    constexpr float kSpacing = 8, kGroupGap = 20, kEndMargin = 30;
    std::vector<Vec3> coins;
    LANE lane = StartLane(level);
    float shift = 0;
    do {
        for (int i = 0; i < kGroupSize; ++i) {
            // The coin count runs on across groups and adds to the shift, so groups start at z 0,
            // 44 and 88.
            coins.push_back(LaneData::GetPositionForLane(lane).WithZ(shift + kSpacing * float(coins.size())));
        }
        lane = GetConnectedLane(lane, level);
        shift += kGroupGap;
    } while (coins.size() < 3 * kGroupSize && shift <= tileLength - kEndMargin);
    return coins;
}

std::vector<Vec3> CoinPatternBuilder::MakeRandomZigZagString(const Level& level) {
    constexpr float kSpacing = 5, kLength = 80;
    std::vector<Vec3> coins;
    LANE lane = StartLane(level);
    for (float z = 0; z <= kLength; z += 2 * kSpacing) {
        const LANE next = GetConnectedLane(lane, level);
        coins.push_back(LaneData::GetPositionForLane(next).WithZ(z));
        // Pushed after the coin it leads to but 5 units nearer, so the list is not sorted by z: it
        // runs 0, -5, 10, 5 and so on.
        coins.push_back(LaneData::GetHalfwayPosition(lane, next).WithZ(z - kSpacing));
        lane = next;
    }
    return coins;
}

std::vector<Vec3> BonusBuilder::GenerateEasy3s(int coins, Vec3 base, float length) {
    constexpr float kGridStep = 1.5f, kSpacing = 7, kGroupGap = 35;
    std::vector<Vec3> places;
    int first = 0;
    // The bound leaves room for the fourth coin, so the total never passes `coins`: 10 gives
    // groups from 0, 3 and 6 and ten places, while 3 or fewer give none.
    for (float distance = kBonusLeadIn; distance < length && first < coins - kGroupSize; distance += kGroupGap) {
        const Vec3 across{float(QZV::Random::RandomInt(-2, 2)), float(QZV::Random::RandomInt(-2, 2)), 0};
        // Each group is laid with a fourth coin, which only the last one keeps.
        places.resize(first);
        for (int i = first; i <= first + kGroupSize; ++i) {
            places.push_back(base + across * kGridStep + Vec3::Forward * (distance + kSpacing * float(i)));
        }
        first += kGroupSize;
    }
    return places;
}

std::vector<Vec3> BonusBuilder::GenerateSpiral(int coins, Vec3 base, float length) {
    constexpr float kRadius = 4, kSpacing = 10, kCoinsInATurn = 10;
    std::vector<Vec3> places;
    for (int i = 0; i < coins; ++i) {
        // Ten coins close a turn, which therefore stretches over 100 units of z.
        const float angle = kFullTurn * float(i) / kCoinsInATurn;
        places.push_back(
            base + Vec3{kRadius * std::cos(angle), kRadius * std::sin(angle), kBonusLeadIn + kSpacing * float(i)});
        if (places.back().z + kSpacing >= length + kBonusLeadIn) break;
    }
    return places;
}

}  // namespace Jetvane
