#pragma once

#include <utility>
#include <vector>

namespace Zipwick {

class Vehicle;

/// A kart's turbo meter: coins fill it, a turbo empties it. It is full at the player's `turboCoinsRequired`, or for
/// a computer at the coins that the configuration asks of a driver that far behind the leader.
class TurboComponent {
public:
    static constexpr float kStartingCharge = 100;

    explicit TurboComponent(const Vehicle& vehicle) : vehicle(vehicle) {}

    float GetMaxCharge() const;
    void AddCharge(float value) { currCharge += value; }
    float GetCurrCharge() const { return currCharge; }
    void Activate() { currCharge = 0; }
    float FillPercentage() const;
    bool IsFull() const { return currCharge >= GetMaxCharge(); }

    /// The second of the entry reached by stepping on while `distance` is beyond the next entry's first.
    template <class T>
    static T GetDistanceIndex(const std::vector<std::pair<int, T>>& distInfo, float distance) {
        std::size_t index = 0;
        while (index + 1 < distInfo.size() && distance > static_cast<float>(distInfo[index + 1].first)) ++index;
        return distInfo.at(index).second;
    }

private:
    const Vehicle& vehicle;  ///< Owns the meter.
    float currCharge = kStartingCharge;
};

}  // namespace Zipwick
