/*
 * Mixes voices into blocks of output under a lock, while the main thread hands over changes. Added
 * voices, taps and groups wait in lists of their own until Exchange moves them across, along with
 * volume and pause, and brings back clocks, tapped samples and failures. Render and Advance both
 * lead to PlayAll, which plays voices into their groups or the output, applies the volume, clamps,
 * and feeds taps and listeners. Ownership decides lifetime: a voice, tap or group that only the
 * mixer's list still holds is dropped at the next exchange.
 */
#include "platform/audio/mixing/Mixer.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {
namespace {
/// A tap that nobody empties stops filling.
constexpr std::size_t kMostTappedSamples = 30 * kOutputRate * kOutputChannels;
constexpr std::int64_t kLongestBlock = 4096;

std::size_t SamplesIn(std::int64_t frames) { return static_cast<std::size_t>(frames * kOutputChannels); }

/// Adds `block` to the samples at the end of `sum`.
void AddToEnd(std::span<float> sum, std::span<const float> block) {
    // `sum` must be at least as long as `block`, which PlayAll ensures for taps by growing them
    // first.
    const std::span<float> end = sum.last(block.size());
    std::ranges::transform(end, block, end.begin(), std::plus());
}

/// Moves what nobody else holds any more to `dropped`.
template <class T>
void UpdateList(std::vector<std::shared_ptr<T>>& list, std::vector<std::shared_ptr<T>>& added,
                std::vector<std::shared_ptr<T>>& dropped) {
    std::ranges::move(added, std::back_inserter(list));
    added.clear();
    for (std::shared_ptr<T>& item : list) {
        // A count of 1 means that this list is the last owner. Moving the item out leaves a null
        // for the erase below. An item released before its first exchange goes the same way,
        // without having been played.
        if (item.use_count() == 1) dropped.push_back(std::move(item));
    }
    std::erase(list, nullptr);
}
}  // namespace

void Mixer::Add(std::shared_ptr<Voice> voice) { newVoices.push_back(std::move(voice)); }
void Mixer::Add(std::shared_ptr<MixerTap> tap) { newTaps.push_back(std::move(tap)); }
void Mixer::Add(std::shared_ptr<MixerBuses> group) { newBuses.push_back(std::move(group)); }

void Mixer::Add(std::shared_ptr<MixerListener> listener) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(std::move(listener));
}

void Mixer::Remove(const MixerListener& listener) {
    std::shared_ptr<MixerListener> removed;  // Let go of after the lock, as in `Exchange`.
    const std::scoped_lock lock(mutex);
    for (auto& held : listeners) {
        if (held.get() == &listener) removed = std::move(held);
    }
    std::erase(listeners, nullptr);
}

void Mixer::KeepRecentOutput(std::size_t frames) {
    recentFrames = frames;
    // Only the main thread's copy changes here, so no lock is taken; Exchange sees the difference
    // in size and replaces the ring. Asking again for the same length keeps the content.
    if (recent.size() != frames * kOutputChannels) recent.assign(frames * kOutputChannels, 0.0f);
}

std::vector<std::string> Mixer::Exchange() {
    // Let go of after the lock, so that the sound card's thread never waits for what goes.
    std::vector<std::shared_ptr<Voice>> droppedVoices;
    std::vector<std::shared_ptr<MixerTap>> droppedTaps;
    std::vector<std::shared_ptr<MixerBuses>> droppedBuses;
    std::vector<float> droppedRing;
    std::unique_lock lock(mutex);
    liveVolume = volume;
    livePaused = paused;
    reportedClock = liveClock;
    reportedFrames = liveFrames;
    UpdateList(voices, newVoices, droppedVoices);
    UpdateList(taps, newTaps, droppedTaps);
    UpdateList(buses, newBuses, droppedBuses);
    // The next block starts at this same count in PlayAll, so new ramps begin exactly with it.
    for (const auto& group : buses) group->Exchange(liveFrames);
    if (kept.size() != recent.size()) {
        droppedRing = std::exchange(kept, std::vector<float>(recent.size()));
        keptAt = 0;
    }
    // `keptAt` is the next place to be overwritten and so holds the oldest sample. In a ring of 6
    // with `keptAt` at 2, the order copied is 2, 3, 4, 5, 0, 1.
    std::rotate_copy(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(keptAt), kept.end(), recent.begin());

    for (const auto& tap : taps) {
        // A full tap loses this stretch, but `mixed` is emptied either way so that it does not
        // pile up.
        if (tap->samples.size() < kMostTappedSamples) {
            tap->samples.insert(tap->samples.end(), tap->mixed.begin(), tap->mixed.end());
        }
        tap->mixed.clear();
    }
    std::vector<std::string> failures;
    for (const auto& voice : voices) {
        if (std::string failure = voice->Exchange(hasCard); !failure.empty()) failures.push_back(std::move(failure));
    }
    CollectFailures(failures);
    lock.unlock();
    Retire(std::move(droppedVoices));
    return failures;
}

