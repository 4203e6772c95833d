/*
 * Checks what timed effects do to a kart's speed, handling, shields, collision box, steering and
 * model, and how computer karts weigh such effects against each other. The fixture builds a
 * configuration from the effect records, and the tests then apply effects to a kart's manager by
 * record id, or hand over ready-made effect objects. Time moves by explicit calls, either to the
 * manager's Update alone or to Run for the kart. An effect that is removed or used up stays in the
 * list until the next update, so the order of applying, updating and asking matters. Karts made by
 * the fixture share its one input object.
 */
#include <gmock/gmock.h>

#include "games/kart/race/ai/AIBehaviors.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/screens/GuiTurboButton.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/effects/CarEffects.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/effects/HitboxEffects.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

// One frame at 60 frames a second, the smallest step used here to let a pending removal or change
// of input take hold.
constexpr float kStep = 1.f / 60;

/// The records of the effects below, over a record that changes nothing.
engine::Json Effects() {
    // The ids are more than labels: the tests expect LightMagic, SuperCollar and BofflinGas to
    // come back as effect classes of their own, so renaming a record can change what is made from
    // it. Several durations are chosen against each other too: Wide lasts 1 s and Thin 2 s, so
    // that one box can be seen to outlive the other.
    return engine::Json::Parse(R"([
        {"effectId": "Boost", "duration": 1, "addMaxSpeed": 5, "addAccel": 3, "impulseFactor": 0.5, "maxImpulse": 2},
        {"effectId": "Slow", "duration": 1, "addMaxSpeed": -4, "addHandling": -0.2, "impulseFactor": 1,
         "maxImpulse": -100},
        {"effectId": "Refresh", "reapply": 2, "duration": 2, "addMaxSpeed": 1},
        {"effectId": "Guard", "duration": 2, "addMaxSpeed": 3, "invincible": true},
        {"effectId": "Jumpy", "duration": 1, "slipFactor": 3, "affectsInvulnerable": true},
        {"effectId": "Far", "duration": 1, "addMaxSpeed": 2, "scaleDistance": 100, "scaledDuration": 3,
         "scaledAddMaxSpd": 6},
        {"effectId": "TurboBoost", "duration": 1, "addMaxSpeed": 8},
        {"effectId": "DriftBoost", "duration": 0.5, "addMaxSpeed": 4},
        {"effectId": "Boltwing", "duration": 1},
        {"effectId": "LightMagic", "duration": 5, "invincible": true},
        {"effectId": "SuperCollar", "duration": 5, "invincible": true},
        {"effectId": "BofflinGas", "duration": 1, "addMaxSpeed": 2},
        {"effectId": "Magnet", "duration": 2, "hitboxType": 5, "halfWidth": 3, "frontLength": 3, "backLength": 3},
        {"effectId": "ShrinkRayVictim", "duration": 5, "collisionType": 2, "colHalfWidth": 0.5, "colFrontLength": 0.5,
         "colBackLength": 0.5},
        {"effectId": "Wide", "duration": 1, "collisionType": 1, "colHalfWidth": 2, "colFrontLength": 3,
         "colBackLength": 4},
        {"effectId": "Thin", "duration": 2, "collisionType": 2, "colHalfWidth": 0.5, "colFrontLength": 1,
         "colBackLength": 1}])");
}

// Building the configuration in the constructor means that it is in place before a test body makes
// its first kart.
class CarEffects : public testing::KartsOnTheRing {
protected:
    CarEffects() {
        engine::Json common = Tumbling();
        // Five coins fill the turbo meter, a number the turbo test relies on when it stops at four
        // coins and then adds the fifth.
        common.Set("turboCoinsRequired", 5);
        testing::KartConfig values = Values(common);
        const engine::Json records = Effects();
        engine::Json full = engine::Json::Array();
        for (std::size_t i = 0; i < records.size(); ++i) {
            // These defaults are the base of the merge, so a value in the record wins over them.
            // Guard keeps its own `invincible` of true, while Boost, which leaves the field out,
            // gets false.
            engine::Json record = {{"strongBoost", false}, {"invincible", false}, {"affectsInvulnerable", false}};
            full.Add(record.Merge(records[i]));
        }
        values.config.Set("carEffects", full);
        // The configuration is replaced as a whole, so the records must be set in `values` before
        // Build is called.
        config.emplace(values.Build());
    }
    /// A computer's kart: the child's plays sounds, and the tests have none.
    Vehicle& Make() { return MakeKart(testing::KartModel()); }
};

