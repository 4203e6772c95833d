#pragma once

#include <array>
#include <functional>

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

    /// A round's result: who took the fish (or fell for the fake), and for how much.
    struct Catch {
        int playerId = -1;
        int score = 0;
        bool win = false;
    };

    /// A new fish comes: nobody has it, and nobody has spoiled the round.
    void BeginRound(CatchType type);
    void SetPhase(FishingPhase phase) { m_phase = phase; }
    Tap OnTap(int slot);
    /// `slot` takes this round's fish as if it had tapped in the bite.
    void CatchFish(int slot);
    /// Lock-outs run down by `s` seconds; calls `onCooldownEnd` for each that runs out now.
    void Step(float s);

    /// What the players' rods show: a wrong tap, a catch, a lock-out over. All may be empty.
    std::function<void(int slot)> onWrongTap, onCatch, onCooldownEnd;

    CatchType catchType() const { return m_catchType; }
    const Catch& lastCatch() const { return m_catch; }
    bool LockedOut(int slot) const { return m_players.at(Index(slot)).cooldown > 0; }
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
    void WrongTap(int slot, bool timeWindowActive);
    void AddScore(int slot, int score);

    const FishingTuning& m_tuning;
    std::array<Player, 4> m_players{};
    FishingPhase m_phase = FishingPhase::None;
    CatchType m_catchType = CatchType::None;
    bool m_fishCaught = false;
    Catch m_catch;
};

}  // namespace QEL::Fishing
