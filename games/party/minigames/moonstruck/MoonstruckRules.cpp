/*
 * Turns the whole-number settings into tuning values, lays out the giant gem's real and fake
 * pulses, and times its charge. A charge runs in a loop: Step reports up to three stages and then
 * Fire, after which it returns None until Rearm starts the next charge.
 */
#include "games/party/minigames/moonstruck/MoonstruckRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frameworks/pavo/util/Common.h"
#include "games/party/minigames/moonstruck/MoonstruckPlaces.h"

namespace QEL::Moonstruck {
namespace {

using Pavo::Common::GetInt;

// The cast comes before the division, so a setting of 85 gives 0.85 rather than 0.
float Hundredths(const engine::Json& settings, std::string_view key) {
    return static_cast<float>(GetInt(settings, key)) / 100;
}

float Tenths(const engine::Json& settings, std::string_view key) {
    return static_cast<float>(GetInt(settings, key)) / 10;
}

// These are seconds left on the timer, not seconds elapsed: 1.8 left of 3.3 is 1.5 s in.
constexpr float kStageAt[GemCharge::kStages] = {3.3f, 1.8f, 0.8f};

}  // namespace

MoonstruckTuning ReadTuning(const engine::Json& settings, std::vector<int>& scoreToAdd) {
    // Keys count from 1 and the list from 0. The list is never lengthened, and places past the
    // fourth keep their points.
    for (std::size_t place = 0; place < scoreToAdd.size() && place < kMoonstruckPlayers; ++place)
        scoreToAdd[place] = GetInt(settings, "PLAYER_SCORE_TO_ADD_" + std::to_string(place + 1));
    return {.totalTime = static_cast<float>(GetInt(settings, "GAME_TOTAL_TIME")),
            .playersSpeed = Tenths(settings, "PLAYER_SPEED"),
            .playersStunningTime = Hundredths(settings, "PLAYER_STUN_TIME"),
            .probabilityIfFiringStun = Hundredths(settings, "GEM_FIRING_PROBABILITY"),
            .delayToStun = Hundredths(settings, "GEM_DELAY_STUN"),
            .delayToReset = Hundredths(settings, "GEM_DELAY_TO_RESET"),
            .delayToCanChargeStunMin = Hundredths(settings, "GEM_DELAY_TO_CHARGE_MIN"),
            .delayToCanChargeStunMax = Hundredths(settings, "GEM_DELAY_TO_CHARGE_MAX")};
}

MoonstruckBotTuning ReadBotTuning(const engine::Json& settings) {
    return {.chanceToPush = GetInt(settings, "AI_CHANCE_TO_PUSH"),
            .minShieldTime = Hundredths(settings, "AI_MIN_SHIELD_TIME"),
            .maxShieldTime = Hundredths(settings, "AI_MAX_SHIELD_TIME"),
            .playersSpeed = Tenths(settings, "AI_PLAYER_SPEED")};
}

// With 8 planned and a probability of 0.75 there are 9 entries, 2 fakes and a stretch of 4, so one
// fake is drawn from entries 0 to 4 and the other from 5 to 8. With 0 planned, the single entry is
// real.
std::vector<bool> StunPattern(int planned, float probabilityReal, const std::function<int(int, int)>& draw) {
    const int entries = std::max(planned, 0) + 1;
    std::vector<bool> pattern(static_cast<std::size_t>(entries), true);
    const int fakes = static_cast<int>(std::ceil((1.f - probabilityReal) * static_cast<float>(planned)));
    // This also keeps the division below from dividing by 0.
    if (fakes < 1) return pattern;
    const int stretch = entries / fakes;
    int lo = 0;
    // A stretch that would begin past the last entry has no room for its fake.
    for (int fake = 0; fake < fakes && lo <= entries - 1; ++fake) {
        const int hi = std::min(entries - 1, lo + stretch);
        pattern[static_cast<std::size_t>(std::clamp(draw(lo, hi), lo, hi))] = false;
        // Both ends of a stretch can be drawn, so the next begins one past hi and no entry is
        // drawn twice. With 4 fakes in 5 entries the stretches are 0-1, 2-3 and 4, and the fourth
        // fake is dropped.
        lo += stretch + 1;
    }
    return pattern;
}

GemCharge::Event GemCharge::Step(float seconds) {
    if (!m_canTimer) return Event::None;
    // Tested before the subtraction, so the frame that empties the timer can still report a stage
    // and Fire comes with the next call.
    if (m_timer <= 0) {
        m_canTimer = false;
        m_timer = kChargeTime;
        return Event::Fire;
    }
    m_timer -= seconds;
    for (int stage = 0; stage < kStages; ++stage) {
        bool& shown = m_shown[static_cast<std::size_t>(stage)];
        if (m_timer <= kStageAt[stage] && !shown) {
            shown = true;
            // One stage is reported per call. After a long frame the next stage follows in the
            // next call, unless the timer has run out, when Fire comes first. The cast relies on
            // Stage1 to Stage3 being consecutive in Event.
            return static_cast<Event>(static_cast<int>(Event::Stage1) + stage);
        }
    }
    return Event::None;
}

// Fire has already refilled the timer, so only the stages and the running flag are reset here.
void GemCharge::Rearm() {
    m_shown.fill(false);
    m_canTimer = true;
}

}  // namespace QEL::Moonstruck
