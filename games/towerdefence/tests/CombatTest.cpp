#include <gmock/gmock.h>

#include <cmath>

#include "games/towerdefence/data/Combat.h"

namespace Kz9Tower {
namespace {

using engine::Vec3;
using enum DamageType;

TEST(Damage, GoesThroughArmourAndArmourBuffs) {
    const struct {
        HitTarget target;
        float damage;
        DamageType type;
        float taken;
    } cases[] = {
        {{}, 10, KINETIC, 10},
        {{.armor = 0.25f}, 10, LASER, 7.5f},
        {{.armor = 0.5f, .modArmor = 0.2f}, 10, KINETIC, 4},
        {{.modArmor = -0.5f}, 10, KINETIC, 15},               // A negative modifier weakens the armour.
        {{.armor = 1}, 10, EXPLOSIVE, 0},                     // Immune to this type.
        {{.flier = true}, 10, KINETIC, 0},                    // Fliers take only air-to-air hits,
        {{.armor = 0.9f, .flier = true}, 1, AIR_TO_AIR, 40},  // and any such hit defeats them.
        {{.camouflaged = true}, 10, LASER, 0},                // Camouflage lets only special hits through.
        {{.armor = 0.5f, .camouflaged = true}, 10, SPECIAL, 5},
    };
    for (const auto& [target, damage, type, taken] : cases)
        EXPECT_FLOAT_EQ(DamageTaken(target, damage, type, 40), taken) << "type " << static_cast<int>(type);
}

TEST(Damage, HitPointsStayInRangeAndADefeatHappensOnce) {
    const struct {
        float value, curHp, hp;
    } cases[] = {{-5, 10, 0}, {5, 10, 5}, {50, 10, 20}, {-5, 0, 0}, {0, 0, 0}};
    for (auto [value, curHp, hp] : cases) EXPECT_EQ(ClampedHp(value, curHp, 20), hp) << value << " from " << curHp;
}

TEST(Energy, DropsRoundHalfToEvenAndSalesTruncate) {
    const struct {
        float multiplier, drop;
        int energy;
    } drops[] = {{1, 2.5f, 2}, {1, 3.5f, 4}, {1.5f, 5, 8}, {0.5f, 3, 2}, {1.2f, 10, 12}};
    for (auto [multiplier, drop, energy] : drops) EXPECT_EQ(EnergyDrop(multiplier, drop), energy) << drop;

    const struct {
        int built, addOns, refund;
    } sales[] = {{150, 75, 135}, {101, 0, 60}, {0, 0, 0}, {99, 1, 60}, {1, 0, 0}};
    for (auto [built, addOns, refund] : sales) EXPECT_EQ(SellValue(built, addOns), refund) << built << "+" << addOns;
}

/// Where a body launched with that velocity is after `t` seconds under `gravity`.
Vec3 Flown(Vec3 start, Vec3 velocity, float gravity, float t) {
    return {start.x + velocity.x * t, start.y + velocity.y * t + 0.5f * gravity * t * t, start.z + velocity.z * t};
}

TEST(Lob, LandsWhereTheTargetWillBeAfterRisingByTheHeight) {
    const float gravity = -9.81f * 5;  // Explosive bullets fall five times as fast.
    const struct {
        Vec3 start;
        float landing, height;
        Vec3 target, walk;  ///< Where the target stands and how fast it walks.
    } cases[] = {
        {{0, 0, 0}, 0, 6, {10, 0, 0}, {}},
        {{1, 4, 2}, 0, 6, {-3, 0, 9}, {2, 0, -1}},
        {{0, 2, 0}, 3, 1.5f, {4, 3, 4}, {0, 0, 3}},  // Up onto a higher step, still below the apex.
        {{0, 5, 0}, 0, 0, {0, 0, 0}, {}},            // No height: a plain drop.
    };
    for (const auto& c : cases) {
        float askedAt = -1;
        const auto aim = [&](float seconds) {
            askedAt = seconds;
            return c.target + c.walk * seconds;
        };
        const Vec3 velocity = LobVelocity(c.start, c.landing, c.height, gravity, aim);
        const float flight = LobFlightTime(c.start.y, c.landing, c.height, gravity);
        EXPECT_FLOAT_EQ(askedAt, flight);
        EXPECT_NEAR(velocity.y * velocity.y / (-2 * gravity), c.height, 1e-4f) << "apex";
        const Vec3 landed = Flown(c.start, velocity, gravity, flight);
        const Vec3 aimed = c.target + c.walk * flight;
        EXPECT_NEAR(landed.x, aimed.x, 1e-3f);
        EXPECT_NEAR(landed.y, c.landing, 1e-3f);
        EXPECT_NEAR(landed.z, aimed.z, 1e-3f);
    }
}

TEST(Lob, ExactFlightOfTheSplashShot) {
    // Rise of sqrt(2 * 49.05 * 6) and the same fall back to the start's height.
    const float rise = std::sqrt(2 * 49.05f * 6);
    EXPECT_NEAR(LobFlightTime(0, 0, 6, -49.05f), 2 * rise / 49.05f, 1e-5f);
    EXPECT_NEAR(LobFlightTime(0, 0, 6, -49.05f), 0.98921f, 1e-4f);
}

TEST(LeadShot, AimsAheadByATenthMoreThanTheFlightToTheTargetNow) {
    float askedAt = -1;
    const Vec3 velocity = DirectShotVelocity({0, 0, 0}, {10, 0, 0}, 5, [&](float seconds) {
        askedAt = seconds;
        return Vec3{10, 0, 3 * seconds};
    });
    EXPECT_FLOAT_EQ(askedAt, 2.2f);
    EXPECT_NEAR(velocity.Length(), 5, 1e-5f);
    EXPECT_NEAR(velocity.z / velocity.x, 6.6f / 10, 1e-5f);
}

}  // namespace
}  // namespace Kz9Tower
