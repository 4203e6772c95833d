#pragma once

#include <array>

namespace QEL::Fishing {

enum class FishingPhase { None, WaitingHint, Hint, Bite, ShowResult };
enum class CatchType { NormalFish, BigFish, FakeOut, None };

/// The fishing tuning that the taps read. Seconds for the lock-outs.
struct FishingTuning {
    int fishScore = 1;
    int bigFishScore = 2;
    int fakeFishScore = -1;
    float tapCooldown = 1;
    float fakeCooldown = 0.25f;
};

inline constexpr float kBiteAfterTap = 0.25f;  ///< What is left of a bite after a tap in it.

/// The taps of the fishing rounds: who takes the fish, who spoils the round, the lock-outs and the scores.
class FishingTaps {
public:
    enum class Tap {
        Ignored,  ///< Locked out, or the round spoiled.
        InBite,   ///< Taken in the bite; the bite ends `kBiteAfterTap` later.
        Wrong,    ///< Outside the bite: a lock-out.
    };

    explicit FishingTaps(const FishingTuning& tuning) : m_tuning(tuning) {}

    /// A new fish comes: nobody has it, and nobody has spoiled the round.
    void BeginRound(CatchType type);
    void SetPhase(FishingPhase phase) { m_phase = phase; }
    Tap OnTap(int slot);
    /// Lock-outs run down by `s` seconds.
    void Step(float s);

    bool Spoiled(int slot) const { return m_players[Index(slot)].spoiled; }
    bool Caught(int slot) const { return m_players[Index(slot)].caught; }
    bool FishTaken() const { return m_fishCaught; }
    std::array<int, 4> scores() const;

private:
    struct Player {
        float cooldown = 0;
        bool spoiled = false;
        bool caught = false;
        int score = 0;
    };
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
    void CatchFish(int slot);
    void WrongTap(int slot, bool timeWindowActive);
    void AddScore(int slot, int score);

    const FishingTuning& m_tuning;
    std::array<Player, 4> m_players{};
    FishingPhase m_phase = FishingPhase::None;
    CatchType m_catchType = CatchType::None;
    bool m_fishCaught = false;
};

}  // namespace QEL::Fishing