// The value goes from 1 to 3 in proportion to the gap and stops there: a gap of 50 over a distance
// of 100 gives 1 + 2 * 0.5 = 2, and a gap of 150 still gives 3. A scale distance of 0 turns
// scaling off and returns the first value, so it must not be divided by.
TEST(CarEffect, ScalesWithTheDistanceBehindTheLeader) {
    const struct {
        float scaleDistance, gap, value;
    } cases[] = {{0, 50, 1}, {100, 0, 1}, {100, 50, 2}, {100, 100, 3}, {100, 150, 3}};
    for (auto [scaleDistance, gap, value] : cases) {
        EXPECT_EQ(EffectManager::Scaled(1, 3, scaleDistance, gap), value) << scaleDistance << " " << gap;
    }
}

// Frames count from 1, and only whole sections show: 0.35 of 10 sections is 3.5, so three are lit
// and the frame is 4. A full meter has a frame of its own, one past the number of sections, and
// 0.99 of 5 sections must not reach it.
TEST(CarEffect, TheTurboButtonShowsItsMeterInSections) {
    const struct {
        int sections;
        float fill;
        int frame;
    } cases[] = {{10, 0, 1}, {10, 0.35f, 4}, {10, 1, 11}, {5, 0.99f, 5}, {5, 1, 6}};
    for (auto [sections, fill, frame] : cases) EXPECT_EQ(GuiTurboButton::FrameFor(sections, fill), frame) << fill;
}

TEST_F(CarEffects, TakeTheStrongestBoostAndTheDeepestSlowDown) {
    Vehicle& kart = Make();
    const float base = kart.GetMaxSpeed();
    EffectManager& effects = kart.Effects();
    // Slip is a factor, so it rests at 1, while the changes of top speed are added and rest at 0.
    EXPECT_EQ(effects.GetMaxSlipFactor(), 1);  // nothing active
    EXPECT_EQ(effects.GetMaxAdditionalMaxSpeed() + effects.GetMinReducedMaxSpeed(), 0);

    effects.ApplyEffect("Boost", Powerup::None);
    effects.ApplyEffect("Boost", Powerup::None);
    effects.ApplyEffect("Slow", Powerup::None);
    // Both copies of Boost stay in the list, yet they raise the top speed by 5 and not by 10. The
    // strongest raise and the deepest cut are picked separately and then added, which gives base +
    // 5 - 4.
    EXPECT_EQ(effects.ActiveEffects().size(), 3u);
    EXPECT_FLOAT_EQ(kart.GetMaxSpeed(), base + 5 - 4);
    EXPECT_FLOAT_EQ(kart.GetAccel(), kart.accel + 3);
    EXPECT_FLOAT_EQ(kart.GetHandling(), kart.handling - 0.2f);
    EXPECT_TRUE(effects.HasBoost());

    // A record that only refreshes keeps one effect and gives it its whole time again.
    effects.ApplyEffect("Refresh", Powerup::None);
    // After 1.5 s the two Boosts and the Slow, which last 1 s each, have ended, and Refresh has
    // 0.5 s left. That leaves one BoostEffect to find, and applying it again puts its time back to
    // 2 s instead of adding a second one.
    effects.Update(1.5f);
    effects.ApplyEffect("Refresh", Powerup::None);
    std::vector<BoostEffect*> boosts;
    effects.GetEffectsOfType(boosts);
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0]->Id(), "Refresh");
    EXPECT_EQ(boosts[0]->timeRemaining, 2);
}

TEST_F(CarEffects, GiveTheirImpulseOnlyTowardsTheNewTopSpeed) {
    Vehicle& kart = Make();
    const float base = kart.GetMaxSpeed();
    kart.currentSpeed = 0;
    kart.Effects().ApplyEffect("Boost", Powerup::None);
    EXPECT_EQ(kart.currentSpeed, 2);  // half the gap, capped
    kart.currentSpeed = base + 10;
    kart.Effects().ApplyEffect("Boost", Powerup::None);
    EXPECT_EQ(kart.currentSpeed, base + 10);  // already faster than the boosted top speed
    // No update has run, so both Boosts still count and the new top speed is base + 5 - 4. The gap
    // from base + 10 is -9, the factor of 1 takes all of it, and the limit of -100 is not reached.
    kart.Effects().ApplyEffect("Slow", Powerup::None);
    EXPECT_FLOAT_EQ(kart.currentSpeed, base + 5 - 4);  // all of the way down
}

