#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/dj/requests/AudienceRequest.h"
#include "games/dj/requests/RequestTiming.h"
#include "platform/core/Type.h"

namespace Dj {

class LoopManager;

/// A slot is free before its first request (`NONE`) and after each one (`DONE`).
enum class AudienceRequestState { NONE, INTRO, WAITING, FEEDBACK, DONE };

/// One place on screen for a request: it runs the request's timer, and a fulfilled request earns the score of the
/// zone that the timer has reached.
struct RequestSlot {
    using State = AudienceRequestState;
    /// How long a new request's arrival is shown before its timer runs.
    static constexpr float REQUEST_INTRO_SECONDS = 0.2f;
    /// How long a success or a failure is shown before the slot is free again.
    static constexpr float REQUEST_FEEDBACK_SECONDS = 0.5f;

    /// A free slot takes a request: it arrives now, and then has `requestTime` seconds to be fulfilled.
    void InitializeRequest(std::shared_ptr<IAudienceRequest> shown, float requestTime) {
        *this = RequestSlot{State::INTRO, std::move(shown), requestTime};
    }
    bool Busy() const { return state != State::NONE && state != State::DONE; }
    int CurrentScore(const std::vector<RequestScoreZone>& zones) const {
        return RequestTiming::ScoreAt(zones, elapsed, lifetime);
    }

    State state = State::NONE;
    std::shared_ptr<IAudienceRequest> request;
    float lifetime = 0;  ///< Seconds; a request with none left never runs its timer.
    float elapsed = 0;
    bool success = false;
    float feedbackElapsed = 0;  ///< Also counts the arrival.
    int points = 0;             ///< What a success earned.
};

/// How the endless mode makes up its requests: the ranges of their lifetimes, of the pauses between them and of
/// their counts and times, and the types to draw from.
struct EndlessRequestSettings {
    static void Describe(engine::Type<EndlessRequestSettings>& type);

    float m_minRequestTimer = 5, m_maxRequestTimer = 10;
    float m_minWaitTimer = 5, m_maxWaitTimer = 10;
    int m_minCueLoops = 2, m_maxCueLoops = 4;  ///< The upper end is left out.
    int m_minPlayLoops = 2, m_maxPlayLoops = 4;
    float m_minEffectTime = 1, m_maxEffectTime = 4;
    /// At least one of the play, number and cue types: effect and stop requests wait for a loop that plays.
    std::vector<RequestTypeEnum> m_endlessModeRequestTypes{RequestTypeEnum::PlayLoopType, RequestTypeEnum::NumLoops,
                                                           RequestTypeEnum::CueLoops, RequestTypeEnum::AudioFX,
                                                           RequestTypeEnum::StopLoopType};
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
    /// Outside the story, requests are made up at random, one whenever a slot is free and a pause has run out.
    void SetEndless(EndlessRequestSettings settings, const std::vector<AudioLoopType>& songLoopTypes);
    /// The song's loop types feed the endless play requests.
    void OnSongChange(const std::vector<AudioLoopType>& songLoopTypes);

    void LoopStarted(AudioLoopType type);
    void LoopStopped(AudioLoopType type);
    /// Once a frame of play.
    void UpdateRequests(const LoopManager& loops, float frameSeconds);
    /// A slot ends its feedback and is free again.
    void Release(int slot) { slots.at(slot) = RequestSlot{}; }
    const std::vector<RequestScoreZone>& ScoreZones() const { return scoreZones; }

    const std::vector<RequestSlot>& Slots() const { return slots; }
    /// Effect and stop requests make sense only while a loop plays.
    static bool RequestTypeRequiresActiveLoops(RequestTypeEnum type) {
        return type == RequestTypeEnum::AudioFX || type == RequestTypeEnum::StopLoopType;
    }

private:
    RequestSlot* FindFreeSlot();
    /// The slot shows its success, and its request earns the score of the zone that its timer has reached.
    void RequestCompleteSuccess(RequestSlot& slot);
    void IssueStoryRequests(const LoopManager& loops);
    void IssueEndlessRequest(const LoopManager& loops, float frameSeconds);
    void RunTimers(float frameSeconds);

    std::vector<RequestSlot> slots;
    std::vector<std::shared_ptr<IAudienceRequest>> requests;
    std::vector<RequestScoreZone> scoreZones;
    SuccessHandler onSuccess;
    int previousSampleTime = -1;
    std::optional<EndlessRequestSettings> endless;
    float waitTimer = 1;  ///< Seconds of free-slot time before the first endless request.
    Quillstep::ShuffleBag<AudioLoopType> loopTypeShuffle;
    Quillstep::ShuffleBag<RequestTypeEnum> requestTypeShuffle;
    Quillstep::ShuffleBag<CharacterEnum> characterShuffle;
};

}  // namespace Dj
