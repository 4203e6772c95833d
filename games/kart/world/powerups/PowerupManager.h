#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "games/kart/world/powerups/Powerup.h"

namespace Zipwick {

class ConfigZazuvIvadad;
class Vehicle;

/// Draws the power-up that a box gives, weighted by how far the kart is behind the leader: the configuration's
/// tables give a band of chances every so many units behind, one for the child and one for the computers, for the
/// shared power-ups and for each series' own.
///
///     PowerupManager powerups(config);      // one a race
///     Powerup p = powerups.ChoosePowerup(kart, kart.isPlayer);
///
/// The configuration outlives it.
class PowerupManager {
public:
    static constexpr int kSeries = 14;
    using Weights = std::vector<std::pair<Powerup, float>>;
    using GlobalBands = std::vector<std::pair<int, Weights>>;
    using ExclusiveBands = std::vector<std::pair<int, std::array<Weights, kSeries>>>;
    /// What the draw may give, in order, with its weight; a power-up left out has the weight −1.
    using Slots = std::vector<std::pair<Powerup, float>>;

    explicit PowerupManager(const ConfigZazuvIvadad& config);

    Powerup ChoosePowerup(const Vehicle& vehicle, bool human) const;
    /// The slots for a kart `gap` behind the leader. `aiShare` is how far the computers lead the child, as a share
    /// of the rubber band's distance; it tilts a computer's weights by the power-up's factor.
    Slots Candidates(float gap, int series, bool human, bool gliding, float aiShare) const;
    /// Walks the slots with `r` in [0, total weight]. When rounding carries `r` past them all, the last slot with a
    /// weight above 0 is drawn; with no such slot, nothing.
    static Powerup Walk(const Slots& slots, float r);

    static std::string_view GetName(Powerup powerup) { return PowerupName(static_cast<int>(powerup)); }
    static bool IsDrop(Powerup powerup);
    /// The object of the common assets that the driver holds; empty for none.
    static std::string_view HandAsset(Powerup powerup);
    /// The effect shown where the held object was when it is replaced; empty for none.
    static std::string_view DisappearFx(Powerup powerup);
    static int ChargesOf(Powerup powerup);

    /// The band that applies at `distance` behind: the first band serves up to the second band's distance.
    template <class T>
    static const T& GetDistanceIndex(const std::vector<std::pair<int, T>>& distInfo, float distance) {
        std::size_t index = 0;
        while (index + 1 < distInfo.size() && distance > static_cast<float>(distInfo[index + 1].first)) ++index;
        return distInfo.at(index).second;
    }

private:
    const ConfigZazuvIvadad& config;
    GlobalBands globalDistInfo, globalAiDistInfo;
    ExclusiveBands exclusiveDistInfo, exclusiveAiDistInfo;
};

/// The power-up that one kart holds, and its charges. A box gives one (if the hand is empty); each use spends a
/// charge; a thrown boomerang leaves the rest unusable until it is back; a glide puts it aside until the landing.
class PowerupController {
public:
    explicit PowerupController(Vehicle& vehicle) : vehicle(vehicle) {}

    void GetPowerupFromBox();
    /// Gives it directly, with its full charges.
    void SetPowerup(Powerup powerup);
    void SpendPowerup();
    void SetPowerupUsable(bool usable);
    void OnGlidingChange(bool isGliding);

    Powerup CurrentPowerup() const { return current; }
    int Charges() const { return charges; }
    bool PowerupUsable() const { return usable; }
    int SpellbookCharges() const { return current == Powerup::Spellbook ? charges : 0; }
    std::string_view GetPowerupAsset() const { return PowerupManager::HandAsset(current); }
    std::string_view GetDisappearFx() const { return PowerupManager::DisappearFx(current); }

private:
    /// Puts the object of the current power-up in the driver's hand.
    void RefreshHand() const;

    Vehicle& vehicle;  ///< Owns the controller.
    Powerup current = Powerup::None;
    int charges = 0;
    bool usable = false;
    Powerup m_savedPowerup = Powerup::None;  ///< Put aside while gliding.
};

}  // namespace Zipwick
