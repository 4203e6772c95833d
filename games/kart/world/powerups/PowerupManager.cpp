/*
 * Draws power-ups by weight and keeps what one kart holds. The constructor turns the
 * configuration's records into lists of distance bands; a draw then measures the gap to the
 * leader, picks one shared band and one of the series' own, joins both into slots and walks them
 * with a random number. The controller stores the result with its charges and hands the matching
 * assets to the vehicle. It sets its fields before each refresh of the hand, because the refresh
 * reads them.
 */
#include "games/kart/world/powerups/PowerupManager.h"

#include <algorithm>

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/tutorial/TutorialManager.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Random.h"

namespace Zipwick {
namespace {

// Candidates shuts these out for a gliding kart, so a new power-up that must not be drawn in the
// air belongs in this list.
constexpr Powerup kDrops[] = {Powerup::SmokeBomb,  Powerup::Gumball,  Powerup::MotorOil,
                              Powerup::ZevoZeziro, Powerup::BathBomb, Powerup::DudevevIdire};

/// By value: the object in the driver's hand, and the effect shown where it was when it is replaced.
constexpr std::array<std::pair<std::string_view, std::string_view>, kLastPowerup + 1> kHandAssets = {{
    {"", ""},
    {"MissileHotDog", ""},
    {"MissileFrisbee", ""},
    {"SmokeBomb", ""},
    {"GumballHand", ""},
    {"SuperChargeHand", "aniFxSuperChargedUp"},
    {"BoltwingHand", "aniFxBoltwingUp"},
    {"RurevarezHand", ""},
    {"StaffHand", ""},
    {"MirrorHand", "aniFxShieldUp"},
    {"MotorOilHand", ""},
    {"BofflinGasHand", "aniFxBofflinGasUp"},
    {"", ""},
    {"HookshotHand", ""},
    {"", ""},
    {"SpellbookHand", ""},
    {"GraffitiHand", "aniFxGraffitiUp"},
    {"MagnifyingGlassHand", "aniFxMagnifyingGlassUp"},
    {"SnackHand", "aniFxSnackUp"},
    {"LightMagicHand", "aniFxLightMagicUp"},
    {"OwlStaffHand", ""},
    {"ShroomBomb", ""},
    {"TongueHand", ""},
    {"ZuriDid", ""},
    {"SuperCollarHand", ""},
    {"BathBomb", ""},
    {"GhostFormHand", ""},
    {"MissileChicken", ""},
    {"MissileVavoZar", ""},
    {"GlintplumHand", "FxGlintplum"},
    {"DudevevIdireHand", ""},
    {"LightningBoltHand", ""},
    {"RodarEzudHand", "FxRodarEzud"},
    {"KBandHand", ""},
    {"CorvessasCuffHand", ""},
    {"WhirletHand", ""},
    {"CarSirenHand", ""},
    {"", ""},
}};

// A chance's position in its record decides its power-up: chance[0] belongs to value 1, chance[9]
// to value 10. GetDistanceIndex stops at the first band that is still too far away, so the records
// must come in rising order of distance.
template <class Record>
PowerupManager::GlobalBands ReadGlobal(const std::vector<Record>& records) {
    PowerupManager::GlobalBands bands;
    for (const Record& record : records) {
        PowerupManager::Weights weights;
        for (std::size_t i = 0; i < record.chance.size(); ++i) {
            weights.emplace_back(static_cast<Powerup>(kFirstPowerup + static_cast<int>(i)), record.chance[i]);
        }
        bands.emplace_back(record.distance, std::move(weights));
    }
    return bands;
}

// Series s owns power-ups 11 + 2s and 12 + 2s.
template <class Record>
PowerupManager::ExclusiveBands ReadExclusive(const std::vector<Record>& records) {
    PowerupManager::ExclusiveBands bands;
    for (const Record& record : records) {
        std::array<PowerupManager::Weights, PowerupManager::kSeries> bySeries;
        for (std::size_t i = 0; i < record.chance.size(); ++i) {
            // Two chances in a row belong to one series: i = 4 and i = 5 both go to series 2, as
            // power-ups 15 and 16. With 14 series, at() throws once i reaches 28.
            bySeries.at(i / 2).emplace_back(static_cast<Powerup>(Record::kFirst + static_cast<int>(i)),
                                            record.chance[i]);
        }
        bands.emplace_back(record.distance, std::move(bySeries));
    }
    return bands;
}

}  // namespace

PowerupManager::PowerupManager(const ConfigZazuvIvadad& config)
    : config(config),
      globalDistInfo(ReadGlobal(config.GetDataPowerupsGlobal())),
      globalAiDistInfo(ReadGlobal(config.GetDataPowerupsGlobalAi())),
      exclusiveDistInfo(ReadExclusive(config.GetDataPowerupsExclusive())),
      exclusiveAiDistInfo(ReadExclusive(config.GetDataPowerupsExclusiveAi())) {}

std::string_view PowerupManager::HandAsset(Powerup powerup) {
    // A negative value becomes a huge unsigned one, so the single comparison below covers both
    // ends of the table.
    const auto value = static_cast<std::size_t>(powerup);
    return value < kHandAssets.size() ? kHandAssets[value].first : std::string_view();
}

std::string_view PowerupManager::DisappearFx(Powerup powerup) {
    const auto value = static_cast<std::size_t>(powerup);
    return value < kHandAssets.size() ? kHandAssets[value].second : std::string_view();
}

bool PowerupManager::IsDrop(Powerup powerup) { return std::ranges::find(kDrops, powerup) != std::end(kDrops); }

int PowerupManager::ChargesOf(Powerup powerup) {
    switch (powerup) {
        case Powerup::Spellbook:
        case Powerup::ZovoVozive:
        case Powerup::VavoZar: return 3;
        case Powerup::Whirlet: return 2;
        default: return 1;
    }
}

PowerupManager::Slots PowerupManager::Candidates(float gap, int series, bool human, bool gliding, float aiShare) const {
    const Weights& shared = GetDistanceIndex(human ? globalDistInfo : globalAiDistInfo, gap);
    // The call throws if the table has no bands, or if the series is outside 0 to 13.
    const Weights& own =
        GetDistanceIndex(human ? exclusiveDistInfo : exclusiveAiDistInfo, gap).at(static_cast<std::size_t>(series));
    Slots slots;
    for (const Weights* list : {&shared, &own}) {
        // The pair is a copy, so scaling the weight affects this draw alone and leaves the stored
        // bands as they were read.
        for (auto [powerup, weight] : *list) {
            if (!human) weight *= config.PowerupChanceFactor(std::string(GetName(powerup)), aiShare);
            // The weight is −1 and not 0 because Walk accepts a slot when r <= weight, which an r
            // of exactly 0 would meet.
            slots.emplace_back(powerup, gliding && IsDrop(powerup) ? -1.f : weight);
        }
    }
    return slots;
}

// Each slot passed uses up its weight. With weights 2, −1, 3 and r = 4, the first leaves r = 2,
// the second takes nothing off, and the third is drawn because 2 <= 3.
Powerup PowerupManager::Walk(const Slots& slots, float r) {
    for (const auto& [powerup, weight] : slots) {
        if (r <= weight) return powerup;
        r -= std::max(weight, 0.f);
    }
    const auto last =
        std::ranges::find_if(slots.rbegin(), slots.rend(), [](const auto& slot) { return slot.second > 0; });
    return last == slots.rend() ? Powerup::None : last->first;
}

Powerup PowerupManager::ChoosePowerup(const Vehicle& vehicle, bool human) const {
    const auto race = RailsGame::instance();
    float gap = 0, aiShare = 0;
    if (race && !race->Vehicles().empty()) {
        // The vehicle at the front of the list counts as the leader. Without a race or vehicles,
        // the gap and the share both stay 0.
        gap = race->Vehicles().front()->TotalRaceDistance() - vehicle.TotalRaceDistance();
        const float variation =
            config.Rubberband().distForVariation.at(static_cast<std::size_t>(Global::Race().difficulty));
        aiShare = variation != 0 ? race->RBDistance / variation : 0;
    }
    const Slots slots = Candidates(gap, vehicle.series, human, vehicle.IsGliding(), aiShare);
    float total = 0;
    // Negative weights count as 0 here just as in Walk; if the two differed, r could not be
    // matched to the slots.
    for (const auto& slot : slots) total += std::max(slot.second, 0.f);
    return Walk(slots, engine::Random::Range(0.f, total));
}

// The controller.

void PowerupController::GetPowerupFromBox() {
    if (current != Powerup::None) return;
    const auto race = RailsGame::instance();
    if (!race) return;
    Powerup drawn;
    if (race->GameMode() == RaceMode::Tutorial) {
        // The tutorial's first box gives the gas, which slows the kart and makes it hop; every later one a hot dog.
        const engine::Ref<TutorialManager> tutorial = race->Tutorial();
        // The counter moves only when a box really gives something, since a full hand has already
        // returned above.
        drawn = tutorial && tutorial->numPowerup++ == 0 ? Powerup::BofflinGas : Powerup::HotDog;
    } else {
        drawn = race->Powerups().ChoosePowerup(vehicle, race->Player().Get() == &vehicle);
    }
    SetPowerup(drawn);
}

void PowerupController::RefreshHand() const {
    vehicle.RefreshPowerup(GetPowerupAsset(), GetDisappearFx(), SpellbookCharges());
}

// The hand comes last: the refresh reads the asset, the charges and the usable flag, and an
// unusable power-up would show no object.
void PowerupController::SetPowerup(Powerup powerup) {
    current = powerup;
    charges = PowerupManager::ChargesOf(powerup);
    usable = true;
    RefreshHand();
}

void PowerupController::SpendPowerup() {
    const Powerup spent = current;
    // The test sees the count before the decrement. A spellbook goes from 3 to 2 to 1 and stays
    // current; the use that finds 1 clears the hand. The two boomerang-like cases below lock only
    // while charges remain.
    if (charges-- <= 1) {
        current = Powerup::None;
    } else if (spent == Powerup::VavoZar || spent == Powerup::Whirlet) {
        usable = false;
    }
    if (spent == Powerup::Hookshot) {
        vehicle.AnimateHookshot();  // The hand keeps the hook while its rope is out.
        return;
    }
    // The object stays in the hand after these uses. CharAnimController::UpdatePowerup removes it
    // once the hand is empty and the animation no longer shows it.
    if (spent == Powerup::OwlStaff || spent == Powerup::Rurevarez || spent == Powerup::Staff) return;
    RefreshHand();
}

void PowerupController::SetPowerupUsable(bool value) {
    // A refresh destroys and clones the held object, so an unchanged flag must not cause one.
    if (usable == value) return;
    usable = value;
    RefreshHand();
}

// Call this once per change, as a second start without a landing would save None over the kept
// power-up. The landing goes through SetPowerup, so the kept one replaces whatever is held by
// then, with full charges.
void PowerupController::OnGlidingChange(bool isGliding) {
    if (isGliding) {
        m_savedPowerup = current;
        current = Powerup::None;
        charges = 1;
        usable = true;
        RefreshHand();
    } else if (m_savedPowerup != Powerup::None) {
        SetPowerup(std::exchange(m_savedPowerup, Powerup::None));
    }
}

}  // namespace Zipwick
