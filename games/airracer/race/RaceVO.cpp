/*
 * Picks and plays the pilot's lines during a race. Init waits for the race to run, then a timer
 * asks for encouragement every few seconds, while RaceManager asks for lines about hits and
 * results. Both go through PlayVO, which may drop a line, and SayAsPilot, which chooses the list
 * by pilot. Lists are shuffled once and then mostly read in turn, with counters that carry on from
 * race to race.
 */
#include "games/airracer/race/RaceVO.h"

#include "container/Debug.h"
#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/Utils.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kEncourageChance = 0.5f;
constexpr float kCriticalChance = 0.6f;

using Lines = std::vector<std::string> RaceVO::*;

struct PilotLines {
    RaceVOType type;
    Lines dorv, yemm;
    bool yemmPicksAtRandom;
};

// Encourage has no row, as PlayVO deals with it before the table is searched.
constexpr PilotLines kPilotLines[] = {
    {RaceVOType::Postitive, &RaceVO::dorvPositiveVO, &RaceVO::yemmPositiveVO, false},
    {RaceVOType::Negative, &RaceVO::dorvNegativeVO, &RaceVO::yemmNegativeVO, false},
    {RaceVOType::Win, &RaceVO::dorvWinVO, &RaceVO::yemmWinVO, true},
    {RaceVOType::Crash, &RaceVO::dorvCrashVO, &RaceVO::yemmCrashVO, true},
    {RaceVOType::Critical, &RaceVO::dorvCriticalVO, &RaceVO::yemmCriticalVO, true},
};

// The counter only grows and the remainder wraps it: with 3 lines and 4 said, the next is index 1.
// An empty list is skipped, which also avoids dividing by zero.
void SayNext(const std::vector<std::string>& lines, std::size_t& said) {
    if (!lines.empty()) AudioManager::Instance().PlayVO(lines[said++ % lines.size()]);
}

void SayAny(const std::vector<std::string>& lines) {
    if (!lines.empty()) AudioManager::Instance().PlayVO(Random::Pick(lines));
}

}  // namespace

void RaceVO::Describe(engine::Type<RaceVO>& type) {
    type.Field("timeBetweenEncouragement", &RaceVO::timeBetweenEncouragement)
        .Field("ringsRemainingToCancelVO", &RaceVO::ringsRemainingToCancelVO)
        .Field("dorvPositiveVO", &RaceVO::dorvPositiveVO)
        .Field("dorvNegativeVO", &RaceVO::dorvNegativeVO)
        .Field("dorvWinVO", &RaceVO::dorvWinVO)
        .Field("dorvCrashVO", &RaceVO::dorvCrashVO)
        .Field("dorvCriticalVO", &RaceVO::dorvCriticalVO)
        .Field("yemmPositiveVO", &RaceVO::yemmPositiveVO)
        .Field("yemmNegativeVO", &RaceVO::yemmNegativeVO)
        .Field("yemmWinVO", &RaceVO::yemmWinVO)
        .Field("yemmCrashVO", &RaceVO::yemmCrashVO)
        .Field("yemmCriticalVO", &RaceVO::yemmCriticalVO)
        .Field("encourageVO", &RaceVO::encourageVO)
        .Field("hasBeenRandomized", &RaceVO::hasBeenRandomized)
        .Method("Init", &RaceVO::Init)
        .Method("StartTalking", &RaceVO::StartTalking)
        .Method("StopTalking", &RaceVO::StopTalking)
        .Method("PlayVOFromUI", &RaceVO::PlayVOFromUI);
}

Ref<RaceVO> RaceVO::Instance() { return instance(); }

void RaceVO::OnCreate() { KeepIfFirst(); }

void RaceVO::OnStart() {
    currentPlayerName = Progress().playAs;
    for (const PilotLines& lines : kPilotLines) {
        Utils::ShuffleArray(this->*lines.dorv);
        Utils::ShuffleArray(this->*lines.yemm);
    }
    Utils::ShuffleArray(encourageVO);
}

// Follows the race every frame, so the Encourage loop ends by itself once the race does.
void RaceVO::OnUpdate() { running = IsRaceInProgress(); }

// The pilot is read again because this object outlives the scene and the choice may have changed.
// Stopping all routines drops a wait left from an earlier race.
void RaceVO::Init() {
    currentPlayerName = Progress().playAs;
    StopAllRoutines();
    StartRoutine(TalkOnceRacing());
}

Routine RaceVO::TalkOnceRacing() {
    co_await Until(IsRaceInProgress);
    StartTalking();
}

void RaceVO::StartTalking() {
    running = true;
    // Without this a second call would leave two timers talking.
    timer.Stop();
    timer = StartRoutine(Encourage());
}

void RaceVO::StopTalking() {
    running = false;
    timer.Stop();
}

Routine RaceVO::Encourage() {
    for (int tickCount = 0; running;) {
        co_await Seconds(1);
        // With the default of 5, four ticks pass in silence and the fifth speaks.
        if (++tickCount < timeBetweenEncouragement) continue;
        PlayVO(RaceVOType::Encourage, false);
        tickCount = 0;
    }
}

// Interrupting only skips the MayChatter check; the chance for Critical still applies. Encourage
// becomes a general line half the time and otherwise a positive line of the pilot.
void RaceVO::PlayVO(RaceVOType type, bool interrupt) {
    if (!interrupt && !MayChatter(type)) return;
    if (type == RaceVOType::Encourage) {
        if (Random::Unit() < kEncourageChance) return SayNext(encourageVO, encourageSaid);
        return PlayVO(RaceVOType::Postitive, false);
    }
    if (type == RaceVOType::Critical && Random::Unit() > kCriticalChance) return;
    SayAsPilot(type);
}

// Refuses when there is no ring manager or when, by default, one ring or none remains. Otherwise
// only Crash may speak over a line that is still playing.
bool RaceVO::MayChatter(RaceVOType type) const {
    const Ref<RingManager> rings = RingManager::Instance();
    if (!rings || rings->remainingRingCount <= ringsRemainingToCancelVO) {
        Debug::Log("Sorry, we reached the end of the race no more VO, unless interrupted flag is true.");
        return false;
    }
    return type == RaceVOType::Crash || !AudioManager::Instance().voSource->IsPlaying();
}

void RaceVO::SayAsPilot(RaceVOType type) {
    const auto index = static_cast<std::size_t>(type);
    for (const PilotLines& lines : kPilotLines) {
        if (lines.type != type) continue;
        // Any name other than kFirstPilot gets the yemm lists.
        if (currentPlayerName == kFirstPilot) return SayNext(this->*lines.dorv, dorvSaid[index]);
        if (lines.yemmPicksAtRandom) return SayAny(this->*lines.yemm);
        return SayNext(this->*lines.yemm, yemmSaid[index]);
    }
}

}  // namespace TQVarlowRacer