TEST_F(CarEffects, OneIdMayMakeSeveralEffectsThatEndTogether) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    // This record is both invincible and faster, so it makes a shield and a boost under the same
    // id. Removing by id therefore has to take both.
    effects.ApplyEffect("Guard", Powerup::None);
    EXPECT_TRUE(effects.HasShield());
    EXPECT_TRUE(effects.HasBoost());
    EXPECT_EQ(effects.GetRemainingShieldTime(), 2);
    effects.RemoveEffect("Guard");
    EXPECT_TRUE(effects.HasEffect("Guard"));  // until the next update
    effects.Update(kStep);
    EXPECT_TRUE(effects.ActiveEffects().empty());
}

TEST_F(CarEffects, ACinematicJumpTakesOnlyTheEffectsThatSaySo) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    // The timer holds the name of the effect it will start but is listed under its own kId, so it
    // does not make HasEffect("Boost") true below. The manager takes ownership of an effect passed
    // in this way.
    effects.ApplyEffect(std::make_unique<TimerEffect>(kart, 5, "Boost", Powerup::None));
    effects.ApplyEffect("Slow", Powerup::None);
    kart.InCinematicJump = true;
    // During the jump a new effect is taken only if its record sets `affectsInvulnerable`. Boost
    // does not and is dropped; Jumpy does and brings its slip factor of 3.
    effects.ApplyEffect("Boost", Powerup::None);
    effects.ApplyEffect("Jumpy", Powerup::None);
    EXPECT_FALSE(effects.HasEffect("Boost"));
    EXPECT_EQ(effects.GetMaxSlipFactor(), 3);
    EXPECT_EQ(kart.GetSlipFactor(), 3);

    // Slow was applied before the jump began, so refusing new effects does not touch it. This call
    // clears such leftovers, and the update after it takes them out of the list.
    effects.RemoveEffectsForCinematicJump();
    effects.Update(kStep);
    EXPECT_FALSE(effects.HasEffect("Slow"));
    EXPECT_TRUE(effects.HasEffect("Jumpy"));
    EXPECT_TRUE(effects.HasEffect(TimerEffect::kId));  // made in code, with no record
}

TEST_F(CarEffects, ATimerStartsItsEffectInTheSameUpdate) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    effects.ApplyEffect(std::make_unique<TimerEffect>(kart, 0.5f, "Boost", Powerup::None));
    // One step of 0.6 s passes the timer's 0.5 s. The boost it starts is charged with the whole
    // step and not just the 0.1 s left over, so 0.4 s of its 1 s remain.
    effects.Update(0.6f);
    EXPECT_FALSE(effects.HasEffect(TimerEffect::kId));
    const auto* boost = effects.GetEffect<BoostEffect>("Boost");
    ASSERT_TRUE(boost);
    EXPECT_FLOAT_EQ(boost->timeRemaining, 1 - 0.6f);
}

TEST_F(CarEffects, LimitedShieldsEndAfterTheirLastHitAndIgnoreLaterOnes) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    effects.ApplyEffect("LightMagic", Powerup::None);
    effects.ApplyEffect("SuperCollar", Powerup::None);
    // Looking an effect up by a base class also finds derived ones: the collar is a
    // SuperCollarEffect but is returned as a LimitedShieldEffect.
    auto* light = effects.GetEffect<LimitedShieldEffect>("LightMagic");
    auto* collar = effects.GetEffect<LimitedShieldEffect>("SuperCollar");
    ASSERT_TRUE(light && collar);
    EXPECT_TRUE(dynamic_cast<SuperCollarEffect*>(collar));
    light->OnHit();
    // The light shield stands one hit and the collar three. The extra hit after the loop must
    // leave the count at 0 instead of taking it below, because a spent shield stays in the list,
    // and still counts as a shield, until the next update.
    for (int hit = 0; hit < 3; ++hit) collar->OnHit();
    collar->OnHit();  // before the spent collar has gone
    EXPECT_EQ(collar->HitsLeft(), 0);
    EXPECT_TRUE(effects.HasShield());
    effects.Update(kStep);
    EXPECT_FALSE(effects.HasShield());
}

