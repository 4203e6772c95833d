#pragma once

#include <memory>
#include <string>

#include "games/dj/music/AudioLoop.h"

namespace Dj {

class LoopManager;

/// Who asks; the request slot shows their portrait.
enum class CharacterEnum { ZELLA, FARLO, HOLTA, KELBY, TRISS, VIKRO, NEELA, TEJUL, PRISCA };
/// `PlaySample` has no request kind and is refused wherever it occurs.
enum class RequestTypeEnum { PlayLoopType, NumLoops, CueLoops, PlaySample, AudioFX, StopLoopType };

/// A request as a level stores it. Positions are in samples of the loop manager's song position.
struct AudienceRequestData {
    static void Describe(engine::Type<AudienceRequestData>& type);

    CharacterEnum character = CharacterEnum::ZELLA;
    RequestTypeEnum requestType = RequestTypeEnum::PlayLoopType;
    std::string requestParams;  ///< A loop-type name, a whole count or a number of seconds.
    int startSample = 0;
    int endSample = 0;
};

/// A live request, judged from the loop and effect events while it runs.
class IAudienceRequest {
public:
    virtual ~IAudienceRequest() = default;
    virtual const AudienceRequestData& RequestData() const = 0;
    virtual bool IsFulfilled() const = 0;
    virtual void LoopStarted(AudioLoopType) {}
    virtual void LoopStopped(AudioLoopType) {}
    virtual void Update(const LoopManager&, float /*frameSeconds*/) {}
    /// What a slot shows of the progress: loops counted, and the count asked for.
    virtual int Count() const { return 0; }
    virtual int Goal() const { return 0; }
    /// Of an effect request, the share of its time done.
    virtual float EffectShare() const { return 0; }
};

/// A request about one loop type, satisfied by one matching event, and so it stays.
class LoopTypeRequest : public IAudienceRequest {
public:
    const AudienceRequestData& RequestData() const override { return data; }
    bool IsFulfilled() const override { return fulfilled; }
    AudioLoopType LoopType() const { return loopType; }

protected:
    LoopTypeRequest(AudienceRequestData data, AudioLoopType type) : data(std::move(data)), loopType(type) {}
    void Judge(AudioLoopType type) { fulfilled |= type == loopType; }

private:
    AudienceRequestData data;
    AudioLoopType loopType;
    bool fulfilled = false;
};

/// Satisfied once a loop of its type starts.
class Request_PlayLoopType final : public LoopTypeRequest {
public:
    Request_PlayLoopType(AudienceRequestData data, AudioLoopType type) : LoopTypeRequest(std::move(data), type) {}
    void LoopStarted(AudioLoopType type) override { Judge(type); }
};

/// Satisfied once the player silences a loop of its type.
class Request_StopLoopType final : public LoopTypeRequest {
public:
    Request_StopLoopType(AudienceRequestData data, AudioLoopType type) : LoopTypeRequest(std::move(data), type) {}
    void LoopStopped(AudioLoopType type) override { Judge(type); }
};

/// Counts every loop start of any type since the request was made.
class Request_NumLoops final : public IAudienceRequest {
public:
    Request_NumLoops(AudienceRequestData data, int count) : data(std::move(data)), loopCount(count) {}
    const AudienceRequestData& RequestData() const override { return data; }
    bool IsFulfilled() const override { return fulfilled; }
    void LoopStarted(AudioLoopType) override { ++loopsStarted; }
    void Update(const LoopManager&, float) override { fulfilled = loopsStarted >= loopCount; }
    int Count() const override { return loopsStarted; }
    int Goal() const override { return loopCount; }

private:
    AudienceRequestData data;
    int loopCount;
    bool fulfilled = false;
    int loopsStarted = 0;
};

/// Looks at how many loop types have a loop waiting for the next bar at the moment it is updated.
class Request_CueLoops final : public IAudienceRequest {
public:
    Request_CueLoops(AudienceRequestData data, int count) : data(std::move(data)), loopCount(count) {}
    const AudienceRequestData& RequestData() const override { return data; }
    bool IsFulfilled() const override { return cueCount >= loopCount; }
    void Update(const LoopManager& manager, float) override;
    int Count() const override { return cueCount; }
    int Goal() const override { return loopCount; }

private:
    AudienceRequestData data;
    int loopCount;
    int cueCount = 0;
};

/// Adds up the time during which a finger works an effect.
class Request_AudioEffect final : public IAudienceRequest {
public:
    Request_AudioEffect(AudienceRequestData data, float seconds) : data(std::move(data)), effectTimeTarget(seconds) {}
    const AudienceRequestData& RequestData() const override { return data; }
    bool IsFulfilled() const override { return effectTime >= effectTimeTarget; }
    void Update(const LoopManager& manager, float frameSeconds) override;
    float EffectShare() const override { return effectTimeTarget > 0 ? effectTime / effectTimeTarget : 0; }

private:
    AudienceRequestData data;
    float effectTime = 0;
    float effectTimeTarget;
};

}  // namespace Dj
