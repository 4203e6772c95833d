#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace QEL::CountReact {

/// The count-and-react tuning, on the scene object "Params". Seconds and degrees.
struct CountReactTuning {
    int pointsToWin = 3;
    std::vector<int> creaturesPerRound{12, 14, 16};
    std::vector<int> changePhaseAtRound{1, 4, 7};  ///< First round of each phase; the first entry is not read.
    std::vector<int> colorsPerRound{1, 1, 2, 2, 3, 3, 3, 4, 4};  ///< By round, from round 1.
    int minTargetFrogs = 3, maxTargetFrogs = 6;                  ///< The number to count, both ends included.
    int minRandomSteps = 3, maxRandomSteps = 8;                  ///< Planned jumps before the target shows.
    float timeForJump = 0.7f;
    float wrongCooldown = 1;
    float carouselAngularVel = 10;  ///< Degrees a second.
    float delayForTap = 0.4f;       ///< The bots' lock-out after a jump that moved frogs.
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

/// How many colours round `round` (from 1) shows. A round past the table keeps its last entry.
int ColoursInRound(const CountReactTuning& tuning, int round);

/// The colour numbers (1 to `maxColors`) that a round's frogs take: the target first, then the others in order, until
/// the palette holds `colours` entries.
std::vector<int> FrogPalette(int target, int colours, int maxColors);

/// The colour of the next frog when `left` target frogs remain to be placed in `slots` places, with a draw `u` in
/// [0, 1) and a palette pick: the target once every remaining place must take it (or on a draw of exactly 0).
int FrogColour(int target, int left, int slots, float u, int pick, std::span<const int> palette);

/// The inside-counts that a round's first `jumps` jumps show, then the target: they climb towards it with a
/// `noise` draw in [-1, 1) each, rounded half to even, and stay below it until the last.
std::vector<int> PlanSteps(int target, int jumps, const std::function<float()>& noise);

/// Once the plan is used up, every third jump shows the target and the others land `offset` (−2 to 2) from it.
class JumpCycle {
public:
    void Reset() { m_jumpCount = 0; }
    int Next(int target, int offset);

private:
    int m_jumpCount = 0;
};

/// How many target frogs may swap on top of the change from `inside` to `goal`, out of `total`.
int ValidFrogSwaps(int total, int inside, int goal);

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
    /// Taps are ignored, and the ring stands still, for `seconds`; then the next round (or the end) comes.
    void Hold(float seconds) { m_timerForNextRound = seconds; }
    bool Holding() const { return m_timerForNextRound > 0; }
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