TEST_F(CarEffects, TheGasHopsUntilTheEndOfAHopAfterItHasGone) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    effects.ApplyEffect("BofflinGas", Powerup::None);
    // The hop is an effect with its own id beside the gas, which is how it can outlast the gas and
    // finish in the air instead of dropping the kart at once.
    const auto* hop = effects.GetEffect<BofflinGasEffect>("BofflinGasBounce");
    ASSERT_TRUE(hop);
    EXPECT_TRUE(effects.NoDrift());
    EXPECT_TRUE(effects.HasBoostFx());
    // The hop is at its highest after 0.35 s, so a whole hop takes 0.7 s and the second one runs
    // from 0.7 s to 1.4 s.
    effects.Update(0.35f);
    EXPECT_NEAR(effects.GetEffectsHeight(), BofflinGasEffect::BOUNCE_HEIGHT, 1e-4f);
    const auto runTo = [&](float seconds) {
        for (float t = 0.35f; t < seconds; t += kStep) effects.Update(kStep);
    };
    runTo(1.35f);  // the gas ended at 1 s, within the second hop
    EXPECT_FALSE(effects.HasEffect("BofflinGas"));
    EXPECT_TRUE(effects.HasEffect("BofflinGasBounce"));
    EXPECT_GT(effects.GetEffectsHeight(), 0);
    runTo(1.45f);  // the second hop has ended
    EXPECT_FALSE(effects.HasEffect("BofflinGasBounce"));
}

TEST_F(CarEffects, AutoDriveSteersToTheMiddleAndGivesTheControlsBack) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    effects.ApplyEffect("TurboBoost", Powerup::None);
    effects.ApplyEffect("Boltwing", Powerup::Boltwing);
    // Comparing addresses shows that the kart has been given another input handler, and the same
    // comparison at the end shows that the very same object is put back.
    EXPECT_NE(&kart.InputHandler(), &input);
    EXPECT_FALSE(kart.useCurvePush);
    // The driver steers against the sign of the kart's place across the road: 3 gives -1. Close to
    // the middle, here at 0.1, it gives 0, so that the kart does not swing from side to side.
    kart.horizontal = 3;
    effects.Update(kStep);
    EXPECT_FALSE(effects.HasEffect("TurboBoost"));
    EXPECT_EQ(kart.InputHandler().GetHorizontalInput(), -1);
    kart.horizontal = 0.1f;
    effects.Update(kStep);
    EXPECT_EQ(kart.InputHandler().GetHorizontalInput(), 0);
    effects.Update(1);
    EXPECT_EQ(&kart.InputHandler(), &input);
    EXPECT_TRUE(kart.useCurvePush);
}

TEST_F(CarEffects, ChangeTheCollisionBoxTheReplacingOneFirst) {
    Vehicle& kart = Make();
    EffectManager& effects = kart.Effects();
    // Thin's numbers are factors of the kart's base box, while Wide's are lengths that replace it.
    // With both active the half width is Wide's 2, not 2 * 0.5, so a replacing box is not scaled
    // by the other.
    effects.ApplyEffect("Thin", Powerup::None);
    EXPECT_EQ(kart.halfWidth, kart.BaseHalfWidth * 0.5f);
    effects.ApplyEffect("Wide", Powerup::None);
    EXPECT_EQ(kart.halfWidth, 2);
    EXPECT_EQ(kart.frontLength, 3);
    EXPECT_EQ(kart.backLength, 4);
    effects.Update(1);  // the replacing box ends; the scaling one is left
    EXPECT_EQ(kart.halfWidth, kart.BaseHalfWidth * 0.5f);
    EXPECT_EQ(kart.frontLength, kart.BaseFrontLength);
    // Clear takes effect at once: the base box is back without an update.
    effects.Clear();
    EXPECT_EQ(kart.halfWidth, kart.BaseHalfWidth);
}

