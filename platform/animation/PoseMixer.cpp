/*
 * Gathers sampled clip tracks into channels, one for each distinct property, and writes the
 * blended values out in one go. `Add` averages clips into a channel's `layer`, `EndLayer` lays
 * that over its `result`, and `Apply` writes the results and gives back what is no longer driven.
 * Bindings remember which channel each track of a clip leads to, so that names need no lookup in
 * each update. They hold indices into `channels`, which must be renumbered whenever channels are
 * removed.
 */
#include "platform/animation/PoseMixer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

namespace engine {
namespace {

// The first holder that fits wins: the object itself, then its transform, then its components in
// order. A track without a component name accepts whichever holder has the property.
Property FindProperty(SceneObject& object, const AnimationClip::Track& track) {
    const auto propertyOf = [&](Object& holder) {
        const TypeInfo* type = holder.typeInfo();
        const bool fits = track.component.empty() || (type && type->name() == track.component);
        return fits ? Property::Find(holder, track.property) : Property();
    };
    Property found = propertyOf(object);
    if (!found) found = propertyOf(object.transform());
    for (int i = 0; !found && i < object.ComponentCount(); ++i) found = propertyOf(object.ComponentAt(i));
    return found;
}

}  // namespace

void PoseMixer::Add(SceneObject& root, const AnimationClip& clip, float time, float weight) {
    if (!(weight > 0)) return;
    const std::vector<int>& bound = ChannelsOf(root, clip);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] == kUnbound) continue;
        Channel& channel = channels[bound[i]];
        channel.layerWeight += weight;
        // A running average: values 0 and 9 with weights 0.5 and 0.25 get shares 1 and 1/3, which
        // gives 3. The first clip replaces whatever an earlier layer left here.
        channel.layer = channel.Blend(channel.layer, clip.tracks[i].Sample(time), weight / channel.layerWeight);
    }
}

void PoseMixer::EndLayer(float weight) {
    for (Channel& channel : channels) {
        // Weights that add up to less than 1 let the layers below show through: a sum of 0.75
        // covers three quarters. The sum is reset even when the channel is then skipped, so that
        // the next layer starts from nothing.
        const float share = std::min(std::exchange(channel.layerWeight, 0), 1.f) * weight;
        if (!(share > 0) || !channel.property) continue;
        // The first layer since the last `Apply` starts from the rest value. That is read from the
        // property only if the last `Apply` did not drive it; otherwise the property holds an
        // animated value, which would be mistaken for the rest.
        if (!std::exchange(channel.isDriven, true)) {
            if (!channel.wasDriven) channel.rest = channel.property.Get();
            channel.result = channel.rest;
        }
        channel.result = channel.Blend(channel.result, channel.layer, share);
    }
}

void PoseMixer::Apply() {
    ForgetTheGone();
    // Releases come first, as one may overlap a driven property ("color" and "color.a"). Activating an object runs
    // game code, so no reference to a channel is kept across a write.
    const auto write = [](Property property, Value value) { property.Set(value); };
    // A channel driven last time but not now gets its rest value back once. An `Apply` with no
    // layer before it therefore releases everything that was driven.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        if (std::exchange(channel.wasDriven, channel.isDriven) && !channel.isDriven)
            write(channel.property, channel.rest);
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (std::exchange(channels[i].isDriven, false)) write(channels[i].property, channels[i].result);
    }
}

Value PoseMixer::Channel::Blend(const Value& from, const Value& to, float share) const {
    if (share >= 1) return to;
    const auto mix = [&](float a, float b) {
        return blending == Blending::Angles ? Math::LerpAngle(a, b, share) : Math::Lerp(a, b, share);
    };
    const Value::Kind kind = property.kind();
    if (kind == Value::Kind::Real) return mix(float(from.number()), float(to.number()));
    // Other kinds have no values in between, so they switch over at half; a share of exactly 0.5
    // already gives `to`.
    if (kind != Value::Kind::Vector) return share < 0.5f ? from : to;

    const Vec4 a = from.vector(), b = to.vector();
    if (blending == Blending::Rotation) return Lerp(Quat{a.x, a.y, a.z, a.w}, Quat{b.x, b.y, b.z, b.w}, share);
    return Vec4{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)};
}

