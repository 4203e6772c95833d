/*
 * Plays one main sound and a number of one-shots, each as a voice from `AudioSystem` with a volume
 * of its own. The playing methods start voices through `Begin`; later changes to the source's
 * fields reach them only when `SendControls` copies the settings over. `TrackListener` turns the
 * change in distance between two calls into a Doppler pitch, which `Controls` then uses.
 * `DropEnded` lets go of voices that are over. `startSample` holds a position chosen before
 * playing, for the next `PlayScheduled` to take.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <tuple>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {
constexpr std::size_t kMostOneShots = 32;
constexpr float kSpeedOfSound = 343;
constexpr float kLowestDopplerPitch = 0.5f;
constexpr float kHighestDopplerPitch = 2;
/// Even a sound that is right beside one ear reaches the other.
constexpr float kWidestSpatialPan = 0.8f;
constexpr double kLatestClockTime = 1e9;

// Clamping first keeps the product well inside 64 bits. Time 0 gives frame 0, which the clock has
// already reached, so `Play` can pass it to mean at once.
std::int64_t ClockFrameAt(double seconds) {
    return Math::ToInt64(std::round(Math::Clamp(seconds, 0, kLatestClockTime) * kOutputRate));
}
}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    // Goes through the setter, so that a new clip also drops the main voice of the old one.
    type.Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("pan", &AudioSource::pan)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("output", &AudioSource::output)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("customRolloff", &AudioSource::customRolloff)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .DerivedProperty("time", &AudioSource::time, &AudioSource::SetTime)
        .Method("Play", &AudioSource::Play)
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("PlayOneShot", [](AudioSource& source, AudioClip& clip) { source.PlayOneShot(clip); })
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume)
        .Method("Stop", &AudioSource::Stop);
}

// The sound needs a source, so a temporary object carries it and is destroyed after the clip's
// length.
void AudioSource::PlayClipAtPoint(Ref<AudioClip> clip, Vec3 position, float volume) {
    if (!clip) return;
    SceneObject& object = SceneObject::Create("One shot audio");
    object.transform().SetPosition(position);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.PlayOneShot(clip, volume);
    Destroy(object, clip->length());
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing. Another one ends the main sound and forgets
    // the chosen position, but one-shots go on.
    if (clip == currentClip) return;
    currentClip = clip;
    main.reset();
    startSample = 0;
}

void AudioSource::Play() {
    // Only a paused main sound is resumed; otherwise `Play` starts the clip anew, replacing one
    // that still plays.
    if (paused && main) return Resume();
    PlayScheduled(0);
}

void AudioSource::PlayDelayed(float seconds) { PlayScheduled(Audio::Clock() + seconds); }

void AudioSource::PlayScheduled(double clockTime) {
    if (!currentClip || !CanPlay()) return;
    paused = false;
    main = Begin(*currentClip, 1);
    main->voice->controls.startAt = ClockFrameAt(clockTime);
    // Taking the position resets it, so the play after this one starts from the beginning.
    main->voice->Seek(std::exchange(startSample, 0));
}

void AudioSource::SetScheduledEnd(double clockTime) {
    // Belongs to the current main voice, so it has to be set after `PlayScheduled`, which replaces
    // that voice.
    if (main) main->voice->controls.endAt = ClockFrameAt(clockTime);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    // A pause left over from earlier sounds must not hold this one. If others are still held, it
    // joins them and waits.
    if (!HasSounds()) paused = false;
    // At the limit the oldest one-shot gives way to the new one.
    if (oneShots.size() == kMostOneShots) oneShots.erase(oneShots.begin());
    oneShots.push_back(Begin(*clip, std::max(volumeScale, 0.0f)));
}

AudioSource::Playing AudioSource::Begin(AudioClip& clip, float volumeScale) {
    AudioSystem& system = Use<AudioSystem>();
    system.Watch(*this);
    return {clip, system.Play(clip.sound(), clip.name()), volumeScale};
}

// Only sets the flag; the voices learn of it at the next `SendControls`.
void AudioSource::Pause() { paused = true; }
void AudioSource::Resume() { paused = false; }

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
    startSample = 0;
}

float AudioSource::time() const {
    return currentClip ? static_cast<float>(static_cast<double>(timeSamples()) / currentClip->frequency()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!currentClip) return;
    // A time at or past the end maps to exactly `samples()`, without relying on rounding of the
    // float length. Before that, 0.5 seconds at 48000 Hz is sample 24000.
    const bool isAtEnd = seconds >= currentClip->length();
    SetTimeSamples(isAtEnd ? currentClip->samples() : Math::RoundToInt(double{seconds} * currentClip->frequency()));
}

int AudioSource::timeSamples() const { return main ? static_cast<int>(main->voice->position()) : startSample; }

void AudioSource::SetTimeSamples(int samples) {
    if (!currentClip) return;
    // Kept even while the main sound plays, so that a `Play` right after the seek starts there;
    // `SendControls` clears it otherwise.
    startSample = Math::Clamp(samples, 0, currentClip->samples());
    if (main) main->voice->Seek(startSample);
}

VoiceControls AudioSource::Controls() const {
    float gain = mute ? 0 : Math::Clamp01(volume);
    float side = Math::Clamp(pan, -1, 1);
    if (const std::optional<Vec3> offset = OffsetFromListener()) {
        const float distance = offset->Length();
        // The blend mixes full volume with the rolloff: a rolloff of 0.2 at a blend of 0.5 gives a
        // gain of 0.6.
        gain *= Math::Lerp(1, RolloffAt(distance), spatialBlend);
        // Dividing by at least `minDistance` draws near sounds to the middle: 1 unit to the side
        // with a `minDistance` of 4 gives 0.2 instead of 0.8. The small constant prevents a
        // division by zero at the listener's own position.
        side = Math::Lerp(side, kWidestSpatialPan * offset->x / std::max({distance, minDistance, 1e-3f}), spatialBlend);
    }
    // Panning only lowers the far side: a `side` of 0.5 gives gains of 0.5 and 1, and the middle
    // gives 1 on both.
    VoiceControls controls{.gain = StereoGain{std::min(1 - side, 1.0f), std::min(1 + side, 1.0f)} * gain,
                           .pitch = pitch * dopplerPitch,
                           .ignoresListenerPause = ignoreListenerPause,
                           .source = handle().id()};
    if (output) std::tie(controls.buses, controls.group) = output.mixer->Route(output.name);
    // A group that the mixer lacks comes back as -1, and without buses the sound goes straight to
    // the listener.
    if (controls.group < 0) controls.buses.reset();
    return controls;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SendControls() {
    const VoiceControls shared = Controls();
    const auto send = [&](const Playing& playing, bool loops) {
        // Fields are set one by one because `startAt` and `endAt` live in the same struct, and
        // replacing it whole would lose the schedule.
        VoiceControls& controls = playing.voice->controls;
        controls.gain = shared.gain * playing.volume;
        controls.pitch = shared.pitch;
        controls.loop = loops;
        controls.paused = paused;
        controls.ignoresListenerPause = shared.ignoresListenerPause;
        controls.source = shared.source;
        controls.buses = shared.buses;
        controls.group = shared.group;
    };
    for (const Playing& oneShot : oneShots) send(oneShot, false);
    if (!main) return;
    send(*main, loop);
    startSample = 0;  // It was a seek in the clip that plays, and no `Play` followed it.
}

void AudioSource::DropEnded() {
    const auto isOver = [](const Playing& playing) { return playing.voice->HasEnded() || !playing.clip; };
    std::erase_if(oneShots, isOver);
    if (main && isOver(*main)) main.reset();
    // Otherwise the next sound would take the move made during the silence for speed, and start
    // with a false Doppler pitch.
    if (!HasSounds()) lastDistance.reset();
}

void AudioSource::TrackListener(float seconds) {
    const std::optional<Vec3> offset = OffsetFromListener();
    // Stores the new distance and hands back the old one. The first call with a listener has none
    // to compare with, so the pitch stays 1.
    const auto before = std::exchange(lastDistance, offset ? std::optional(offset->Length()) : std::nullopt);
    dopplerPitch = 1;
    if (!before || !lastDistance || seconds <= 0) return;

    const float speedAway = (*lastDistance - *before) / seconds * dopplerLevel * Math::Clamp01(spatialBlend);
    // Anything faster than sound is a jump to another place.
    if (!(std::abs(speedAway) < kSpeedOfSound)) return;
    // The test above keeps the divisor positive and turns NaN away. Moving away at 34.3 gives a
    // pitch of about 0.91; closing in at 300 would give nearly 8, and is held to 2.
    dopplerPitch = Math::Clamp(kSpeedOfSound / (kSpeedOfSound + speedAway), kLowestDopplerPitch, kHighestDopplerPitch);
}

std::optional<Vec3> AudioSource::OffsetFromListener() const {
    const auto& listeners = Use<AudioSystem>().listeners;
    // With no offset, `Controls` applies neither rolloff nor spatial pan, and the Doppler pitch
    // stays 1.
    if (spatialBlend <= 0 || listeners.empty() || !listeners.back()) return std::nullopt;
    const Transform& ears = listeners.back()->transform();
    // Turned into the listener's own axes, so that `x` tells the side whichever way the listener
    // faces.
    return ears.InverseTransformDirection(transform().position() - ears.position());
}

float AudioSource::RolloffAt(float distance) const {
    // Beyond `maxDistance` the gain stays at what it is there. By default, with distances of 1 and
    // 10, it is 0.25 at 4 and 0.1 from 10 on.
    distance = std::min(distance, maxDistance);
    switch (rolloff) {
        case AudioRolloff::Linear: return 1 - Math::InverseLerp(minDistance, maxDistance, distance);
        case AudioRolloff::Custom: return Math::Clamp01(customRolloff.Evaluate(distance));
        default: return distance > minDistance ? Math::Clamp01(minDistance / distance) : 1;
    }
}

}  // namespace engine
