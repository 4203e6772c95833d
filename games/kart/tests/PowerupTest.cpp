#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/NewKart.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/effects/CarEffects.h"
#include "games/kart/world/powerups/PowerupManager.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

using P = Powerup;

TEST(Powerups, TakeTheBandOfTheDistanceBehindTheLeader) {
    const std::vector<std::pair<int, char>> bands = {{0, 'a'}, {40, 'b'}, {90, 'c'}};
    const struct {
        float gap;
        char band;
    } cases[] = {{-5, 'a'}, {0, 'a'}, {40, 'a'}, {40.01f, 'b'}, {90, 'b'}, {500, 'c'}};
    for (auto [gap, band] : cases) EXPECT_EQ(PowerupManager::GetDistanceIndex(bands, gap), band) << gap;
    EXPECT_EQ(PowerupManager::GetDistanceIndex(std::vector<std::pair<int, char>>{{50, 'x'}}, 0), 'x');
}

// A walk that rounding carries past the slots draws the last one that has weight; excluded slots (-1) are
// stepped over, and a zero weight is drawn only by r = 0.
TEST(Powerups, AreDrawnByWeight) {
    const PowerupManager::Slots slots = {{P::HotDog, 0}, {P::Frisbee, 2}, {P::SmokeBomb, -1}, {P::Mirror, 1}};
    const struct {
        float r;
        P drawn;
    } cases[] = {{0, P::HotDog},    {0.5f, P::Frisbee}, {2, P::Frisbee},
                 {2.5f, P::Mirror}, {3, P::Mirror},     {3.0001f, P::Mirror}};
    for (auto [r, drawn] : cases) EXPECT_EQ(PowerupManager::Walk(slots, r), drawn) << r;
    EXPECT_EQ(PowerupManager::Walk({{P::HotDog, 1}, {P::Frisbee, 0}}, 1.0001f), P::HotDog);
    EXPECT_EQ(PowerupManager::Walk({{P::SmokeBomb, -1}, {P::Gumball, -1}}, 0), P::None);
}

class Controller : public ::testing::Test {
protected:
    Controller() { kart = testing::NewKart(race, input, testing::KartModel(), {.atTheStart = false}); }

    testing::RaceTrack race;
    AIInput input;
    engine::Owned<Vehicle> kart;
};

TEST_F(Controller, ListsTheSharedThenTheSeriesOwnPowerups) {
    const PowerupManager powerups(*race.common);
    const PowerupManager::Slots slots = powerups.Candidates(0, 0, true, false, 0);
    ASSERT_EQ(slots.size(), 12u);  // ten shared ones, and series 0's two
    EXPECT_EQ(slots[0], std::pair(P::HotDog, 1.f));
    EXPECT_EQ(slots[1], std::pair(P::Frisbee, 2.f));
    EXPECT_EQ(slots[9], std::pair(P::MotorOil, 0.5f));
    EXPECT_EQ(slots[10], std::pair(P::BofflinGas, 4.f));
    EXPECT_EQ(slots[11], std::pair(P::ShrinkRay, 0.f));
    EXPECT_EQ(powerups.Candidates(0, 13, true, false, 0).back(), std::pair(P::DudezIzera, 3.f));
    // A gliding kart cannot drop anything.
    const PowerupManager::Slots gliding = powerups.Candidates(0, 0, true, true, 0);
    EXPECT_EQ(gliding[9], std::pair(P::MotorOil, -1.f));
    EXPECT_EQ(gliding[2], std::pair(P::SmokeBomb, -1.f));
    EXPECT_EQ(gliding[1], std::pair(P::Frisbee, 2.f));
}

TEST_F(Controller, SpendsChargesAndKeepsABoomerangsRestUntilItIsBack) {
    PowerupController& held = kart->Powerups();
    held.SetPowerup(P::VavoZar);
    EXPECT_EQ(held.Charges(), 3);
    EXPECT_TRUE(held.PowerupUsable());
    held.SpendPowerup();
    EXPECT_EQ(held.Charges(), 2);
    EXPECT_FALSE(held.PowerupUsable());
    held.SetPowerupUsable(true);
    held.SpendPowerup();
    held.SpendPowerup();
    EXPECT_EQ(held.CurrentPowerup(), P::None);

    held.SetPowerup(P::Spellbook);
    EXPECT_EQ(held.SpellbookCharges(), 3);
    held.SetPowerup(P::Whirlet);
    EXPECT_EQ(held.Charges(), 2);
    EXPECT_EQ(held.SpellbookCharges(), 0);
}

TEST_F(Controller, AGlidePutsThePowerupAsideAndGivesItBackWhole) {
    PowerupController& held = kart->Powerups();
    held.SetPowerup(P::ZovoVozive);
    held.SpendPowerup();
    held.SpendPowerup();
    ASSERT_EQ(held.Charges(), 1);
    held.OnGlidingChange(true);
    EXPECT_EQ(held.CurrentPowerup(), P::None);
    held.OnGlidingChange(false);
    EXPECT_EQ(held.CurrentPowerup(), P::ZovoVozive);
    EXPECT_EQ(held.Charges(), 3);
    // With nothing put aside, what the glide gave stays.
    held.SetPowerup(P::None);
    held.OnGlidingChange(true);
    held.SetPowerup(P::Mirror);
    held.OnGlidingChange(false);
    EXPECT_EQ(held.CurrentPowerup(), P::Mirror);
}

// KartConfig's priorities: HotDog 5, Frisbee 7, Staff 9.
TEST_F(Controller, ACopyTakesTheBestSharedPowerupOrAHotDog) {
    const ConfigZazuvIvadad& config = *race.common;
    EXPECT_EQ(CopyEffect::Best({P::None, P::None}, config), P::HotDog);
    EXPECT_EQ(CopyEffect::Best({P::HotDog, P::Frisbee, P::HotDog}, config), P::Frisbee);
    EXPECT_EQ(CopyEffect::Best({P::Frisbee, P::Staff}, config), P::Staff);
    EXPECT_EQ(CopyEffect::Best({P::BofflinGas, P::DudezIzera}, config), P::HotDog);  // never one of a series
}

}  // namespace
}  // namespace Zipwick