const std::vector<int>& PoseMixer::ChannelsOf(SceneObject& root, const AnimationClip& clip) {
    Binding& binding = bindings[{root.handle().id(), clip.handle().id()}];
    // A difference in size means that the tracks must be bound: the list is empty when new or
    // after a loss. Tracks that lead nowhere keep an entry too, so the sizes match and the failed
    // lookup is not repeated in each update.
    if (binding.channels.size() != clip.tracks.size()) {
        const bool report = !std::exchange(binding.reported, true);
        binding.root = root.handle();
        binding.clip = clip.handle();
        binding.channels.clear();
        for (const AnimationClip::Track& track : clip.tracks)
            binding.channels.push_back(Bind(root, clip, track, report));
    }
    return binding.channels;
}

/// Drops the channels of destroyed objects, and the bindings that lead to them or come from a destroyed root or clip,
/// so that a game that spawns and destroys what is animated does not pile them up.
void PoseMixer::ForgetTheGone() {
    std::erase_if(bindings, [](const auto& entry) { return !entry.second.root.Get() || !entry.second.clip.Get(); });
    if (std::ranges::all_of(channels, [](const Channel& channel) { return bool(channel.property); })) return;

    // If channel 1 of three is lost, this becomes 0, kUnbound, 1. The survivors keep their order
    // and their rest values.
    std::vector<int> renumbered(channels.size(), kUnbound);
    int kept = 0;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].property) renumbered[i] = kept++;
    }
    std::erase_if(channels, [](const Channel& channel) { return !channel.property; });
    const auto isLost = [&](int channel) { return channel != kUnbound && renumbered[channel] == kUnbound; };
    for (auto& [key, binding] : bindings) {
        if (std::ranges::any_of(binding.channels, isLost)) {
            // An empty list makes `ChannelsOf` bind the whole clip again at its next use.
            // `reported` stays set, which keeps that lookup quiet.
            binding.channels.clear();
            continue;
        }
        for (int& channel : binding.channels) channel = channel == kUnbound ? kUnbound : renumbered[channel];
    }
}

int PoseMixer::Bind(SceneObject& root, const AnimationClip& clip, const AnimationClip::Track& track, bool report) {
    // Objects that share a clip need not all have every part, and games destroy parts.
    const Ref<SceneObject> object = track.path.empty() ? Ref(root) : root.FindChild(track.path);
    if (!object) {
        if (report)
            Log::Warning("Clip {}: {} has no child \"{}\"", Strings::Excerpt(clip.name()), root.Path(),
                         Strings::Excerpt(track.path));
        return kUnbound;
    }
    const Property property = FindProperty(*object, track);
    if (!property) {
        if (report)
            Log::Error("Clip {}: {} has no property \"{}\"", Strings::Excerpt(clip.name()), object->Path(),
                       Strings::Excerpt(track.property));
        return kUnbound;
    }

    // Clips that animate the same property must share its channel, or they would overwrite each
    // other instead of blending.
    const auto known = std::ranges::find(channels, property, &Channel::property);
    if (known != channels.end()) return int(known - channels.begin());
    const std::string name = Strings::Lower(track.property);
    // The name alone decides: "rotation" blends as a quaternion, while "rotation.x" does not end
    // in that word and blends as a plain number.
    const bool isAngles = Strings::Contains(name, "eulerangles");
    channels.push_back({property, isAngles                     ? Blending::Angles
                                  : name.ends_with("rotation") ? Blending::Rotation
                                                               : Blending::Plain});
    return int(channels.size()) - 1;
}

}  // namespace engine
