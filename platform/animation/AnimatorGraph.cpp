/*
 * Describes the parts of an animator graph for loading, and puts a loaded graph in order.
 * Behaviours need a reader of their own, because their class is named in the data; it builds a
 * prototype for each. `OnLoad` then makes sure that layers have a state and drops transitions with
 * unknown names, so that the names in those that remain can be found.
 */
#include "platform/animation/AnimatorGraph.h"

#include <algorithm>

#include "platform/animation/StateBehaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void Codec<AnimatorGraph::BehaviourEntry>::Read(AnimatorGraph::BehaviourEntry& entry, const Json& json,
                                                Reader& reader) {
    // The raw data is kept even if no prototype can be made, so the entry still tells what was
    // asked for.
    entry = {json, nullptr};
    const TypeRegistry::Entry* known = Use<TypeRegistry>().Find(json["type"].StringOr(""));
    std::unique_ptr<Object> made(known ? known->type().Create() : nullptr);
    // Null both for an unknown type and for one that is not a state behaviour. In the second case
    // `made` still owns the object and frees it on return.
    auto* first = dynamic_cast<StateBehaviour*>(made.get());
    if (!first) return;  // The animator that would run it says so.
    // Ownership passes from `made` to `behaviour`; without the release both would free the object.
    made.release();
    Owned<StateBehaviour> behaviour(first);
    Json fields = json;
    // "type" chose the class and is not one of its fields.
    fields.Remove("type");
    // The reader takes an untyped address, so it must be that of the whole object; the
    // `StateBehaviour` part may lie elsewhere within it.
    known->type().Read(dynamic_cast<void*>(behaviour.Get()), fields, reader);
    // Shared and const: copies of the entry point to this one prototype.
    entry.prototype = std::make_shared<const Owned<StateBehaviour>>(std::move(behaviour));
}

void AnimatorGraph::Parameter::Describe(Type<Parameter>& type) {
    type.Field("name", &Parameter::name).Field("kind", &Parameter::kind).Field("value", &Parameter::value);
}

void AnimatorGraph::Condition::Describe(Type<Condition>& type) {
    type.Field("parameter", &Condition::parameter).Field("test", &Condition::test).Field("value", &Condition::value);
}

void AnimatorGraph::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("exitTime", &Transition::exitTime)
        .Field("fade", &Transition::fade);
}

void AnimatorGraph::BlendPoint::Describe(Type<BlendPoint>& type) {
    type.Field("clip", &BlendPoint::clip).Field("at", &BlendPoint::at);
}

void AnimatorGraph::State::Describe(Type<State>& type) {
    type.Field("name", &State::name)
        .Field("tag", &State::tag)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("speedParameter", &State::speedParameter)
        .Field("blendX", &State::blendX)
        .Field("blendY", &State::blendY)
        .Field("blend", &State::blend)
        .Field("behaviours", &State::behaviours);
}

void AnimatorGraph::Layer::Describe(Type<Layer>& type) {
    type.Field("name", &Layer::name)
        .Field("weight", &Layer::weight)
        .Field("states", &Layer::states)
        .Field("transitions", &Layer::transitions);
}

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
    type.Field("parameters", &AnimatorGraph::parameters).Field("layers", &AnimatorGraph::layers);
}

void AnimatorOverrideSet::Describe(Type<AnimatorOverrideSet>& type) {
    type.Field("graph", &AnimatorOverrideSet::graph).Field("clips", &AnimatorOverrideSet::clips);
}

// Flags and triggers arrive as numbers, 0 being clear, and the first two tests ignore `value`.
// Greater and Less are strict: with a `value` of 0.5, an actual 0.5 passes neither.
bool AnimatorGraph::Condition::HoldsFor(double actual) const {
    // clang-format off
    switch (test) {
        case Test::IsSet:    return actual != 0;
        case Test::IsClear:  return actual == 0;
        case Test::Greater:  return actual > value;
        case Test::Less:     return actual < value;
        case Test::Equal:    return actual == value;
        case Test::NotEqual: return actual != value;
    }
    // clang-format on
    return false;
}

// Gives the index of the first match, so a later state with the same name cannot be reached
// through here.
std::optional<int> AnimatorGraph::Layer::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? std::nullopt : std::optional(int(found - states.begin()));
}

void AnimatorGraph::OnLoad() {
    for (Layer& layer : layers) {
        // Gives an empty layer one default state, so that index 0 is valid in every layer. It
        // comes before the check of the transitions, which looks names up among the states.
        if (layer.states.empty()) layer.states.emplace_back();
        // One bad name costs only its own transition. With states "Idle" and "Run", one from
        // "Idle" to "Jump" is logged with "Jump" and removed, and the graph still loads.
        std::erase_if(layer.transitions, [&](const Transition& transition) {
            const auto unknown = UnknownNameIn(layer, transition);
            if (unknown)
                Log::Error("Animator graph {}: a transition names the unknown \"{}\"", Strings::Excerpt(name()),
                           Strings::Excerpt(*unknown));
            return unknown.has_value();
        });
    }
}

// Reports the first unknown name, in the order source, target, conditions. An empty `from` is
// allowed, but `to` must name a state of this same layer. Parameters belong to the whole graph, so
// layers can share them.
std::optional<std::string> AnimatorGraph::UnknownNameIn(const Layer& layer, const Transition& transition) const {
    if (!transition.from.empty() && !layer.FindState(transition.from)) return transition.from;
    if (!layer.FindState(transition.to)) return transition.to;
    for (const Condition& condition : transition.conditions) {
        if (std::ranges::count(parameters, condition.parameter, &Parameter::name) == 0) return condition.parameter;
    }
    return std::nullopt;
}

}  // namespace engine
