#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

namespace content {

class Bundle;
using engine::Json;

/// An audio mixer in the making: its root group "Master", whose volume follows the value "Volume" (0 dB), groups
/// below it, their effects, and named states. `Volume`, `Effect` and `Follows` apply to the group added last, and
/// `Follows` to its last effect. A value that they name starts where they say.
///
///     Mixer("Deck")
///         .Group("Loops").Volume("LoopsVolume")
///         .Effect("Lowpass", {{"resonance", 2}}).Follows("cutoff", "Cutoff", 20'000)
///         .State("Muffled", {{"Cutoff", 400}, {"LoopsVolume", -6}})
///         .AddTo(bundle);
class Mixer {
public:
    explicit Mixer(std::string name);

    Mixer& Group(std::string name, std::string parent = "Master");
    Mixer& Volume(std::string value, float decibels = 0);
    /// `kind` is "Lowpass", "Highpass", "Echo" or "Scratch"; unnamed settings keep their defaults.
    Mixer& Effect(std::string_view kind, Json settings = Json::Object());
    Mixer& Follows(std::string_view setting, std::string value, float start);
    Mixer& State(std::string name, std::initializer_list<std::pair<std::string_view, float>> values);

    /// The data asset, under the mixer's name.
    const Mixer& AddTo(Bundle& bundle) const;
    Json ToJson() const;

private:
    struct GroupDraft {
        std::string name, parent, volumeValue;
        std::vector<Json> effects;
    };

    GroupDraft& last() { return groups.back(); }
    void AddValue(const std::string& value, float start);

    std::string name;
    std::vector<GroupDraft> groups;
    Json values = Json::Object();
    Json states = Json::Array();
};

}  // namespace content
