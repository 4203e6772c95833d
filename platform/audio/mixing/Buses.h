#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/mixing/Effects.h"

namespace engine {

/// A value that goes in a straight line from one level to another over a number of output frames.
struct Ramp {
    float from = 0;
    float to = 0;
    std::int64_t start = 0;  ///< In frames played by the mixer.
    std::int64_t length = 0;

    float At(std::int64_t frame) const;
    bool IsMoving(std::int64_t frame) const { return frame < start + length; }
};

/// The shape of one mixer's groups. Each volume and effect setting reads a slot, so that every use of one named
/// value follows it together.
struct BusLayout {
    struct Effect {
        AudioEffectKind kind;
        std::vector<int> slots;  ///< One per setting, in the order of `SettingsOf`.
    };
    struct Group {
        int parent = -1;     ///< An earlier group; -1 for the one that goes to the output.
        int volumeSlot = 0;  ///< In decibels.
        std::vector<Effect> effects;
    };

    std::vector<Group> groups;
    std::vector<float> slots;  ///< Where each starts.
};

/// The audio thread's half of one mixer: a buffer for each group, which its voices play into, and which then passes
/// through the group's effects and volume into its parent. Values move by the sample, so a fade lasts exactly as long
/// as it was asked to. The main thread sets slots, and the mixer hands them over at its next exchange.
class MixerBuses {
public:
    explicit MixerBuses(BusLayout layout);

    /// From the main thread: the slot moves to `value` over `frames`, from wherever it is when the change is handed
    /// over. A change of no length still takes a few milliseconds, since a jump would click.
    void Set(int slot, float value, std::int64_t frames);

    // From the mixer, under its lock.
    void Exchange(std::int64_t frame);
    /// Empties every group's buffer for a block of `frames`.
    void Begin(std::int64_t frames);
    /// Where the voices of a group add their sound, or nothing if `Begin` has not prepared this block.
    std::span<float> Input(int group, std::int64_t frames);
    /// Passes the block through every group, from the leaves to the root, and adds the root's to `output`.
    void Finish(std::int64_t firstFrame, std::span<float> output);
    /// Time passed unheard: effects forget what they held.
    void Forget();

private:
    struct Change {
        float value = 0;
        std::int64_t frames = 0;
        bool isNew = false;
    };
    struct Bus {
        std::vector<float> buffer;
        std::vector<std::unique_ptr<BusEffect>> effects;
    };

    void PassThrough(std::size_t group, std::int64_t firstFrame, std::span<float> into);

    BusLayout layout;
    std::vector<Change> changes;  ///< The main thread's.
    std::vector<Ramp> live;
    std::vector<Bus> buses;
    std::int64_t blockFrames = -1;
    bool isForgotten = true;  ///< Nothing has been heard since the effects last forgot.
    std::vector<float> settings;
};

}  // namespace engine
