#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Zipwick {

/// Every power-up. Values 1 to 10 are shared by all series; series s has 11 + 2s and 12 + 2s (series 13 only 37).
/// The names double as car-effect ids and as the configuration's keys.
enum class Powerup {
    None,
    HotDog,
    Frisbee,
    SmokeBomb,
    Gumball,
    SuperCharge,
    Boltwing,
    Rurevarez,
    Staff,
    Mirror,
    MotorOil,
    BofflinGas,
    ShrinkRay,
    Hookshot,
    Keytar,
    Spellbook,
    Graffiti,
    MagnifyingGlass,
    Snack,
    LightMagic,
    OwlStaff,
    ZevoZeziro,
    ZovoVozive,
    ZuriDid,
    SuperCollar,
    BathBomb,
    GhostForm,
    Chicken,
    VavoZar,
    Glintplum,
    DudevevIdire,
    LightningBolt,
    RodarEzud,
    KBand,
    CorvessasCuff,
    Whirlet,
    CarSiren,
    DudezIzera,
};

inline constexpr int kFirstPowerup = 1;
inline constexpr int kLastGlobalPowerup = 10;
inline constexpr int kLastPowerup = 37;

/// By value; the name of `None` is empty.
inline constexpr std::array<std::string_view, kLastPowerup + 1> kPowerupNames = {
    "",           "HotDog",     "Frisbee",      "SmokeBomb",       "Gumball",    "SuperCharge", "Boltwing",
    "Rurevarez",  "Staff",      "Mirror",       "MotorOil",        "BofflinGas", "ShrinkRay",   "Hookshot",
    "Keytar",     "Spellbook",  "Graffiti",     "MagnifyingGlass", "Snack",      "LightMagic",  "OwlStaff",
    "ZevoZeziro", "ZovoVozive", "ZuriDid",      "SuperCollar",     "BathBomb",   "GhostForm",   "Chicken",
    "VavoZar",    "Glintplum",  "DudevevIdire", "LightningBolt",   "RodarEzud",  "KBand",       "CorvessasCuff",
    "Whirlet",    "CarSiren",   "DudezIzera",
};

/// Empty for `None` and for values outside 1 to 37.
std::string_view PowerupName(int value);
std::optional<Powerup> PowerupNamed(std::string_view name);

}  // namespace Zipwick
