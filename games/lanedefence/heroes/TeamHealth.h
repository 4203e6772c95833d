#pragma once

namespace Wobbletons {

/// The heroes' shared health. The short invulnerability after a hit and a raised shield are kept apart, so that the
/// end of the one never lowers the other.
class TeamHealth {
public:
    explicit TeamHealth(int health) : health(health) {}

    int current() const { return health; }
    bool Protected() const { return hitInvulnerable || shielded; }
    bool Shielded() const { return shielded; }

    /// Answers whether the hit landed; a landed hit starts the hit invulnerability.
    bool Hurt(int damage);
    /// May rise past the starting health.
    void Heal(int amount) { health += amount; }
    void EndHitInvulnerability() { hitInvulnerable = false; }
    void SetShield(bool raised) { shielded = raised; }

private:
    int health;
    bool hitInvulnerable = false;
    bool shielded = false;
};

}  // namespace Wobbletons
