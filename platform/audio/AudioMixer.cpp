/*
 * Holds a mixer's named values on the game's side and passes changes to its `MixerBuses`. The
 * first `Route` call builds the buses from the groups, giving every volume and effect setting a
 * numbered slot. `SetValue` and `TransitionTo` both end in `Move`, which records the ramp in
 * `changed` and, once buses exist, sends it to the value's slot. `GetValue` works out the same
 * ramp from the count of frames played, and `RestoreValues` empties `changed` and returns the
 * slots to the authored values.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/mixing/Buses.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"

namespace engine {
namespace {
constexpr float kLongestTransitionSeconds = 3600;
// `BuildBuses` accepts kinds from 0 up to `Scratch`, so a kind added after `Scratch` is refused
// until this count follows it.
constexpr auto kEffectKinds = static_cast<int>(AudioEffectKind::Scratch) + 1;

// Searches only the first `before` groups and returns the first match, or -1. `BuildBuses` passes
// a group's own index, so a parent is found only if it comes earlier.
int IndexOf(const std::vector<AudioMixer::Group>& groups, std::string_view name, std::size_t before) {
    for (std::size_t i = 0; i < std::min(before, groups.size()); ++i) {
        if (groups[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Only reports: `BuildBuses` looks settings up by the names in the table, so a name reported here
// has no effect on the sound.
template <class Map>
void ReportUnknown(const Map& named, std::span<const EffectSetting> table, std::string_view where) {
    for (const auto& [name, unused] : named) {
        if (std::ranges::count(table, name, &EffectSetting::name) == 0) {
            Log::Error("{} has no setting \"{}\"", where, Strings::Excerpt(name));
        }
    }
}
}  // namespace

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer).Field("name", &AudioMixerGroup::name);
}

void AudioMixer::Effect::Describe(Type<Effect>& type) {
    type.Field("kind", &Effect::kind).Field("settings", &Effect::settings).Field("follows", &Effect::follows);
}

void AudioMixer::Group::Describe(Type<Group>& type) {
    type.Field("name", &Group::name)
        .Field("parent", &Group::parent)
        .Field("volume", &Group::volume)
        .Field("volumeValue", &Group::volumeValue)
        .Field("effects", &Group::effects);
}

void AudioMixer::State::Describe(Type<State>& type) {
    type.Field("name", &State::name).Field("values", &State::values);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups).Field("values", &AudioMixer::values).Field("states", &AudioMixer::states);
}

// One pass is enough because parents come before their children: with Master, Music under Master
// and Drums under Music, asking for "Music" finds Music, and then Drums through it.
std::vector<AudioMixerGroup> AudioMixer::FindGroups(std::string_view name) {
    std::vector<AudioMixerGroup> found;
    for (const Group& group : groups) {
        const bool isBelow = std::ranges::count(found, group.parent, &AudioMixerGroup::name) > 0;
        if (group.name == name || isBelow) found.push_back({this, group.name});
    }
    return found;
}

// A changed value hides the authored one, also after its ramp has ended, until `RestoreValues`.
std::optional<float> AudioMixer::GetValue(std::string_view name) const {
    if (const auto found = changed.find(name); found != changed.end()) {
        const Moving& moving = found->second;
        return Ramp{moving.from, moving.to, moving.start, moving.length}.At(Use<AudioSystem>().mixer.framesPlayed());
    }
    if (const auto found = values.find(name); found != values.end()) return found->second;
    return std::nullopt;
}

bool AudioMixer::SetValue(std::string_view name, float value) {
    const auto authored = values.find(name);
    if (authored == values.end()) {
        Log::Error("The mixer {} has no value \"{}\"", Strings::Excerpt(this->name()), Strings::Excerpt(name));
        return false;
    }
    if (!std::isfinite(value)) {
        Log::Error("The mixer {} cannot set \"{}\" to {}", Strings::Excerpt(this->name()), Strings::Excerpt(name),
                   value);
        return false;
    }
    // A length of 0 frames makes it a jump. It also replaces a transition of this value that is
    // still on its way.
    Move(authored->first, value, 0);
    return true;
}

bool AudioMixer::HasState(std::string_view name) const { return std::ranges::count(states, name, &State::name) > 0; }

bool AudioMixer::TransitionTo(std::string_view name, float seconds) {
    const auto state = std::ranges::find(states, name, &State::name);
    if (state == states.end()) {
        Log::Error("The mixer {} has no state \"{}\"", Strings::Excerpt(this->name()), Strings::Excerpt(name));
        return false;
    }
    // `std::clamp` would let NaN through to `std::llround`, which has no defined result for it.
    if (std::isnan(seconds)) {
        Log::Error("The mixer {} cannot move to \"{}\" in {} seconds", Strings::Excerpt(this->name()),
                   Strings::Excerpt(name), seconds);
        return false;
    }
    // A negative time becomes 0, a jump, and an infinite one becomes the longest transition.
    const auto frames = std::llround(std::clamp(seconds, 0.0f, kLongestTransitionSeconds) * kOutputRate);
    // An entry that names an unknown value or has no finite target is logged and skipped; the
    // others still move, and the result is still true.
    for (const auto& [value, target] : state->values) {
        if (!values.contains(value) || !std::isfinite(target)) {
            Log::Error("The state \"{}\" of the mixer {} sets \"{}\" to {}, which it cannot", Strings::Excerpt(name),
                       Strings::Excerpt(this->name()), Strings::Excerpt(value), target);
            continue;
        }
        Move(value, target, frames);
    }
    return true;
}

void AudioMixer::Move(const std::string& name, float to, std::int64_t frames) {
    AudioSystem& system = Use<AudioSystem>();
    // Tested before the entry is added, so the mixer joins the list once, at its first change
    // since the last restore.
    if (changed.empty()) system.changedMixers.push_back(this);
    // Read before the entry is overwritten, so a new move starts from where the old one has got
    // to: a ramp from 0 to -80 that is redirected halfway starts at -40.
    const float from = GetValue(name).value_or(to);
    changed[name] = {from, to, system.mixer.framesPlayed(), frames};
    if (const auto slot = slots.find(name); buses && slot != slots.end()) buses->Set(slot->second, to, frames);
}

void AudioMixer::RestoreValues() {
    // `changed` is emptied up front, so the next `Move` registers the mixer again. Only names
    // found in `values` are ever added to it, and the lookup below relies on that.
    for (const auto& [name, unused] : std::exchange(changed, {})) {
        if (const auto slot = slots.find(name); buses && slot != slots.end()) {
            buses->Set(slot->second, values.find(name)->second, 0);
        }
    }
}

// The buses are built once and kept, while the index is looked up in `groups` on each call. The
// groups must therefore keep their order once the first sound has been routed.
std::pair<std::shared_ptr<MixerBuses>, int> AudioMixer::Route(std::string_view group) {
    if (!buses) BuildBuses();
    return {buses, IndexOf(groups, group, groups.size())};
}

// Returns an index into `slotStarts`. A constant gets a slot of its own, while everything that
// follows the same named value shares one, so a single `Set` moves them all. An unknown name is
// logged and treated as the constant `fallback`.
int AudioMixer::SlotFor(std::string_view group, const std::string& value, float fallback) {
    if (value.empty() || !values.contains(value)) {
        if (!value.empty())
            Log::Error("The group {} of the mixer {} follows \"{}\", which it lacks", Strings::Excerpt(group),
                       Strings::Excerpt(name()), Strings::Excerpt(value));
        slotStarts.push_back(fallback);
        return static_cast<int>(slotStarts.size()) - 1;
    }
    // The index is the size before the push, so slot numbers and positions in `slotStarts` agree
    // only if each new slot pushes exactly one start.
    const auto [slot, isNew] = slots.try_emplace(value, static_cast<int>(slotStarts.size()));
    // The value as it is now, not as authored. It is present, since `values` was checked above.
    if (isNew) slotStarts.push_back(*GetValue(value));
    return slot->second;
}

void AudioMixer::BuildBuses() {
    BusLayout layout;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        BusLayout::Group& shape = layout.groups.emplace_back();
        // A parent that is missing or comes later leaves -1, the same as for a root.
        shape.parent = IndexOf(groups, group.parent, i);
        if (shape.parent < 0 && !group.parent.empty()) {
            Log::Error("The group {} of the mixer {} has no parent {} before it", Strings::Excerpt(group.name),
                       Strings::Excerpt(name()), Strings::Excerpt(group.parent));
        }
        shape.volumeSlot = SlotFor(group.name, group.volumeValue, group.volume);
        for (const Effect& effect : group.effects) {
            // Has to precede `SettingsOf` and `NameOf`, which are given only known kinds. The
            // group's other effects are kept.
            if (static_cast<int>(effect.kind) < 0 || static_cast<int>(effect.kind) >= kEffectKinds) {
                Log::Error("The group {} of the mixer {} has an effect of no known kind", Strings::Excerpt(group.name),
                           Strings::Excerpt(name()));
                continue;
            }
            const std::span<const EffectSetting> table = SettingsOf(effect.kind);
            const std::string where = fmt::format("The {} effect of the group {} of the mixer {}", NameOf(effect.kind),
                                                  Strings::Excerpt(group.name), Strings::Excerpt(name()));
            ReportUnknown(effect.settings, table, where);
            ReportUnknown(effect.follows, table, where);
            BusLayout::Effect& used = shape.effects.emplace_back(BusLayout::Effect{effect.kind, {}});
            // Slots are pushed in the table's order, one for each setting, so a slot's position
            // tells which setting it feeds. A setting that the effect leaves out gets its initial
            // value.
            for (const EffectSetting& setting : table) {
                const auto constant = effect.settings.find(setting.name);
                const float fixed = constant == effect.settings.end() ? setting.initial : constant->second;
                const auto follows = effect.follows.find(setting.name);
                used.slots.push_back(
                    SlotFor(group.name, follows == effect.follows.end() ? "" : follows->second, fixed));
            }
        }
    }
    // Only the starts are handed over; `slots` stays, as later moves look their values up in it.
    layout.slots = std::exchange(slotStarts, {});
    buses = std::make_shared<MixerBuses>(std::move(layout));
    Mixer& mixer = Use<AudioSystem>().mixer;
    mixer.Add(buses);
    // A value set before the first sound came starts where it is now, and one on its way goes on.
    for (const auto& [name, moving] : changed) {
        // A ramp that began at frame 1000 and lasts 4800 has 3600 frames left at frame 2200.
        // Finished ones need nothing more, as their slots already start at the final value.
        const std::int64_t left = moving.start + moving.length - mixer.framesPlayed();
        const auto slot = slots.find(name);
        if (left > 0 && slot != slots.end()) buses->Set(slot->second, moving.to, left);
    }
}

}  // namespace engine
