/*
 * Moves requests through the screen slots, from arrival through waiting to feedback and then free
 * again. Each frame `UpdateRequests` first issues new requests, from the level's list or at random
 * in endless mode, then judges the waiting ones, and last advances the timers. Loop events arrive
 * separately through `LoopStarted` and `LoopStopped` and go straight to the requests in busy
 * slots. Story requests are shared between the level's list and the slots, so a request outlives
 * its time on screen.
 */
#include "games/dj/requests/AudienceRequestManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/dj/music/LoopManager.h"
#include "games/dj/requests/AudienceRequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Dj {

void EndlessRequestSettings::Describe(engine::Type<EndlessRequestSettings>& type) {
    type.Field("m_minRequestTimer", &EndlessRequestSettings::m_minRequestTimer)
        .Field("m_maxRequestTimer", &EndlessRequestSettings::m_maxRequestTimer)
        .Field("m_minWaitTimer", &EndlessRequestSettings::m_minWaitTimer)
        .Field("m_maxWaitTimer", &EndlessRequestSettings::m_maxWaitTimer)
        .Field("m_minCueLoops", &EndlessRequestSettings::m_minCueLoops)
        .Field("m_maxCueLoops", &EndlessRequestSettings::m_maxCueLoops)
        .Field("m_minPlayLoops", &EndlessRequestSettings::m_minPlayLoops)
        .Field("m_maxPlayLoops", &EndlessRequestSettings::m_maxPlayLoops)
        .Field("m_minEffectTime", &EndlessRequestSettings::m_minEffectTime)
        .Field("m_maxEffectTime", &EndlessRequestSettings::m_maxEffectTime)
        .Field("m_endlessModeRequestTypes", &EndlessRequestSettings::m_endlessModeRequestTypes);
}

void AudienceRequestManager::SetEndless(EndlessRequestSettings settings,
                                        const std::vector<AudioLoopType>& songLoopTypes) {
    // Must come before `OnSongChange`, which returns at once without endless settings and takes
    // the request types from them.
    endless = std::move(settings);
    std::vector<CharacterEnum> characters;
    // Runs up to the last enumerator; a character added after `PRISCA` would not be drawn until
    // this bound changes.
    for (int c = 0; c <= static_cast<int>(CharacterEnum::PRISCA); ++c)
        characters.push_back(static_cast<CharacterEnum>(c));
    characterShuffle = Quillstep::ShuffleBag<CharacterEnum>::CreateFromEnumType(characters);
    OnSongChange(songLoopTypes);
}

// Does nothing in story mode. In endless mode it starts new bags for request and loop types, while
// the character bag carries on across songs.
void AudienceRequestManager::OnSongChange(const std::vector<AudioLoopType>& songLoopTypes) {
    if (!endless) return;
    requestTypeShuffle = Quillstep::ShuffleBag<RequestTypeEnum>(endless->m_endlessModeRequestTypes);
    // A hit is a one-shot, which no loop of the endless game can answer for long.
    std::vector<AudioLoopType> types;
    // A song with nothing but hits leaves the bag empty, and `IssueEndlessRequest` then makes no
    // requests.
    for (AudioLoopType type : songLoopTypes)
        if (type != AudioLoopType::HIT) types.push_back(type);
    loopTypeShuffle = Quillstep::ShuffleBag<AudioLoopType>(std::move(types));
}

// Records that give no request are skipped, already logged by the factory. A slot still showing an
// old request keeps it alive through its own share.
void AudienceRequestManager::SetLevelData(const std::vector<AudienceRequestData>& records) {
    requests.clear();
    for (const AudienceRequestData& record : records)
        if (auto request = AudienceRequestFactory::CreateRequest(record)) requests.push_back(std::move(request));
}

// A slot is busy from its arrival on, so a loop started during the intro already counts, though
// success is only judged once the slot waits.
void AudienceRequestManager::LoopStarted(AudioLoopType type) {
    for (RequestSlot& slot : slots)
        if (slot.Busy()) slot.request->LoopStarted(type);
}