void Mixer::CollectFailures(std::vector<std::string>& failures) {
    for (const auto& listener : listeners) {
        if (!listener->failure.empty() && !std::exchange(listener->isReported, true)) {
            failures.push_back("the mixed output to a listener: " + listener->failure);
        }
    }
}

void Mixer::Retire(std::vector<std::shared_ptr<Voice>> dropped) {
    for (std::shared_ptr<Voice>& voice : dropped) {
        voice->reader->StopSoon();
        retiring.push_back(std::move(voice));
    }
    // Runs at each exchange, even when nothing was dropped, so that voices which were still
    // decoding earlier get another look.
    std::erase_if(retiring, [](const std::shared_ptr<Voice>& voice) { return voice->reader->HasStopped(); });
}

void Mixer::DropVoices() {
    // Voices that no exchange has handed over yet must go too.
    std::vector<std::shared_ptr<Voice>> dropped = std::exchange(newVoices, {});
    {
        const std::scoped_lock lock(mutex);
        std::ranges::move(voices, std::back_inserter(dropped));
        voices.clear();
    }
    retiring.clear();
    dropped.clear();  // Outside the lock, as in `Exchange`.
}

std::size_t Mixer::voiceCount() const {
    const auto isAlive = [](const auto& voice) { return voice.use_count() > 1 && !voice->HasEnded(); };
    return static_cast<std::size_t>(std::ranges::count_if(voices, isAlive) + std::ranges::count_if(newVoices, isAlive));
}

namespace {
template <class T>
std::size_t HeldElsewhere(const std::vector<std::shared_ptr<T>>& live, const std::vector<std::shared_ptr<T>>& added) {
    // The list itself accounts for one reference, so an item stops counting as soon as its last
    // outside holder lets go, before any exchange removes it.
    const auto isHeld = [](const auto& item) { return item.use_count() > 1; };
    return static_cast<std::size_t>(std::ranges::count_if(live, isHeld) + std::ranges::count_if(added, isHeld));
}
}  // namespace

std::size_t Mixer::busesCount() const { return HeldElsewhere(buses, newBuses); }
std::size_t Mixer::tapCount() const { return HeldElsewhere(taps, newTaps); }

std::size_t Mixer::listenerCount() const {
    // Listeners are added and removed at once, under the lock, so the list is exactly those that exist.
    return listeners.size();
}

void Mixer::Render(std::span<float> output) {
    const std::scoped_lock lock(mutex);
    isCardThread = hasCard = true;
    PlayAll(std::ssize(output) / kOutputChannels, output);
    isCardThread = false;
}

void Mixer::Advance(std::int64_t frames) {
    const std::scoped_lock lock(mutex);
    // Without anyone to hear it, the whole stretch is played in one call; the empty span tells
    // PlayAll that no samples are wanted.
    if (!IsListenedTo()) return PlayAll(frames, {});
    // 10000 frames become blocks of 4096, 4096 and 1808. Group buffers reserve room for that
    // longest block.
    for (; frames > 0; frames -= kLongestBlock) {
        const std::int64_t block = std::min(frames, kLongestBlock);
        unheard.resize(SamplesIn(block));
        PlayAll(block, unheard);
    }
}

