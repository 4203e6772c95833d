#pragma once

#include <array>
#include <vector>

namespace QEL::CountReact {

/// The count-and-react tuning that decides the rounds' sizes.
struct CountReactTuning {
    int pointsToWin = 3;
    std::vector<int> creaturesPerRound{12, 14, 16};
    std::vector<int> changePhaseAtRound{1, 4, 7};  ///< First round of each phase; the first entry is not read.
    float wrongCooldown = 1;
};

/// How the bots count, on the first child of "AI".
struct CountReactBotTuning {
    float minRandomReactionTime = 0.3f;
    float maxRandomReactionTime = 0.6f;
    float chanceWrongBy1 = 0.3f;
    float chanceWrongBy2 = 0.1f;
};

inline constexpr float kRoundHold = 2;  ///< Seconds from a right tap to the next round or the end.

/// Frogs on the ring in round `round` (from 1): the phase of the last change at or before it.
int FrogsInRound(const CountReactTuning& tuning, int round);

/// Whether a bot that sees `inside` of the `target` frogs after a jump starts to react, with a draw `r` in [0, 1):
/// always at the count or over it, sometimes one or two short.
bool BotReacts(const CountReactBotTuning& bot, int inside, int target, float r);

/// The taps of a round: the first right tap scores and holds the round, a wrong one locks its player out.
class CountReactRound {
public:
    enum class Tap { Ignored, Wrong, Right };

    explicit CountReactRound(const CountReactTuning& tuning) : m_tuning(tuning) {}

    /// A new round begins: taps count again.
    void Begin() { m_roundWon = false; }
    Tap OnTap(int slot, int inside, int target);
    /// A frame of `s` seconds: lock-outs and the hold after a right tap run down. True when the hold ends now.
    bool Step(float s);
    /// A jump that moved frogs locks the bots out for a moment; humans are never locked out by jumps.
    void LockOut(int slot, float seconds);

    bool GameOver() const;
    const std::array<int, 4>& scores() const { return m_scores; }

private:
    const CountReactTuning& m_tuning;
    std::array<int, 4> m_scores{};
    std::array<float, 4> m_cooldown{};
    float m_timerForNextRound = 0;
    bool m_roundWon = false;
};

}  // namespace QEL::CountReact