void AudienceRequestManager::LoopStopped(AudioLoopType type) {
    for (RequestSlot& slot : slots)
        if (slot.Busy()) slot.request->LoopStopped(type);
}

// The lowest free index wins. The pointer stays valid because the slot vector keeps the size given
// at construction.
RequestSlot* AudienceRequestManager::FindFreeSlot() {
    const auto free = std::ranges::find_if(slots, [](const RequestSlot& slot) { return !slot.Busy(); });
    return free == slots.end() ? nullptr : &*free;
}

void AudienceRequestManager::UpdateRequests(const LoopManager& loops, float frameSeconds) {
    if (endless) {
        IssueEndlessRequest(loops, frameSeconds);
    } else {
        IssueStoryRequests(loops);
    }
    // Judging comes before the timers, so a request fulfilled in the very frame in which its time
    // would run out still succeeds.
    for (RequestSlot& slot : slots) {
        if (slot.state != RequestSlot::State::WAITING) continue;
        // A request with no time left never runs its own step; only loop events can still satisfy it.
        if (slot.lifetime > 0) slot.request->Update(loops, frameSeconds);
        if (slot.request->IsFulfilled()) RequestCompleteSuccess(slot);
    }
    RunTimers(frameSeconds);
}

void AudienceRequestManager::RequestCompleteSuccess(RequestSlot& slot) {
    slot.success = true;
    // Leaving `WAITING` ends the judging, so a success is reported once, and the timer stands
    // still at the value that is scored. The handler sees the slot with its state and points
    // already set.
    slot.state = RequestSlot::State::FEEDBACK;
    slot.points = slot.CurrentScore(scoreZones);
    if (onSuccess) onSuccess(slot, slot.points);
}

void AudienceRequestManager::IssueStoryRequests(const LoopManager& loops) {
    const int now = loops.SampleTime();
    const std::vector<AudioLoopType> playing = loops.GetActiveLoopTypesList();
    for (const std::shared_ptr<IAudienceRequest>& request : requests) {
        const AudienceRequestData& data = request->RequestData();
        // Compares the song position of the last pass with the present one.
        if (!RequestTiming::IsDue(previousSampleTime, data.startSample, now)) continue;
        RequestSlot* slot = FindFreeSlot();
        if (!slot) {
            engine::Log::Error("Failed to find free slot for request {}",
                               AudienceRequestFactory::NameOf(data.requestType));
            // The request is not queued for later: the song position moves on at the end of this
            // pass.
            continue;
        }
        // Stopping a type that is not playing could not be answered, so such a request is passed
        // over without a log entry, and the slot stays free for the next one.
        if (data.requestType == RequestTypeEnum::StopLoopType) {
            const auto type = AudienceRequestFactory::ParseLoopType(data.requestParams);
            if (!type || std::ranges::find(playing, *type) == playing.end()) continue;
        }
        slot->InitializeRequest(request, RequestTiming::Lifetime(data.endSample, now, loops.SongFrequency()));
    }
    // Set after the loop, so each request is compared with the same earlier position, and two that
    // start together can both be issued.
    previousSampleTime = now;
}

