#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Asset.h"

namespace engine {

class AudioMixer;

/// Where a source's sound goes: one group of a mixer. The default goes straight to the listener.
struct AudioMixerGroup {
    static void Describe(Type<AudioMixerGroup>& type);

    explicit operator bool() const { return static_cast<bool>(mixer); }
    bool operator==(const AudioMixerGroup&) const = default;

    Ref<AudioMixer> mixer;
    std::string name = "Master";
};

/// A tree of groups whose volumes games set by name, in decibels: 0 leaves a sound as it is, and -80 silences it.
///
///     music->output = mixer->FindGroups("Music").at(0);
///     mixer->SetValue("MusicVolume", -80);
class AudioMixer final : public DataAsset {
public:
    struct Group {
        static void Describe(Type<Group>& type);

        std::string name;
        std::string parent;  ///< An earlier group; empty for the root.
        float volume = 0;
        std::string volumeValue;  ///< A named value that takes the place of `volume`.
    };

    static void Describe(Type<AudioMixer>& type);

    /// The group of that name and all below it, in the mixer's order.
    std::vector<AudioMixerGroup> FindGroups(std::string_view name);

    /// None, and false, for a name that the mixer does not have. The clean-up restores what was set.
    std::optional<float> GetValue(std::string_view name) const;
    bool SetValue(std::string_view name, float value);
    void RestoreValues() { changed.clear(); }

    /// The factor by which a group and those above it scale a sound.
    float GainOf(std::string_view group) const;

    std::vector<Group> groups{{.name = "Master"}};
    std::map<std::string, float, std::less<>> values;  ///< As authored.

private:
    std::map<std::string, float, std::less<>> changed;
};

}  // namespace engine
