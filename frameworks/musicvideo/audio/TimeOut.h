#pragma once

#include "platform/scene/Component.h"

namespace MusicVideo {

/// Counts down once, from when it is started.
class TimeOut final : public engine::Component {
public:
    static void Describe(engine::Type<TimeOut>& type);

    void StartCount() { hasStarted = true; }

    float count = 0;  ///< Seconds left.
    engine::Event<> OnComplete;

private:
    void OnUpdate() override;

    bool hasStarted = false;
    bool hasFinished = false;
};

/// Beside an audio source: when that has played to its end, shows an object and starts a count-down.
class AudioEnded final : public engine::Component {
public:
    static void Describe(engine::Type<AudioEnded>& type);

    /// A source that is paused or loops is not done.
    bool IsDone() const;

    engine::Ref<engine::SceneObject> targetGO;
    engine::Ref<TimeOut> timeOut;

private:
    void OnUpdate() override;

    bool didStart = false;
    bool hasFinished = false;
};

}  // namespace MusicVideo
