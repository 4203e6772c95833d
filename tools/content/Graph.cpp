/*
 * Builds an animator graph as JSON from layers of states and transitions, a shared list of
 * parameters, and the clips that the states play. New states and transitions go into the layer
 * added last, and calls such as `Tag`, `Speed` and `Blend` change the state added last there, so
 * the order of calls matters. A condition carries its own parameter, so using it in a transition
 * also declares the parameter. `AddTo` stores the clips and the graph in a bundle.
 */
#include "tools/content/Graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/animation/AnimatorGraph.h"

namespace content {
namespace {

using Kind = engine::AnimatorGraph::Parameter::Kind;
using Test = engine::AnimatorGraph::Condition::Test;

Json ParameterOf(std::string_view name, Kind kind, float value = 0) {
    return {{"name", name}, {"kind", kind}, {"value", value}};
}

// Pairs the parameter with the test on it. The parameter starts at 0 whatever the test compares
// with: `Above("speed", 5)` declares "speed" as 0.
Graph::Condition ConditionOn(std::string_view name, Kind kind, Test test, float value = 0) {
    return {ParameterOf(name, kind), {{"parameter", name}, {"test", test}, {"value", value}}};
}

void AddToList(Json& object, std::string_view key, Json item) {
    // The list is made on first use, so an object without items lacks the key altogether.
    if (!object.Has(key)) object.Set(key, Json::Array());
    object.Find(key)->Add(std::move(item));
}

}  // namespace

Graph::Condition Graph::Fired(std::string_view trigger) { return ConditionOn(trigger, Kind::Trigger, Test::IsSet); }

Graph::Condition Graph::Is(std::string_view flag, bool value) {
    return ConditionOn(flag, Kind::Bool, value ? Test::IsSet : Test::IsClear);
}

Graph::Condition Graph::Equals(std::string_view integer, int value) {
    return ConditionOn(integer, Kind::Int, Test::Equal, float(value));
}

Graph::Condition Graph::Differs(std::string_view integer, int value) {
    return ConditionOn(integer, Kind::Int, Test::NotEqual, float(value));
}

Graph::Condition Graph::Above(std::string_view number, float value) {
    return ConditionOn(number, Kind::Float, Test::Greater, value);
}

Graph::Condition Graph::Below(std::string_view number, float value) {
    return ConditionOn(number, Kind::Float, Test::Less, value);
}

Graph& Graph::State(std::string state, Clip clip) {
    // The second would take the first one's clip, and only the first could be played by name.
    const auto named = [&](const Json& other) { return other.At("name").AsString() == state; };
    // Looks at the current layer alone, so another layer may reuse the name.
    if (std::ranges::any_of(layers.back().states, named)) {
        throw std::logic_error(fmt::format("graph {} has two states \"{}\" in one layer", name, state));
    }
    layers.back().states.push_back({{"name", state}, {"clip", KeepClip(state, std::move(clip))}});
    return *this;
}

Graph& Graph::States(std::initializer_list<std::string_view> states, const Clip& clip) {
    // Each state gets its own copy of the clip, kept under that state's name.
    for (std::string_view state : states) State(std::string(state), clip);
    return *this;
}

Graph& Graph::Tag(std::string_view tag) {
    LastState().Set("tag", tag);
    return *this;
}

Graph& Graph::Speed(float speed) {
    LastState().Set("speed", speed);
    return *this;
}

Graph& Graph::SpeedBy(std::string_view parameter) {
    LastState().Set("speedParameter", std::string(parameter));
    // The factor starts at 1, which leaves the speed as it is until the parameter changes. This
    // replaces any earlier declaration of the same name.
    return Float(parameter, 1);
}

Graph& Graph::Behaviour(std::string_view type, const Json& fields) {
    AddToList(LastState(), "behaviours", Json{{"type", type}}.Merge(fields));
    return *this;
}

Graph& Graph::Blend(std::string_view x, std::string_view y, const std::vector<std::pair<engine::Vec2, Clip>>& points) {
    Json& state = LastState().Merge({{"blendX", x}, {"blendY", y}});
    for (const auto& [at, clip] : points) {
        // The number is how many points the state has so far, so the clips of a state "Walk" are
        // named "Walk 0", "Walk 1" and so on.
        const std::string clipName = fmt::format("{} {}", state.At("name").AsString(), state["blend"].size());
        AddToList(state, "blend", {{"clip", KeepClip(clipName, clip)}, {"at", at}});
    }
    // An empty `y` means a blend along x alone, with no second parameter to declare. Neither
    // declaration overrides a start value that was set before.
    if (!y.empty()) Declare(ParameterOf(y, Kind::Float), false);
    return Declare(ParameterOf(x, Kind::Float), false);
}

// Has an exit time and no conditions, the reverse of `When`. `next` is stored as a name without a
// check, so that state may be added later.
Graph& Graph::Then(std::string_view next) { return Transition(LastState().At("name").AsString(), next, {}, 1); }

Graph& Graph::When(const Condition& condition) {
    // The empty source ties the transition to no particular state.
    return Transition("", LastState().At("name").AsString(), {condition});
}

Graph& Graph::While(std::string_view flag) {
    const std::string state = LastState().At("name").AsString();
    // The way back leads to the layer's first state. If a layer has "Idle" and then "Run",
    // `While("running")` on "Run" enters it when the flag is set and goes to "Idle" when it is
    // clear.
    return When(Is(flag)).Transition(state, layers.back().states.front().At("name").AsString(), {Is(flag, false)});
}

Graph& Graph::Transition(std::string_view from, std::string_view to, const std::vector<Condition>& conditions,
                         std::optional<float> exitTime) {
    // Takes the fade in force at this moment, so a later `Fade` does not alter transitions already
    // made.
    Json transition = {{"from", from}, {"to", to}, {"fade", fade}};
    if (exitTime) transition.Set("exitTime", *exitTime);
    for (const Condition& condition : conditions) {
        AddToList(transition, "conditions", condition.test);
        // Adds the parameter if it is new, but keeps a start value that `Int` or its like gave it
        // earlier.
        Declare(condition.parameter, false);
    }
    layers.back().transitions.push_back(std::move(transition));
    return *this;
}

Graph& Graph::Fade(float seconds) {
    fade = seconds;
    return *this;
}

Graph& Graph::Layer(std::string_view layer, float weight) {
    layers.push_back({Json{{"name", layer}, {"weight", weight}}});
    return *this;
}

Graph& Graph::Bool(std::string_view parameter, bool value) {
    // Explicit declarations replace, so a start value also takes effect when a condition has
    // already declared the parameter.
    return Declare(ParameterOf(parameter, Kind::Bool, value), true);
}

Graph& Graph::Int(std::string_view parameter, int value) {
    return Declare(ParameterOf(parameter, Kind::Int, float(value)), true);
}

Graph& Graph::Float(std::string_view parameter, float value) {
    return Declare(ParameterOf(parameter, Kind::Float, value), true);
}

Graph& Graph::Trigger(std::string_view parameter) { return Declare(ParameterOf(parameter, Kind::Trigger), true); }

std::string Graph::AddTo(Bundle& bundle) const {
    // The clips are stored under bare paths, while the states hold the same paths with "@" in
    // front.
    for (const auto& [path, clip] : clips) clip.AddTo(bundle, path);
    std::vector<Json> list;
    for (const LayerDraft& layer : layers) {
        list.push_back(Json{{"states", layer.states}, {"transitions", layer.transitions}}.Merge(layer.fields));
    }
    bundle.AddData(name, "AnimatorGraph", {{"parameters", parameters}, {"layers", list}});
    return "@" + name;
}

Node& Graph::AttachTo(Bundle& bundle, Node& node, const Json& fields) const {
    return node.Set("Animator", Json{{"graph", AddTo(bundle)}}.Merge(fields));
}

std::string Graph::AddOverridesTo(Bundle& bundle, std::string set,
                                  const std::vector<std::pair<std::string, Clip>>& byState) const {
    Json replacements = Json::Object();
    // The key is the state's name, but the asset is stored under the set's name too, so two sets
    // can replace the same state without a clash: "Winter/Run" and "Summer/Run".
    for (const auto& [state, clip] : byState) replacements.Set(state, clip.AddTo(bundle, set + "/" + state));
    bundle.AddData(set, "AnimatorOverrideSet", {{"graph", AddTo(bundle)}, {"clips", replacements}});
    return "@" + set;
}

Json& Graph::LastState() {
    // Also throws right after `Layer`, since the new layer starts without states.
    if (layers.back().states.empty()) throw std::logic_error("graph " + name + " has no state yet");
    return layers.back().states.back();
}

std::string Graph::KeepClip(std::string_view clipName, Clip clip) {
    // The layer count keeps equal state names in different layers apart. In a graph "Hero" with
    // one layer, the clip of "Run" is "Hero/layer1/Run".
    return "@" + clips.emplace_back(fmt::format("{}/layer{}/{}", name, layers.size(), clipName), std::move(clip)).first;
}

Graph& Graph::Declare(const Json& parameter, bool replaces) {
    // Parameters are matched by name alone, so without `replaces` the first declaration keeps its
    // kind as well as its value.
    const auto known =
        std::ranges::find_if(parameters, [&](const Json& other) { return other["name"] == parameter["name"]; });
    if (known == parameters.end()) {
        parameters.push_back(parameter);
    } else if (replaces) {
        *known = parameter;
    }
    return *this;
}

}  // namespace content