TEST_F(CarEffects, TheTurboFiresOnlyWithAFullMeter) {
    Vehicle& kart = Make();
    ASSERT_EQ(kart.Turbo().GetCurrCharge(), 200);  // 100 at construction, 100 on the grid
    // A new kart already carries enough charge to fire, so the meter has to be emptied before
    // coins can be counted.
    kart.EmptyTurbo();
    for (int coin = 0; coin < 4; ++coin) kart.OnGetCoin();
    kart.UseTurbo();
    EXPECT_FALSE(kart.Effects().HasEffect("TurboBoost"));  // one coin short
    kart.OnGetCoin();
    kart.UseTurbo();
    EXPECT_TRUE(kart.Effects().HasEffect("TurboBoost"));
    EXPECT_EQ(kart.Turbo().GetCurrCharge(), 0);
    EXPECT_GT(kart.GetMaxSpeed(), kart.maxSpeed);
}

TEST_F(CarEffects, ALongEnoughDriftPaysItsBoost) {
    // The two extra steps make sure that the drift has begun, and they may add about 0.03 s to it.
    // The shorter case stays 0.1 s below the limit, so it still falls short with them.
    const float hold = race.common->VehicleCommon().timeForDrift + 2 * kStep;  // the drift begins
    const float boostAfter = config->VehicleCommon().timeForDriftBoost;
    for (const float drift : {boostAfter - 0.1f, boostAfter + 0.05f}) {
        // A new kart for each length keeps a boost or a drift from the first case out of the
        // second.
        Vehicle& kart = Make();
        kart.maxSpeed = kart.currentSpeed = 1;  // slow, so that the road's edge does not end the drift
        kart.horizontal = 4;
        input.horizontalInput = -1;
        Run(kart, hold);
        ASSERT_TRUE(kart.HasDrift1Fx());
        Run(kart, drift);
        ASSERT_TRUE(kart.HasDrift1Fx() || kart.HasDrift2Fx());
        // Steering the other way ends the drift, and that is the moment when the boost is paid or
        // not.
        input.horizontalInput = 1;
        Run(kart, kStep);
        EXPECT_EQ(kart.Effects().HasEffect("DriftBoost"), drift >= boostAfter) << drift;
    }
}

TEST_F(CarEffects, TheBoltwingFliesOnItsOwnModelWhileItRuns) {
    engine::SceneObject& model = testing::KartModel();
    const char* const parts[] = {"MainModel", "MainShadow", "Boltwing", "BoltwingShadow"};
    for (const char* part : parts) model.AddChild(part);
    Vehicle& kart = MakeKart(model);
    // Reads the parts in the order of `parts`, which the two lists of flags below must follow.
    const auto shown = [&] {
        std::vector<bool> active;
        for (const char* part : parts) active.push_back(model.FindChild(part)->activeSelf());
        return active;
    };
    const std::vector<bool> own{true, true, false, false}, flying{false, false, true, true};
    // Making the kart is enough to switch the Boltwing's parts off; no update has run yet.
    EXPECT_EQ(shown(), own);
    kart.Effects().ApplyEffect("Boltwing", Powerup::Boltwing);
    Run(kart, kStep);
    EXPECT_EQ(shown(), flying);
    Run(kart, 1.1f);
    ASSERT_FALSE(kart.Effects().HasEffect("Boltwing"));
    EXPECT_EQ(shown(), own);
}

// The magnet lifts its kart, but not one that the gas makes hop, and the gas ends the lift.
TEST_F(CarEffects, AMagnetLiftsTheKartUnlessTheGasMakesItHop) {
    // The two halves apply the same effects in opposite orders. Gas after the magnet ends the
    // lift, and a magnet after the gas never starts one; in both cases the magnet itself keeps
    // working.
    Vehicle& lifted = Make();
    lifted.Effects().ApplyEffect("Magnet", Powerup::None);
    EXPECT_TRUE(lifted.Effects().HasEffect("MagnetLevitate"));
    lifted.Effects().Update(0.5f);
    EXPECT_GT(lifted.Effects().GetEffectsHeight(), 0);
    lifted.Effects().ApplyEffect("BofflinGas", Powerup::BofflinGas);
    lifted.Effects().Update(kStep);
    EXPECT_FALSE(lifted.Effects().HasEffect("MagnetLevitate"));
    EXPECT_TRUE(lifted.Effects().HasEffect("Magnet"));

    Vehicle& hopping = Make();
    hopping.Effects().ApplyEffect("BofflinGas", Powerup::BofflinGas);
    hopping.Effects().ApplyEffect("Magnet", Powerup::None);
    EXPECT_TRUE(hopping.Effects().HasHitbox());
    EXPECT_FALSE(hopping.Effects().HasEffect("MagnetLevitate"));
}