void AudienceRequestManager::IssueEndlessRequest(const LoopManager& loops, float frameSeconds) {
    RequestSlot* slot = FindFreeSlot();
    // Returning before the countdown means the pause only runs while a slot is free and there is
    // something to draw.
    if (!slot || requestTypeShuffle.Array().empty() || loopTypeShuffle.Array().empty()) return;
    waitTimer -= frameSeconds;
    if (waitTimer > 0) return;
    const EndlessRequestSettings& settings = *endless;
    // Renewed before the draws, so a frame that gives up below waits a whole new pause instead of
    // trying again at once.
    waitTimer = engine::Random::Range(settings.m_minWaitTimer, settings.m_maxWaitTimer);
    const float lifetime = engine::Random::Range(settings.m_minRequestTimer, settings.m_maxRequestTimer);
    const std::vector<AudioLoopType> playing = loops.GetActiveLoopTypesList();
    RequestTypeEnum type = requestTypeShuffle.GetNext();
    // Content that offers only effect and stop requests could keep this drawing for ever while nothing plays: after two
    // passes of the bag, no request is made this time.
    const int draws = 2 * static_cast<int>(requestTypeShuffle.Array().size());
    // With only effect and stop requests in a bag of two, `draws` is 4, and the fifth unsuitable
    // draw in a row gives up.
    for (int drawn = 0; RequestTypeRequiresActiveLoops(type) && playing.empty(); type = requestTypeShuffle.GetNext())
        if (++drawn > draws) return;
    // A stop request gets here only when `playing` has an entry, so there is something to pick.
    // Other types advance the loop-type bag even if they do not use the result.
    const AudioLoopType loopType =
        type == RequestTypeEnum::StopLoopType ? engine::Random::Pick(playing) : loopTypeShuffle.GetNext();
    // Drawn before the parameter, so that one seed always gives the same run of requests.
    const CharacterEnum character = characterShuffle.GetNext();
    std::string params;
    switch (type) {
        case RequestTypeEnum::PlayLoopType:
        // The name goes out as text and is read back by `ParseLoopType` in the factory, so both
        // must use the same table.
        case RequestTypeEnum::StopLoopType: params = std::string(AudienceRequestFactory::NameOf(loopType)); break;
        case RequestTypeEnum::NumLoops:
            // The upper end is left out: the defaults 2 and 4 give 2 or 3.
            params = std::to_string(engine::Random::Range(settings.m_minPlayLoops, settings.m_maxPlayLoops));
            break;
        case RequestTypeEnum::CueLoops:
            params = std::to_string(engine::Random::Range(settings.m_minCueLoops, settings.m_maxCueLoops));
            break;
        case RequestTypeEnum::AudioFX:
            // The shortest text that reads back as the same float, with a full stop.
            params = fmt::format("{}", engine::Random::Range(settings.m_minEffectTime, settings.m_maxEffectTime));
            break;
        // Has no parameter; the factory refuses the type, and the slot stays free.
        case RequestTypeEnum::PlaySample: break;
    }
    // Start and end are both the present position, since the time limit here is the drawn
    // `lifetime` and not a place in the song.
    const int now = loops.SampleTime();
    std::shared_ptr<IAudienceRequest> request =
        AudienceRequestFactory::CreateRequest({character, type, params, now, now});
    if (request) slot->InitializeRequest(std::move(request), lifetime);
}

void AudienceRequestManager::RunTimers(float frameSeconds) {
    for (RequestSlot& slot : slots) {
        if (slot.state == RequestSlot::State::INTRO) {
            // The intro borrows the feedback clock. At 0.0625 seconds a frame it reaches 0.25 on
            // the fourth frame, passing 0.2, and must be set back to zero or the later feedback
            // would be cut short.
            slot.feedbackElapsed += frameSeconds;
            if (slot.feedbackElapsed < RequestSlot::REQUEST_INTRO_SECONDS) continue;
            slot.feedbackElapsed = 0;
            slot.state = RequestSlot::State::WAITING;
            continue;
        }
        if (slot.state == RequestSlot::State::FEEDBACK) {
            slot.feedbackElapsed += frameSeconds;
            if (slot.feedbackElapsed >= RequestSlot::REQUEST_FEEDBACK_SECONDS) {
                // Clears the slot and lets go of its request. The state has to be set afterwards,
                // because the reset puts it to `NONE`.
                slot = RequestSlot{};
                slot.state = RequestSlot::State::DONE;
            }
            continue;
        }
        // A waiting request without a lifetime is left alone here, so it never times out.
        if (slot.state != RequestSlot::State::WAITING || slot.lifetime <= 0) continue;
        slot.elapsed += frameSeconds;
        // A request that runs out costs nothing: it shows its failure, and its slot is then free for the next one.
        if (slot.elapsed > slot.lifetime) {
            // Held at the limit so that elapsed time does not exceed the lifetime during feedback.
            // `success` is still false, which marks this as a failure.
            slot.elapsed = slot.lifetime;
            slot.state = RequestSlot::State::FEEDBACK;
        }
    }
}

}  // namespace Dj
