/*
 * Checks how buffs start, tick, replace one another and end, and how critical hits cool down. Time
 * moves only through the steps handed to Update, so the moments are exact. The fixture's callbacks
 * write down effects, sounds and a freeze count, and the tests compare these records after adding,
 * removing or ageing buffs.
 */
#include <gmock/gmock.h>

#include "games/towerdefence/data/Buff.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFreezeGroup = 3;

/// An actor whose buffs show numbered effects, with a freeze counted as an enemy counts it.
class Buffs : public ::testing::Test {
protected:
    // Lasts 3 s and ticks every 0.5 s. Replacement lowers the count directly instead of through
    // SetFrozen, which would also record a thaw sound.
    std::unique_ptr<Buff> Freeze(std::string id = "buff_freeze") {
        auto buff = std::make_unique<Buff>(std::move(id), kFreezeGroup, "", 0, 3, 0.5f, "aniFxFrozen");
        buff->SetStartCallback([this](Buff&) { SetFrozen(true); });
        buff->SetEndCallback([this](Buff&) { SetFrozen(false); });
        buff->SetReplacedCallback([this](Buff&) { frozen = std::max(frozen - 1, 0); });
        return buff;
    }
    std::unique_ptr<Buff> Slow(int group, float value) {
        return std::make_unique<Buff>("buff_slow" + std::to_string(group), group, "mod_speed", value, 2, 1);
    }
    void SetFrozen(bool on) {
        frozen = std::max(frozen + (on ? 1 : -1), 0);
        sounds.push_back(on ? "SND_LASER_FREEZE" : "SND_LASER_UNFREEZE");
    }

    rig::TestEngine test;
    int frozen = 0;
    std::vector<std::string> sounds;
    std::vector<int> shown, dropped;
    int nextEffect = 1;
    // Declared last, so it is destroyed first, while the lists its callbacks write to still exist.
    // The number noted in `shown` is also the handle later passed to destroy.
    BuffComponent holder{{.create = [this](const std::string&, float) { return shown.emplace_back(nextEffect++); },
                          .destroy =
                              [this](int fx, float delay) {
                                  EXPECT_EQ(delay, 2);
                                  dropped.push_back(fx);
                              }}};
};

TEST_F(Buffs, ReplacingAFreezeTakesBackItsCountSoTheEnemyWalksAgain) {
    holder.AddBuff(Freeze());
    holder.AddBuff(Freeze());
    holder.AddBuff(Freeze());
    EXPECT_EQ(frozen, 1);
    EXPECT_THAT(shown, ElementsAre(1));  // The same id keeps the same effect.
    EXPECT_THAT(dropped, IsEmpty());
    // Timer names join the group, 3, with a running number for each buff added. The replaced
    // buff's timer must go, or it could end its successor early.
    EXPECT_FALSE(holder.HasTimer("3ID2"));
    EXPECT_TRUE(holder.HasTimer("3ID3"));
    EXPECT_TRUE(holder.HasTimer("3_tickID3"));

    holder.Update(3);
    EXPECT_EQ(frozen, 0);
    EXPECT_FALSE(holder.HasBuff(kFreezeGroup));
    EXPECT_THAT(dropped, ElementsAre(1));
    // Only the last freeze ends with a thaw: a replaced one makes no sound.
    EXPECT_THAT(sounds, ElementsAre("SND_LASER_FREEZE", "SND_LASER_FREEZE", "SND_LASER_FREEZE", "SND_LASER_UNFREEZE"));
}

TEST_F(Buffs, AnotherIdInTheGroupDropsTheOldEffectWithoutItsEndCallback) {
    bool oldEnded = false;
    std::unique_ptr<Buff> first = Freeze();
    // Overrides just the end callback; the replaced callback from Freeze stays, so the count goes
    // 1, 0, 1.
    first->SetEndCallback([&](Buff&) { oldEnded = true; });
    holder.AddBuff(std::move(first));
    holder.AddBuff(Freeze("buff_freeze_long"));
    EXPECT_FALSE(oldEnded);
    EXPECT_THAT(shown, ElementsAre(1, 2));
    EXPECT_THAT(dropped, ElementsAre(1));
    EXPECT_TRUE(holder.HasBuff("buff_freeze_long"));
    EXPECT_FALSE(holder.HasBuff("buff_freeze"));
    EXPECT_EQ(frozen, 1);
}

