/*
 * Passes sound through a tree of groups on its way from the voices to the output. Exchange turns
 * the values that Set left waiting into ramps, Begin clears the group buffers, voices add into
 * what Input hands out, and Finish works from the last group to the first, so that a child's sound
 * is in its parent before the parent is processed. Ramps lie on the mixer's count of played
 * frames, so Exchange and Finish must be given that same count.
 */
#include "platform/audio/mixing/Buses.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/mixing/Voice.h"

namespace engine {
namespace {
constexpr std::int64_t kDeclickFrames = 256;
constexpr std::size_t kLongestBlock = 4096;
/// Effects take their settings afresh at least this often, so that a sweep is smooth.
constexpr std::int64_t kEffectBlock = 64;
constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;

// Turns decibels into a linear factor: 0 gives 1, -20 gives 0.1, and the cap of 20 allows at most
// 10. At -80 or below the result is exactly 0.
float FactorOf(float decibels) {
    return decibels > kSilentDecibels ? std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20) : 0;
}
}  // namespace

float Ramp::At(std::int64_t frame) const {
    // Tested first, so that a ramp of no length gives `to` from its start on and never reaches the
    // division. From 0 to 1 with start 100 and length 256, frame 228 gives 0.5.
    if (frame >= start + length) return to;
    if (frame <= start) return from;
    return from + (to - from) * static_cast<float>(static_cast<double>(frame - start) / static_cast<double>(length));
}

MixerBuses::MixerBuses(BusLayout layout) : layout(std::move(layout)) {
    settings.reserve(4);
    for (float value : this->layout.slots) {
        changes.push_back({value, 0, false});
        live.push_back({value, value});
    }
    for (const BusLayout::Group& group : this->layout.groups) {
        Bus& bus = buses.emplace_back();
        bus.buffer.reserve(kLongestBlock * kOutputChannels);  // So that the audio thread need not allocate.
        for (const BusLayout::Effect& effect : group.effects) bus.effects.push_back(MakeEffect(effect.kind));
    }
}

void MixerBuses::Set(int slot, float value, std::int64_t frames) {
    // A second call before the next exchange replaces the first. `at` throws for a slot outside
    // the layout.
    changes.at(static_cast<std::size_t>(slot)) = {value, std::max(frames, kDeclickFrames), true};
}

void MixerBuses::Exchange(std::int64_t frame) {
    for (std::size_t slot = 0; slot < changes.size(); ++slot) {
        Change& change = changes[slot];
        if (!std::exchange(change.isNew, false)) continue;
        // The old ramp is read before it is overwritten, so a fade from 0 to 1 that is interrupted
        // halfway continues from 0.5.
        live[slot] = {live[slot].At(frame), change.value, frame, change.frames};
    }
}

void MixerBuses::Begin(std::int64_t frames) {
    blockFrames = frames;
    isForgotten = false;
    for (Bus& bus : buses) bus.buffer.assign(static_cast<std::size_t>(frames * kOutputChannels), 0.0f);
}

std::span<float> MixerBuses::Input(int group, std::int64_t frames) {
    if (frames != blockFrames || group < 0 || group >= std::ssize(buses)) return {};
    return buses[static_cast<std::size_t>(group)].buffer;
}

void MixerBuses::Finish(std::int64_t firstFrame, std::span<float> output) {
    for (std::size_t group = buses.size(); group-- > 0;) {
        const int parent = layout.groups[group].parent;
        PassThrough(group, firstFrame, parent < 0 ? output : std::span(buses[static_cast<std::size_t>(parent)].buffer));
    }
    blockFrames = -1;
}

void MixerBuses::PassThrough(std::size_t group, std::int64_t firstFrame, std::span<float> into) {
    const BusLayout::Group& shape = layout.groups[group];
    std::vector<float>& sound = buses[group].buffer;
    const auto frames = std::ssize(sound) / kOutputChannels;
    for (std::int64_t block = 0; block < frames; block += kEffectBlock) {
        // 100 frames are worked as 64 and then 36, with settings read at the start of each part.
        const std::int64_t length = std::min(kEffectBlock, frames - block);
        const std::span<float> part = std::span(sound).subspan(static_cast<std::size_t>(block * kOutputChannels),
                                                               static_cast<std::size_t>(length * kOutputChannels));
        for (std::size_t i = 0; i < shape.effects.size(); ++i) {
            const std::span<const EffectSetting> table = SettingsOf(shape.effects[i].kind);
            settings.resize(table.size());
            for (std::size_t setting = 0; setting < table.size(); ++setting) {
                const float value =
                    live[static_cast<std::size_t>(shape.effects[i].slots[setting])].At(firstFrame + block);
                settings[setting] = std::clamp(value, table[setting].lowest, table[setting].highest);
            }
            buses[group].effects[i]->Process(part, settings);
        }
    }
    const Ramp& volume = live[static_cast<std::size_t>(shape.volumeSlot)];
    const float steady = FactorOf(volume.to);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // The ramp moves in decibels and is converted for each frame; once it has arrived, the
        // factor worked out above saves that power.
        const float gain = volume.IsMoving(firstFrame + frame) ? FactorOf(volume.At(firstFrame + frame)) : steady;
        for (int channel = 0; channel < kOutputChannels; ++channel) {
            const auto i = static_cast<std::size_t>(frame * kOutputChannels + channel);
            // Added rather than assigned, because sibling groups and voices share the same
            // destination.
            into[i] += gain * sound[i];
        }
    }
}

void MixerBuses::Forget() {
    // Only the first call in a row resets the effects, until Begin clears the flag.
    if (std::exchange(isForgotten, true)) return;
    for (Bus& bus : buses) {
        for (const auto& effect : bus.effects) effect->Reset();
    }
}

}  // namespace engine
