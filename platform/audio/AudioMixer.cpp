#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Type.h"

namespace engine {
namespace {
constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;

float FactorOf(float decibels) {
    return decibels > kSilentDecibels ? std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20) : 0;
}
}  // namespace

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer).Field("name", &AudioMixerGroup::name);
}

void AudioMixer::Group::Describe(Type<Group>& type) {
    type.Field("name", &Group::name)
        .Field("parent", &Group::parent)
        .Field("volume", &Group::volume)
        .Field("volumeValue", &Group::volumeValue);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups).Field("values", &AudioMixer::values);
}

std::vector<AudioMixerGroup> AudioMixer::FindGroups(std::string_view name) {
    std::vector<AudioMixerGroup> found;
    for (const Group& group : groups) {
        const bool isBelow = std::ranges::count(found, group.parent, &AudioMixerGroup::name) > 0;
        if (group.name == name || isBelow) found.push_back({this, group.name});
    }
    return found;
}

std::optional<float> AudioMixer::GetValue(std::string_view name) const {
    if (const auto found = changed.find(name); found != changed.end()) return found->second;
    if (const auto found = values.find(name); found != values.end()) return found->second;
    return std::nullopt;
}

bool AudioMixer::SetValue(std::string_view name, float value) {
    if (!values.contains(name)) return false;
    if (changed.empty()) Use<AudioSystem>().changedMixers.push_back(this);
    changed[std::string(name)] = value;
    return true;
}

float AudioMixer::GainOf(std::string_view name) const {
    float gain = 1;
    // Parents come first, so one pass backwards climbs the tree, and no content can make it go round.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->name != name) continue;
        gain *= FactorOf(GetValue(group->volumeValue).value_or(group->volume));
        name = group->parent;
    }
    return gain;
}

}  // namespace engine