TEST_F(Buffs, ModifiersSumAcrossGroups) {
    EXPECT_EQ(holder.GetModifierValue("mod_speed"), 0);
    // Different groups do not replace each other, so both slows count: -0.3 - 0.2 = -0.5.
    holder.AddBuff(Slow(1, -0.3f));
    holder.AddBuff(Slow(2, -0.2f));
    EXPECT_FLOAT_EQ(holder.GetModifierValue("mod_speed"), -0.5f);
    EXPECT_EQ(holder.GetModifierValue("mod_armor"), 0);
    holder.RemoveBuff(1);
    holder.RemoveBuff(7);  // Nothing there.
    EXPECT_FLOAT_EQ(holder.GetModifierValue("mod_speed"), -0.2f);
    holder.AddBuff(nullptr);
    EXPECT_TRUE(holder.HasBuff(2));
}

TEST_F(Buffs, TickEveryIntervalUntilTheDurationEnds) {
    std::vector<int> ticks;
    // The callback reads this by reference, so each tick records the number of the update that
    // caused it. Eight steps reach 4 s, past the end at 3 s, to show that ticking stops.
    int step = 0;
    auto burn = std::make_unique<Buff>("buff_burn", 5, "", 10, 3, 0.5f);
    burn->SetTickCallback([&](Buff&) { ticks.push_back(step); });
    holder.AddBuff(std::move(burn));
    for (step = 1; step <= 8; ++step) holder.Update(0.5f);
    // Ticks at 0.5 to 2.5 s; one more at 3 s only if the tick timer is visited first, and it is not.
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(holder.HasBuff(5));
}

TEST_F(Buffs, FreeForgetsEveryBuffWithoutItsEndCallback) {
    holder.AddBuff(Freeze());
    holder.Free();
    EXPECT_EQ(frozen, 1);  // Its owner is going away.
    EXPECT_THAT(dropped, ElementsAre(1));
    EXPECT_FALSE(holder.HasBuff(kFreezeGroup));
    // Longer than the freeze lasts: a timer left behind would fire the end callback and bring the
    // count to 0.
    holder.Update(5);
    EXPECT_EQ(frozen, 1);
}

TEST_F(Buffs, AnEndCallbackMayAddTheNextBuffOfItsGroup) {
    std::unique_ptr<Buff> first = Freeze();
    // Adds to the group while the holder is still ending its old buff, so clearing the group after
    // this callback would lose the new one.
    first->SetEndCallback([&](Buff&) { holder.AddBuff(Freeze("buff_freeze_after")); });
    holder.AddBuff(std::move(first));
    holder.Update(3);
    EXPECT_TRUE(holder.HasBuff("buff_freeze_after"));
    holder.Update(3);
    EXPECT_FALSE(holder.HasBuff(kFreezeGroup));
}

TEST(CritHit, CoolsDownAfterACriticalHit) {
    CritHitComponent crit(0.3f, 2);
    // A roll must be below the chance: 0.3 misses, 0.29 hits. The flag tells whether a hit starts
    // the cooldown, which is why the next two calls both succeed.
    EXPECT_FALSE(crit.TestCritical(true, 0.3f));
    EXPECT_TRUE(crit.TestCritical(false, 0.29f));
    EXPECT_TRUE(crit.TestCritical(true, 0.1f));
    // The steps add up to 0.5, 1.5, 1.9 and 2 s, and the cooldown is 2 s. A roll of 0 would
    // otherwise hit, so the cooldown alone decides.
    const struct {
        float step;
        bool critical;
    } frames[] = {{0.5f, false}, {1, false}, {0.4f, false}, {0.1f, true}};
    for (auto [step, critical] : frames) {
        crit.Update(step);
        EXPECT_EQ(crit.TestCritical(false, 0), critical) << step;
    }
    // With a chance of 0 even the lowest roll is not below it.
    CritHitComponent never(0, -1);
    EXPECT_FALSE(never.TestCritical(true, 0));
}

}  // namespace
}  // namespace Kz9Tower