void Mixer::PlayAll(std::int64_t frames, std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    for (const auto& tap : taps) {
        // Without exchanges to empty it, the buffer starts over here instead of growing on. The
        // resize below then appends silence for this block, onto which AddToEnd adds.
        if (tap->mixed.size() >= kMostTappedSamples) tap->mixed.clear();
        tap->mixed.resize(tap->mixed.size() + output.size());
    }
    for (const auto& group : buses) {
        if (output.empty()) {
            group->Forget();
        } else {
            group->Begin(frames);
        }
    }
    // Voices that ignore the listener's volume are left for a second pass after it has been
    // applied, which also takes them past their groups.
    for (const auto& voice : voices) {
        if (!voice->live.ignoresListenerVolume) PlayTapped(*voice, frames, DestinationOf(*voice, frames, output));
    }
    if (!output.empty()) {
        for (const auto& group : buses) group->Finish(liveFrames, output);
    }
    for (float& sample : output) sample *= liveVolume;
    for (const auto& voice : voices) {
        if (voice->live.ignoresListenerVolume) PlayTapped(*voice, frames, output);
    }
    // The finiteness test comes first because clamping would let a NaN through. Infinities become
    // silence as well, not full scale.
    for (float& sample : output) sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0;
    for (const auto& tap : taps) {
        if (tap->source == 0) AddToEnd(tap->mixed, output);
    }
    if (!output.empty()) Hear(output);
    // A pause stops the clock that voices are scheduled on, but not the frame count, so volume and
    // effect ramps go on moving.
    if (!livePaused) liveClock += frames;
    liveFrames += frames;
}

std::span<float> Mixer::DestinationOf(const Voice& voice, std::int64_t frames, std::span<float> output) const {
    if (output.empty() || !voice.live.buses) return output;
    const std::span<float> input = voice.live.buses->Input(voice.live.group, frames);
    // A group that was not prepared for this block gives no buffer, and its voice is then heard
    // directly in the output.
    return input.empty() ? output : input;
}

void Mixer::Hear(std::span<const float> output) {
    for (const float sample : output) {
        // Also keeps the remainder below from dividing by zero.
        if (kept.empty()) break;
        kept[keptAt] = sample;
        keptAt = (keptAt + 1) % kept.size();
    }
    for (const auto& listener : listeners) {
        if (!listener->failure.empty()) continue;
        try {
            listener->hear(output, kOutputChannels);
        } catch (const std::exception& error) {
            listener->failure = error.what();
        } catch (...) {
            listener->failure = "an unknown exception";
        }
    }
}

void Mixer::PlayTapped(Voice& voice, std::int64_t frames, std::span<float> output) {
    const auto listens = [&](const auto& tap) { return tap->source != 0 && tap->source == voice.live.source; };
    if (std::ranges::none_of(taps, listens)) return PlayOne(voice, frames, output);

    // The voice is played once into a buffer of its own and then copied, however many taps follow
    // its source. They get it before any group effect or volume.
    solo.assign(output.size(), 0.0f);
    PlayOne(voice, frames, solo);
    AddToEnd(output, solo);
    for (const auto& tap : taps) {
        if (listens(tap)) AddToEnd(tap->mixed, solo);
    }
}

void Mixer::PlayOne(Voice& voice, std::int64_t frames, std::span<float> output) const {
    const VoiceControls& controls = voice.live;
    if (voice.hasEnded || controls.paused) return;
    // While the clock stands still, a voice whose start lies ahead cannot reach it, even if it is
    // exempt from the pause.
    if (livePaused && (!controls.ignoresListenerPause || controls.startAt > liveClock)) return;

    // With the clock at 1000 and a block of 512, a voice from 1200 to 1400 gets `from` 200 and
    // `to` 400: 200 frames, written from frame 200 on. The lower bound of `to` covers an end that
    // lies before the start.
    const std::int64_t from = std::clamp<std::int64_t>(controls.startAt - liveClock, 0, frames);
    const std::int64_t to = std::clamp<std::int64_t>(controls.endAt - liveClock, from, frames);
    try {
        if (from < to) voice.Play(to - from, output.empty() ? output : output.subspan(SamplesIn(from)), !isCardThread);
    } catch (const std::exception& error) {
        voice.failure = error.what();
        voice.hasEnded = true;
    }
    if (controls.endAt <= liveClock + frames) voice.hasEnded = true;
}

}  // namespace engine