TEST_F(CarEffects, MudEndsADriftWithoutItsBoost) {
    Vehicle& kart = Make();
    kart.maxSpeed = kart.currentSpeed = 1;
    kart.horizontal = 4;
    input.horizontalInput = -1;
    // This is long enough for the second stage of the drift, at which steering out of it would
    // have paid the boost. The input then stays at -1, so that the mud alone ends the drift.
    Run(kart, race.common->VehicleCommon().timeForDrift + config->VehicleCommon().timeForDriftBoost + 0.2f);
    ASSERT_TRUE(kart.HasDrift2Fx());
    kart.FloorEffects().AddEffect(HazardFloor::PathType::Mud);
    Run(kart, kStep);
    EXPECT_FALSE(kart.HasDrift1Fx() || kart.HasDrift2Fx());
    EXPECT_FALSE(kart.Effects().HasEffect("DriftBoost"));
    Run(kart, 1);
    EXPECT_FALSE(kart.HasDrift1Fx() || kart.HasDrift2Fx()) << "no new drift starts on mud";
}

}  // namespace
}  // namespace Zipwick

namespace Zipwick {
namespace {

// Adds nothing to the fixture; it gives the token tests a suite name of their own.
class Tokens : public CarEffects {};

// A tumble box touches each kart once however long they overlap; a shield keeps a kart upright.
TEST_F(CarEffects, ATumbleBoxTumblesEachKartOnceAndShieldsHoldItOff) {
    Vehicle& owner = Make();
    Vehicle& other = Make();
    Vehicle& shielded = Make();
    shielded.Effects().ApplyEffect("LightMagic", Powerup::None);
    // All three stand at the same distance along the track, so the box reaches each of them.
    for (Vehicle* kart : {&owner, &other, &shielded}) kart->Distance(50);
    owner.Effects().ApplyEffect(std::make_unique<TumbleHitboxEffect>(owner, 1, "Box", 2, 2, 2, Powerup::Keytar));
    ASSERT_EQ(owner.Hitboxes().size(), 1u);
    other.currentSpeed = 10;
    const std::vector<Vehicle*> karts{&owner, &other, &shielded};
    owner.Hitboxes().front()->CollideWithList(karts);
    EXPECT_TRUE(other.Tumbling());
    EXPECT_FALSE(owner.Tumbling());  // its own box
    // The speed becomes 7.5, midway between the old 10 and its half, while the top speed is halved
    // outright.
    EXPECT_FLOAT_EQ(other.currentSpeed, 10 * (0.5f + 1) * 0.5f);
    EXPECT_FLOAT_EQ(other.GetMaxSpeed(), other.maxSpeed * 0.5f);
    EXPECT_FALSE(shielded.Tumbling());
    shielded.Effects().Update(1.f / 60);
    EXPECT_FALSE(shielded.Effects().HasShield());  // the light shield took its one hit

    Run(other, 1.1f);
    EXPECT_FALSE(other.Tumbling());
    owner.Hitboxes().front()->CollideWithList(karts);
    EXPECT_FALSE(other.Tumbling());     // already touched by this box
    EXPECT_FALSE(shielded.Tumbling());  // so is the kart that evaded it
    EXPECT_TRUE(shielded.Tumble());     // which a new hit tumbles, its shield spent
}

// A computer's counter is always full, so every magical secret pays its coins and charge, and no aura.
TEST_F(Tokens, PayCoinsAndChargeAndTheAuraDoublesCoins) {
    Vehicle& kart = Make();
    // With the charge at 0, what the two secrets add can be read off directly.
    kart.EmptyTurbo();
    kart.OnGetMagicalSecret();
    kart.OnGetMagicalSecret();
    EXPECT_EQ(kart.totalCoins, 2 * kart.coinsByMagicalTokens);
    EXPECT_EQ(kart.Turbo().GetCurrCharge(), 2 * kart.coinsByMagicalTokens);
    // The -1 is not a number of tokens, so code that shows or adds up tokens has to expect it.
    EXPECT_EQ(kart.MagicalTokens(), -1);
    EXPECT_TRUE(kart.TouchedCoin);
    kart.StartMagicalAura();
    kart.OnGetCoin();
    EXPECT_EQ(kart.totalCoins, 2 * kart.coinsByMagicalTokens + 2);

    // The child's counter stops at three once asked.
    const engine::Owned<Vehicle> player = testing::NewKart(*race.track, *config, testing::KartModel("Player"), input,
                                                           {.player = true, .atTheStart = false});
    // The component refers to the player's kart, which is declared first and so is destroyed after
    // it. Two tokens leave the counter short, and two more would make 4 but are reported as 3.
    MagicalTokenComponent tokens(*player);
    tokens.AddToken(2);
    EXPECT_FALSE(tokens.IsFull());
    tokens.AddToken(2);
    EXPECT_TRUE(tokens.IsFull());
    EXPECT_EQ(tokens.GetCurrTokens(), 3);
}

TEST_F(CarEffects, AComputerHitsOrAvoidsAKartByItsCharacterAndWhatEachCarries) {
    enum Carries { Nothing, Shield, Hitbox, Shrunk };
    const auto give = [](Vehicle& kart, Carries carries) {
        EffectManager& effects = kart.Effects();
        if (carries == Shield) effects.ApplyEffect("Guard", Powerup::None);
        if (carries == Hitbox) {
            effects.ApplyEffect(std::make_unique<TumbleHitboxEffect>(kart, 5, "Box", 2, 2, 2, Powerup::Keytar));
        }
        if (carries == Shrunk) effects.ApplyEffect("ShrinkRayVictim", Powerup::ShrinkRay);
    };
    // The decision has three outcomes: true to hit, false to avoid, and empty when neither side
    // has a reason. In these rows the weight is above 0 only for a hit: 15 as a rule, and 60 when
    // the kart has a hit box against an unprotected one or meets a shrunken one.
    const std::optional<bool> none;
    const struct {
        Carries own, other;
        float ownDurability;
        int aggression, defensiveness;
        std::optional<bool> crash;
        float weight;
    } cases[] = {
        {Nothing, Nothing, 1, 3, 3, true, 15},  // the boldest bumps into anyone, the harder with a hit box
        {Hitbox, Nothing, 1, 3, 0, true, 60},  {Nothing, Nothing, 1, 2, 3, false, 0},
        {Shield, Nothing, 1, 2, 0, true, 15},  {Nothing, Shield, 1, 0, 2, false, 0},
        {Shield, Hitbox, 1, 2, 0, none, 0},  // a shield is no advantage over a hit box, nor the box over the shield
        {Hitbox, Nothing, 1, 1, 0, true, 60},  {Nothing, Shrunk, 1, 1, 0, true, 60},
        {Shrunk, Nothing, 1, 1, 1, false, 0},  {Hitbox, Shield, 1, 1, 0, none, 0},
        {Nothing, Nothing, 2, 1, 0, true, 15},  // the heavier kart bumps the lighter
        {Nothing, Nothing, 1, 1, 0, none, 0},  {Nothing, Nothing, 1, 0, 1, false, 0},
        {Nothing, Nothing, 1, 0, 0, none, 0},
    };
    for (const auto& c : cases) {
        // Each row gets two new karts, since effects given in one row would otherwise still be
        // active in the next.
        Vehicle& own = Make();
        Vehicle& other = Make();
        give(own, c.own);
        give(other, c.other);
        own.durability = c.ownDurability;
        other.durability = 1;
        const BehaviorVehicle::Decision decision = BehaviorVehicle::Decide(own, other, c.aggression, c.defensiveness);
        const std::string which =
            fmt::format("{} against {}, durability {}, aggression {}, defensiveness {}", static_cast<int>(c.own),
                        static_cast<int>(c.other), c.ownDurability, c.aggression, c.defensiveness);
        EXPECT_EQ(decision.crash, c.crash) << which;
        EXPECT_EQ(decision.weight, c.weight) << which;
    }
}

}  // namespace
}  // namespace Zipwick
