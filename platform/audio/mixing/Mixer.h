#pragma once

#include <functional>
#include <mutex>

#include "platform/audio/mixing/Buses.h"
#include "platform/audio/mixing/Voice.h"

namespace engine {

/// Where the mixer leaves a copy of what it played.
struct MixerTap {
    std::uint64_t source = 0;    ///< Only the voices of this source, before the listener's volume; 0 for the output.
    std::vector<float> samples;  ///< The main thread's, brought up to date by each exchange.
    std::vector<float> mixed;    ///< The mixer's.
};

/// A function that hears each buffer of the mixed output on the audio thread, interleaved, with its channel count.
struct MixerListener {
    std::function<void(std::span<const float>, int)> hear;
    std::string failure;  ///< Set when it throws, and it is then called no more.
    bool isReported = false;
};

/// Sums the voices and keeps the audio clock. It is driven by a sound card's thread through `Render`, or else by the
/// frame loop through `Advance`. Everything else is for the main thread, and takes effect at the next `Exchange`.
class Mixer {
public:
    float volume = 1;
    bool paused = false;  ///< Holds the clock, and every voice that is not exempt.

    /// The mixer plays the voice, or fills the tap, for as long as someone else holds it too.
    void Add(std::shared_ptr<Voice> voice);
    void Add(std::shared_ptr<MixerTap> tap);
    /// The groups of a mixer, for as long as someone else holds them too.
    void Add(std::shared_ptr<MixerBuses> buses);
    /// At once, so that once `Remove` returns the listener is not running and will not run again.
    void Add(std::shared_ptr<MixerListener> listener);
    void Remove(const MixerListener& listener);
    /// Keeps the latest `frames` of the output, from the next exchange on, for `recentOutput`. 0 stops it.
    void KeepRecentOutput(std::size_t frames);
    /// Interleaved, oldest first, as of the last exchange. Silence until the output has been kept that long.
    const std::vector<float>& recentOutput() const { return recent; }
    /// Returns a message for each sound that has failed since the last time.
    std::vector<std::string> Exchange();
    /// Lets go of every voice, as when a game ends, and waits for any thread that decodes for one to end. One that
    /// someone else still holds is silent, and goes, with that thread, as soon as they drop it.
    void DropVoices();

    /// In output frames, as of the last exchange.
    std::int64_t clock() const { return reportedClock; }
    /// Frames played, also while paused, as of the last exchange. Mixer values move on this count.
    std::int64_t framesPlayed() const { return reportedFrames; }
    /// Voices that someone holds and that have not ended.
    std::size_t voiceCount() const;
    /// Mixers' groups, taps and audio-thread listeners that someone holds: what a game's clean-up must let go of.
    std::size_t busesCount() const;
    std::size_t tapCount() const;
    std::size_t listenerCount() const;

    void Render(std::span<float> output);
    /// Lets time pass unheard. Touches no sample unless there is a tap.
    void Advance(std::int64_t frames);

private:
    void PlayAll(std::int64_t frames, std::span<float> output);
    void PlayOne(Voice& voice, std::int64_t frames, std::span<float> output) const;
    void PlayTapped(Voice& voice, std::int64_t frames, std::span<float> output);
    std::span<float> DestinationOf(const Voice& voice, std::int64_t frames, std::span<float> output) const;
    void Hear(std::span<const float> output);
    void CollectFailures(std::vector<std::string>& failures);
    bool IsListenedTo() const { return !taps.empty() || !listeners.empty() || !kept.empty(); }
    /// Destroys the voices that nobody holds once nothing decodes for them, so that the main thread never waits for a
    /// step of their decoding.
    void Retire(std::vector<std::shared_ptr<Voice>> dropped);

    std::vector<std::shared_ptr<Voice>> newVoices;
    std::vector<std::shared_ptr<Voice>> retiring;  ///< Dropped, and told to stop decoding.
    std::vector<std::shared_ptr<MixerTap>> newTaps;
    std::vector<std::shared_ptr<MixerBuses>> newBuses;
    std::int64_t reportedClock = 0;
    std::int64_t reportedFrames = 0;
    std::size_t recentFrames = 0;
    std::vector<float> recent;

    std::mutex mutex;  ///< Guards what follows. The lists change on the main thread only.
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<std::shared_ptr<MixerTap>> taps;
    std::vector<std::shared_ptr<MixerBuses>> buses;
    std::vector<std::shared_ptr<MixerListener>> listeners;
    std::vector<float> kept;  ///< A ring of the latest output.
    std::size_t keptAt = 0;
    std::int64_t liveClock = 0;
    std::int64_t liveFrames = 0;
    float liveVolume = 1;
    bool livePaused = false;
    std::vector<float> solo, unheard;
    bool isCardThread = false;  ///< While the sound card's thread plays, which must not wait for any decoding.
    bool hasCard = false;       ///< Once a sound card's thread has played.
};

}  // namespace engine
