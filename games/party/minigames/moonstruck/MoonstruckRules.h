#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Json.h"

namespace QEL::Moonstruck {

/// The id of the document whose "settings" tune the game and its bots.
inline constexpr char kConfigId[] = "config_moonstruck";

/// The game's tuning. Seconds and scene units a second.
struct MoonstruckTuning {
    float totalTime = 0;
    float playersSpeed = 0;             ///< The humans' walking speed; the bots have their own.
    float playersStunningTime = 0;      ///< Dizzy time of a stunned player, before its recovery.
    float probabilityIfFiringStun = 0;  ///< Share of real pulses among the giant gem's pulses.
    float delayToStun = 0;              ///< From the end of a charge to the pulse.
    float delayToReset = 0;             ///< From the pulse (the stun, for a real one) to the rest.
    float delayToCanChargeStunMin = 0, delayToCanChargeStunMax = 0;  ///< The rest before the next charge.
};

/// How the bots raise their shields.
struct MoonstruckBotTuning {
    int chanceToPush = 0;  ///< Percent: the shield goes up when a pulse is announced.
    float minShieldTime = 0, maxShieldTime = 0;
    float playersSpeed = 0;
};

/// The document's settings hold whole numbers in fixed units; a missing key reads 0. The first four places' points
/// in `scoreToAdd` (its length is the scene's) are overwritten from the settings.
MoonstruckTuning ReadTuning(const engine::Json& settings, std::vector<int>& scoreToAdd);
MoonstruckBotTuning ReadBotTuning(const engine::Json& settings);

/// The giant gem's pattern of real (true) and fake pulses: `planned` + 1 entries, the fakes spread one to each of
/// equal stretches, each drawn by `draw(lo, hi)` (both ends included). More fakes than fit stretches of the pattern
/// are not placed.
std::vector<bool> StunPattern(int planned, float probabilityReal, const std::function<int(int, int)>& draw);

/// The giant gem's charge: three stages, the first at its start, then 1.5 s and 2.5 s in; it fires in the frame after
/// the 3.3 s have run out.
class GemCharge {
public:
    static constexpr float kChargeTime = 3.3f;
    static constexpr int kStages = 3;
    enum class Event { None, Stage1, Stage2, Stage3, Fire };

    /// A frame of `seconds` while charging; nothing while the gem is firing or resting.
    Event Step(float seconds);
    /// The rest is over: the next charge begins.
    void Rearm();
    bool Charging() const { return m_canTimer; }
    bool StageShown(int stage) const { return m_shown[static_cast<std::size_t>(stage)]; }

private:
    float m_timer = kChargeTime;
    bool m_canTimer = true;
    std::array<bool, kStages> m_shown{};
};

}  // namespace QEL::Moonstruck
