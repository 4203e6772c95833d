/*
 * Simulates the spin of a four-option wheel frame by frame. StartSpinning arms the timers and
 * keeps the callback; GameUpdate then waits, speeds up, coasts to a stop and, after a last delay,
 * reports the resting angle, which OptionForAngle turns into a quarter. Timers count in seconds,
 * the frame step in milliseconds.
 */
#include "games/party/board/RouletteWheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "frameworks/pavo/util/Common.h"

namespace QEL::PartyBoard {
namespace {

constexpr float kFullTurn = 360;

constexpr std::array<std::string_view, 10> kNames{"TimeAndJump", "GemRoulette", "CloseGap", "Fishing",    "ZPW",
                                                  "Dive",        "Pizza",       "Kayak",    "CountReact", "Balloons"};

}  // namespace

void RouletteWheel::StartSpinning(FinishSpinningCallback completion) {
    m_spinRouletteTimer = m_tuning.showRouletteTime + Pavo::Common::Random() * m_tuning.rouletteExtraRndTime;
    m_initialDelay = m_tuning.initialDelay;
    OnFinishSpinningCallback = std::move(completion);
    m_currentAngle = 0;
    m_speed = 0;
    m_spinRoulette = true;
}

float RouletteWheel::GameUpdate(float dt) {
    const float s = dt / 1000;
    float turned = 0;
    if (m_spinRoulette) {
        if (m_initialDelay > 0) {
            m_initialDelay -= s;
            return 0;
        }
        m_spinRouletteTimer -= s;
        if (m_spinRouletteTimer > 0) {
            // With the default tuning, 3 s of speeding up reach 900 degrees a second, which take 6
            // s to coast away.
            m_speed = std::min(m_speed + m_tuning.acceleration * s, m_tuning.maxAngularSpeed);
        } else {
            m_speed = std::max(m_speed + m_tuning.deacceleration * s, 0.f);
        }
        turned = m_speed * s;
        m_currentAngle = std::fmod(m_currentAngle + turned, kFullTurn);
        // The exact test holds because coasting clamps the speed to 0.
        if (m_speed == 0) {
            m_spinRoulette = false;
            m_delayForCallback = m_tuning.delayForCallback;
        }
    }
    if (m_delayForCallback > 0) {
        m_delayForCallback -= s;
        if (m_delayForCallback <= 0) {
            // Emptied before the call, so the callback runs once and may itself start another
            // spin.
            if (FinishSpinningCallback completion = std::exchange(OnFinishSpinningCallback, {}))
                completion(m_currentAngle);
        }
    }
    return turned;
}

// Expects 0 up to 360. The first quarter wraps round zero: 350 and 10 give 0, 45 already gives 1.
int RouletteWheel::OptionForAngle(float angle) {
    if (angle >= 315 || angle < 45) return 0;
    if (angle < 135) return 1;
    if (angle < 225) return 2;
    return 3;
}

std::string_view RouletteWheel::NameOf(int minigameId) {
    return minigameId >= 1 && minigameId <= static_cast<int>(kNames.size())
               ? kNames[static_cast<std::size_t>(minigameId - 1)]
               : std::string_view();
}

}  // namespace QEL::PartyBoard
