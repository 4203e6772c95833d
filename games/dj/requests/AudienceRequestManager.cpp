#include "games/dj/requests/AudienceRequestManager.h"

#include <algorithm>

#include "games/dj/music/LoopManager.h"
#include "games/dj/requests/AudienceRequestFactory.h"
#include "platform/core/Log.h"

namespace Dj {

void AudienceRequestManager::SetLevelData(const std::vector<AudienceRequestData>& records) {
    requests.clear();
    for (const AudienceRequestData& record : records)
        if (auto request = AudienceRequestFactory::CreateRequest(record)) requests.push_back(std::move(request));
}

void AudienceRequestManager::LoopStarted(AudioLoopType type) {
    for (RequestSlot& slot : slots)
        if (slot.Busy()) slot.request->LoopStarted(type);
}

void AudienceRequestManager::LoopStopped(AudioLoopType type) {
    for (RequestSlot& slot : slots)
        if (slot.Busy()) slot.request->LoopStopped(type);
}

RequestSlot* AudienceRequestManager::FindFreeSlot() {
    const auto free = std::ranges::find_if(slots, [](const RequestSlot& slot) { return !slot.Busy(); });
    return free == slots.end() ? nullptr : &*free;
}

void AudienceRequestManager::UpdateRequests(const LoopManager& loops, float frameSeconds) {
    IssueStoryRequests(loops);
    for (RequestSlot& slot : slots) {
        if (slot.state != RequestSlot::State::WAITING) continue;
        slot.request->Update(loops, frameSeconds);
        if (!slot.request->IsFulfilled()) continue;
        slot.success = true;
        slot.state = RequestSlot::State::FEEDBACK;
        slot.points = slot.CurrentScore(scoreZones);
        if (onSuccess) onSuccess(slot, slot.points);
    }
    RunTimers(frameSeconds);
}

void AudienceRequestManager::IssueStoryRequests(const LoopManager& loops) {
    const int now = loops.SampleTime();
    const std::vector<AudioLoopType> playing = loops.GetActiveLoopTypesList();
    for (const std::shared_ptr<IAudienceRequest>& request : requests) {
        const AudienceRequestData& data = request->RequestData();
        if (!RequestTiming::IsDue(previousSampleTime, data.startSample, now)) continue;
        RequestSlot* slot = FindFreeSlot();
        if (!slot) {
            engine::Log::Error("Failed to find free slot for request {}",
                               AudienceRequestFactory::NameOf(data.requestType));
            continue;
        }
        if (data.requestType == RequestTypeEnum::StopLoopType) {
            const auto type = AudienceRequestFactory::ParseLoopType(data.requestParams);
            if (!type || std::ranges::find(playing, *type) == playing.end()) continue;
        }
        *slot = RequestSlot{RequestSlot::State::WAITING, request,
                            RequestTiming::Lifetime(data.endSample, now, loops.SongFrequency()), 0, false};
    }
    previousSampleTime = now;
}

void AudienceRequestManager::RunTimers(float frameSeconds) {
    for (RequestSlot& slot : slots) {
        if (slot.state == RequestSlot::State::FEEDBACK) {
            slot.feedbackElapsed += frameSeconds;
            if (slot.feedbackElapsed >= RequestSlot::REQUEST_FEEDBACK_SECONDS) slot = RequestSlot{};
            continue;
        }
        if (slot.state != RequestSlot::State::WAITING || slot.lifetime <= 0) continue;
        slot.elapsed += frameSeconds;
        // A request that runs out costs nothing: it shows its failure, and its slot is then free for the next one.
        if (slot.elapsed > slot.lifetime) {
            slot.elapsed = slot.lifetime;
            slot.state = RequestSlot::State::FEEDBACK;
        }
    }
}

}  // namespace Dj
