#pragma once

namespace Zipwick {

class Vehicle;

/// The magical tokens that a kart has collected. The child's kart holds three at most; a full set readies the magical
/// aura, under which coins count double. A computer's counter is always full.
class MagicalTokenComponent {
public:
    explicit MagicalTokenComponent(const Vehicle& vehicle) : vehicle(vehicle) {}

    int GetMaxTokens() const;
    void AddToken(int value) { currMagicalTokens += value; }
    int GetCurrTokens() const { return currMagicalTokens; }
    /// Also brings a count above the most back down to it.
    bool IsFull();
    void SetMagicalAuraActivate(bool value) { isMagicalAuraActivated = value; }
    bool GetMagicalAuraActivate() const { return isMagicalAuraActivated; }
    void Activate() {
        isMagicalAuraActivated = false;
        currMagicalTokens = 0;
    }

    bool isMagicalAuraActivated = false;

private:
    const Vehicle& vehicle;  ///< Owns the counter.
    int currMagicalTokens = 0;
};

}  // namespace Zipwick
