#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/mixing/Effects.h"
#include "platform/scene/Asset.h"

namespace engine {

class AudioMixer;
class MixerBuses;

/// Where a source's sound goes: one group of a mixer. The default goes straight to the listener, and so does a group
/// that the mixer lacks.
struct AudioMixerGroup {
    static void Describe(Type<AudioMixerGroup>& type);

    explicit operator bool() const { return static_cast<bool>(mixer); }
    bool operator==(const AudioMixerGroup&) const = default;

    Ref<AudioMixer> mixer;
    std::string name = "Master";
};

/// A tree of groups that sounds pass through on their way to the listener: each child's sound goes through its
/// effects and volume into its parent, and the root's to the output. Games set its named values, in decibels for a
/// volume, and move all of them to a named state over a time, which the mixed output follows sample by sample.
///
///     music->output = mixer->FindGroups("Master").at(0);
///     mixer->SetValue("MusicVolume", -80);
///     mixer->TransitionTo("Paused", 0.5f);
///
/// The groups and effects are read when the first sound goes through the mixer; values and states can change at any
/// time. The clean-up puts every value back as authored.
class AudioMixer final : public DataAsset {
public:
    struct Effect {
        static void Describe(Type<Effect>& type);

        AudioEffectKind kind = AudioEffectKind::Lowpass;
        std::map<std::string, float, std::less<>> settings;       ///< By name; the others keep their defaults.
        std::map<std::string, std::string, std::less<>> follows;  ///< Settings that take a named value instead.
    };

    struct Group {
        static void Describe(Type<Group>& type);

        std::string name;
        std::string parent;  ///< An earlier group; empty for the root.
        float volume = 0;
        std::string volumeValue;      ///< A named value that takes the place of `volume`.
        std::vector<Effect> effects;  ///< In the order the sound passes through them.
    };

    /// Where some named values go together: "Paused" may lower the music and close a filter.
    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::map<std::string, float, std::less<>> values;
    };

    static void Describe(Type<AudioMixer>& type);

    /// The group of that name and all below it, in the mixer's order.
    std::vector<AudioMixerGroup> FindGroups(std::string_view name);

    /// Where a value is now, also part-way through a transition. None for a name that the mixer does not have.
    std::optional<float> GetValue(std::string_view name) const;
    /// Takes effect on the next sample played. A name that the mixer lacks, or a value that is not a number, is
    /// refused with an error that names it.
    bool SetValue(std::string_view name, float value);

    bool HasState(std::string_view name) const;
    /// Moves every value that the state names, from where it is now, in a straight line to the state's value, over
    /// `seconds` of output from the next sample played. An unknown state or a time that is not a number is refused
    /// with an error. Values in decibels thus fade evenly in loudness.
    bool TransitionTo(std::string_view state, float seconds);

    /// Every value back to its authored value.
    void RestoreValues();

    /// The mixer's half on the audio thread, made by the first sound that goes through `group`. Its index is -1 for a
    /// group that the mixer lacks.
    std::pair<std::shared_ptr<MixerBuses>, int> Route(std::string_view group);

    std::vector<Group> groups{{.name = "Master"}};
    std::map<std::string, float, std::less<>> values;  ///< As authored.
    std::vector<State> states;

private:
    /// Where a value is moving to, and from when, on the mixer's count of frames played.
    struct Moving {
        float from = 0;
        float to = 0;
        std::int64_t start = 0;
        std::int64_t length = 0;
    };

    void Move(const std::string& name, float to, std::int64_t frames);
    void BuildBuses();
    int SlotFor(std::string_view group, const std::string& value, float fallback);

    std::map<std::string, Moving, std::less<>> changed;
    std::shared_ptr<MixerBuses> buses;
    std::map<std::string, int, std::less<>> slots;  ///< Of the named values, in `buses`.
    std::vector<float> slotStarts;
};

}  // namespace engine
