/*
 * Queues music tracks and glides the volume or pitch of the current one over several frames.
 * FadeVolume and ShiftPitch differ only in the Dial they build; StartGlide then runs Glide as a
 * routine on the manager. Without a manager or a live clip there is nothing to run it on, so the
 * message is logged and the callback comes at once.
 */
#include "frameworks/qzv/sound/MusicController.h"

#include "container/Debug.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "platform/core/Time.h"

namespace QZV {

/// The value of a clip that a glide turns.
struct MusicController::Dial {
    // Member pointers rather than a bound clip, so that Glide can apply them to whichever clip is
    // current.
    float (SoundClip::*get)() const;
    void (SoundClip::*set)(float);
    const char* idleMessage;
};

std::shared_ptr<SoundClip> MusicController::Enqueue(engine::Ref<engine::AudioClip> audioClip,
                                                    engine::Ref<engine::SceneObject> source, float volume, float pitch,
                                                    float delay, bool loop) {
    return Append(audioClip, source, {volume, pitch, loop, delay});
}

void MusicController::FadeVolume(float toVolume, float time, engine::Callback<> onComplete) {
    const Dial volume{&SoundClip::volume, &SoundClip::SetVolume, "Can't fade music volume, nothing is playing."};
    StartGlide(volume, toVolume, time, std::move(onComplete));
}

void MusicController::ShiftPitch(float toPitch, float time, engine::Callback<> onComplete) {
    const Dial pitch{&SoundClip::pitch, &SoundClip::SetPitch, "Can't fade music patch, nothing is playing."};
    StartGlide(pitch, toPitch, time, std::move(onComplete));
}

void MusicController::StartGlide(Dial dial, float to, float time, engine::Callback<> onComplete) {
    const engine::Ref<SoundManager> manager = SoundManager::Instance();
    if (manager && HasLiveClip()) {
        manager->StartRoutine(Glide(dial, to, time, std::move(onComplete)));
    } else {
        Debug::Log(dial.idleMessage);
        onComplete();
    }
}

engine::Routine MusicController::Glide(Dial dial, float to, float time, engine::Callback<> onComplete) {
    // Both look up the current clip at each use, so a glide that outlasts a track carries on with
    // the next one. They dereference it unchecked, hence the HasLiveClip tests around them.
    const auto read = [&] { return (*current().*dial.get)(); };
    const auto write = [&](float value) { (*current().*dial.set)(value); };

    const float start = read();
    // The speed comes from the starting value, not from the distance. From 1 to 0.5 with a time of
    // 2, it moves 0.5 a second and arrives after one second. From 0 the target is used instead, as
    // the speed would otherwise be 0.
    const float span = std::abs(start != 0 ? start : to);
    // The test on time also guards the division below. The direction is judged by the starting
    // value, and a start equal to the target ends the loop at once.
    while (time > 0 && HasLiveClip() && (start > to ? read() > to : read() < to)) {
        write(engine::Math::MoveTowards(read(), to, span * engine::Time::Delta() / time));
        co_await engine::NextFrame();
    }
    // With a time of 0 or less the loop is skipped, and this write makes the whole change.
    if (HasLiveClip()) write(to);
    onComplete();
}

}  // namespace QZV
