#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/dj/requests/AudienceRequest.h"
#include "games/dj/requests/RequestTiming.h"

namespace Dj {

class LoopManager;

/// One place on screen for a request: it runs the request's timer, and a fulfilled request earns the score of the
/// zone that the timer has reached.
struct RequestSlot {
    enum class State { Hidden, WAITING, FEEDBACK };
    /// How long a success or a failure is shown before the slot is free again.
    static constexpr float REQUEST_FEEDBACK_SECONDS = 0.5f;

    bool Busy() const { return state != State::Hidden; }
    int CurrentScore(const std::vector<RequestScoreZone>& zones) const {
        return RequestTiming::ScoreAt(zones, elapsed, lifetime);
    }

    State state = State::Hidden;
    std::shared_ptr<IAudienceRequest> request;
    float lifetime = 0;  ///< Seconds; a request with none left never runs its timer.
    float elapsed = 0;
    bool success = false;
    float feedbackElapsed = 0;
    int points = 0;  ///< What a success earned.
};

/// Issues a story level's requests at their places in the song, into the first free slots, and reports each one
/// that is fulfilled while it waits.
class AudienceRequestManager {
public:
    using SuccessHandler = std::function<void(const RequestSlot& slot, int points)>;

    explicit AudienceRequestManager(int slotCount) : slots(slotCount) {}

    void SetScoreZones(std::vector<RequestScoreZone> zones) { scoreZones = std::move(zones); }
    void SetRequestHandler(SuccessHandler success) { onSuccess = std::move(success); }
    /// Live requests are made once here, and keep their progress when the song comes round again.
    void SetLevelData(const std::vector<AudienceRequestData>& records);

    void LoopStarted(AudioLoopType type);
    void LoopStopped(AudioLoopType type);
    /// Once a frame of play.
    void UpdateRequests(const LoopManager& loops, float frameSeconds);
    /// A slot ends its feedback and is free again.
    void Release(int slot) { slots.at(slot) = RequestSlot{}; }
    const std::vector<RequestScoreZone>& ScoreZones() const { return scoreZones; }

    const std::vector<RequestSlot>& Slots() const { return slots; }

private:
    RequestSlot* FindFreeSlot();
    void IssueStoryRequests(const LoopManager& loops);
    void RunTimers(float frameSeconds);

    std::vector<RequestSlot> slots;
    std::vector<std::shared_ptr<IAudienceRequest>> requests;
    std::vector<RequestScoreZone> scoreZones;
    SuccessHandler onSuccess;
    int previousSampleTime = -1;
};

}  // namespace Dj
