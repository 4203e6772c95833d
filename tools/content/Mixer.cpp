/*
 * Collects groups, effects, values and states by chained calls, and writes them as one data asset.
 * The calls work on the group added last, so their order matters. Starting values lie in one table
 * for the whole mixer, where groups and effects refer to them by name.
 */
#include "tools/content/Mixer.h"

#include <stdexcept>

#include "platform/audio/mixing/Effects.h"
#include "tools/content/Bundle.h"

namespace content {
namespace {
// Holds only while `Scratch` is the last kind and the kinds count up from 0; `KindNamed` would not
// find one added after it.
constexpr int kEffectKinds = static_cast<int>(engine::AudioEffectKind::Scratch) + 1;

int KindNamed(std::string_view name) {
    for (int kind = 0; kind < kEffectKinds; ++kind) {
        if (engine::NameOf(static_cast<engine::AudioEffectKind>(kind)) == name) return kind;
    }
    throw std::invalid_argument("No effect is called " + std::string(name));
}
}  // namespace

Mixer::Mixer(std::string name) : name(std::move(name)) {
    // The root group comes first, so `last()` has a group to return from here on, also for the
    // `Volume` call below.
    groups.push_back({"Master", "", ""});
    Volume("Volume");
}

Mixer& Mixer::Group(std::string group, std::string parent) {
    groups.push_back({std::move(group), std::move(parent), ""});
    return *this;
}

Mixer& Mixer::Volume(std::string value, float decibels) {
    // Must come before the move, which leaves `value` unspecified. A second `Volume` on a group
    // changes the name it follows, but the first value stays in the table.
    AddValue(value, decibels);
    last().volumeValue = std::move(value);
    return *this;
}

Mixer& Mixer::Effect(std::string_view kind, Json settings) {
    last().effects.push_back(
        Json{{"kind", KindNamed(kind)}, {"settings", std::move(settings)}, {"follows", Json::Object()}});
    return *this;
}

Mixer& Mixer::Follows(std::string_view setting, std::string value, float start) {
    if (last().effects.empty()) throw std::logic_error("A setting follows a value only on an effect");
    AddValue(value, start);
    // `Effect` gives each effect a "follows" object, so `Find` has something to return here.
    last().effects.back().Find("follows")->Set(setting, std::move(value));
    return *this;
}

Mixer& Mixer::State(std::string state, std::initializer_list<std::pair<std::string_view, float>> targets) {
    Json stateValues = Json::Object();
    for (auto [value, target] : targets) stateValues.Set(value, target);
    states.Add(Json{{"name", std::move(state)}, {"values", stateValues}});
    return *this;
}

void Mixer::AddValue(const std::string& value, float start) { values.Set(value, start); }

Json Mixer::ToJson() const {
    Json list = Json::Array();
    for (const GroupDraft& group : groups) {
        Json effects = Json::Array();
        for (const Json& effect : group.effects) effects.Add(effect);
        list.Add(Json{
            {"name", group.name}, {"parent", group.parent}, {"volumeValue", group.volumeValue}, {"effects", effects}});
    }
    return {{"groups", list}, {"values", values}, {"states", states}};
}

const Mixer& Mixer::AddTo(Bundle& bundle) const {
    bundle.AddData(name, "AudioMixer", ToJson());
    return *this;
}

}  // namespace content
