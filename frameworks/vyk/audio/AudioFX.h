#pragma once

#include "frameworks/vyk/audio/AudioEvent.h"
#include "platform/scene/Component.h"

namespace VYK {

/// An effect that an event arms at every play.
class AudioFX : public engine::Component {
public:
    static void Describe(engine::Type<AudioFX>& type);

    virtual void Init(AudioEvent& event) { mEvent = event; }

protected:
    engine::Ref<AudioEvent> mEvent;
};

/// Takes the stop over: the volume falls in a straight line from the configured one to 0, then the event is stopped.
/// The source runs on silently.
class FadeOut final : public AudioFX {
public:
    static void Describe(engine::Type<FadeOut>& type);

    void Init(AudioEvent& event) override;

    float mDuration = 1;  ///< Seconds.
    bool mAffectedByTimescale = true;

private:
    void OnUpdate() override;

    float mElapsed = 0;
    bool m_ResetElapsed = false;
    float m_MaxVolume = 1;
};

/// Raises the volume from 0 to the configured one, from the play on.
class FadeIn final : public AudioFX {
public:
    static void Describe(engine::Type<FadeIn>& type);

    void Init(AudioEvent& event) override;

    float mDuration = 1;  ///< Seconds.
    bool mAffectedByTimescale = true;

private:
    void OnUpdate() override;

    float mElapsed = 0;
    float m_MaxVolume = 1;
};

/// Draws the event's delay, pan or pitch at every play, both ends included.
class RandomDelay final : public AudioFX {
public:
    static void Describe(engine::Type<RandomDelay>& type);
    void Init(AudioEvent& event) override;

    float m_minDelay = 0, m_maxDelay = 0;
};

class RandomPan final : public AudioFX {
public:
    static void Describe(engine::Type<RandomPan>& type);
    void Init(AudioEvent& event) override;

    float m_minPan = 0, m_maxPan = 0;
};

class RandomPitch final : public AudioFX {
public:
    static void Describe(engine::Type<RandomPitch>& type);
    void Init(AudioEvent& event) override;

    float m_minPitch = 1, m_maxPitch = 1;
};

}  // namespace VYK
