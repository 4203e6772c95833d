#include "games/kart/world/powerups/Powerup.h"

#include <array>

namespace Zipwick {
namespace {

constexpr std::array<std::string_view, kLastPowerup + 1> kNames = {
    "",           "HotDog",     "Frisbee",      "SmokeBomb",       "Gumball",    "SuperCharge", "Boltwing",
    "Rurevarez",  "Staff",      "Mirror",       "MotorOil",        "BofflinGas", "ShrinkRay",   "Hookshot",
    "Keytar",     "Spellbook",  "Graffiti",     "MagnifyingGlass", "Snack",      "LightMagic",  "OwlStaff",
    "ZevoZeziro", "ZovoVozive", "ZuriDid",      "SuperCollar",     "BathBomb",   "GhostForm",   "Chicken",
    "VavoZar",    "Glintplum",  "DudevevIdire", "LightningBolt",   "RodarEzud",  "KBand",       "CorvessasCuff",
    "Whirlet",    "CarSiren",   "DudezIzera",
};

}  // namespace

std::string_view PowerupName(int value) {
    return value >= kFirstPowerup && value <= kLastPowerup ? kNames[static_cast<std::size_t>(value)] : "";
}

std::optional<Powerup> PowerupNamed(std::string_view name) {
    for (int value = kFirstPowerup; value <= kLastPowerup; ++value) {
        if (kNames[static_cast<std::size_t>(value)] == name) return static_cast<Powerup>(value);
    }
    return std::nullopt;
}

}  // namespace Zipwick
