/*
 * Advances each layer of an animator graph through its states and gathers the cues and behaviour
 * calls that arise on the way. Go sets a layer's next visit, Step splits the elapsed time at
 * transitions and ends of fades, and Pose turns the visits into weighted clips. Time inside a
 * state is counted in passes, where 1 is the whole clip, so exit times do not depend on clip
 * length. All layers share one list of parameter values.
 */
#include "platform/animation/StateMachine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

using Parameter = AnimatorGraph::Parameter;

/// Ends a step through a ring of very short states.
constexpr int kMostMovesInOneStep = 32;
/// In passes. It keeps rounding from losing a cue at the very start of a visit or at its exit time.
constexpr double kSlack = 1e-9;

/// The animator's own copy of the behaviour that the graph read; null, after logging why, if the entry names none.
Owned<StateBehaviour> MakeBehaviour(const AnimatorGraph::BehaviourEntry& entry, const AnimatorGraph& graph) {
    if (!entry.prototype) {
        Log::Error("Animator graph {}: \"{}\" is no state behaviour", Strings::Excerpt(graph.name()),
                   Strings::Excerpt(entry.fields["type"].StringOr("")));
        return nullptr;
    }
    const StateBehaviour& prototype = **entry.prototype;
    const TypeInfo& type = *prototype.typeInfo();
    Owned<StateBehaviour> made(static_cast<StateBehaviour*>(type.Create()));
    type.Copy(dynamic_cast<void*>(made.Get()), dynamic_cast<const void*>(&prototype),
              [](Object& object) -> Object& { return object; });
    return made;
}

/// How much a blend's point counts at a place: 1 at the point, falling to 0 towards each of the others.
float InfluenceOf(Vec2 point, Vec2 place, const std::vector<AnimatorGraph::BlendPoint>& all) {
    // With points at 0 and 1 on one axis and the place at 0.25, the first gets 1 - 0.25 = 0.75 and
    // the second 1 - 0.75 = 0.25. A point at the same spot is skipped, which also avoids a
    // division by zero.
    float influence = 1;
    for (const AnimatorGraph::BlendPoint& other : all) {
        const Vec2 way = other.at - point;
        if (way != Vec2::Zero) influence = std::min(influence, 1 - Dot(place - point, way) / way.SqrLength());
    }
    return std::max(influence, 0.f);
}

}  // namespace

StateMachine::StateMachine(Ref<AnimatorGraph> graph) : graph(graph) {
    // Reset fills the layers that LayerCount counts, so it has to come first.
    Reset();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (int state = 0; state < std::ssize(graph->layers[layer].states); ++state) {
            for (const AnimatorGraph::BehaviourEntry& entry : StateOf({layer, state}).behaviours) {
                if (auto made = MakeBehaviour(entry, *graph)) behaviours.push_back({{layer, state}, std::move(made)});
            }
        }
    }
}

// Starts each layer afresh in state 0 and drops notices that were not yet taken. No exit is told
// for the states left behind, and the behaviour instances stay, with whatever they hold.
void StateMachine::Reset() {
    if (!graph) return;
    values = graph->parameters;
    notices.clear();
    layers.clear();
    for (const AnimatorGraph::Layer& layer : graph->layers) {
        // LayerCount is still the number of layers added before this one, which is this layer's
        // own index.
        layers.push_back({.current = {{LayerCount(), 0}}, .weight = layer.weight});
    }
}

std::optional<StateMachine::StateId> StateMachine::Find(std::string_view state, int wantedLayer) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (wantedLayer >= 0 && layer != wantedLayer) continue;
        if (state.empty()) return layers[layer].latest().id;
        if (const auto found = graph->layers.at(layer).FindState(state)) return StateId{layer, *found};
    }
    return std::nullopt;
}

// Without a time, asking for the state that the layer is in or fading to changes nothing; with
// one, it is visited anew. A fade already under way is cut short, so its target becomes the state
// to fade from.
void StateMachine::Go(StateId id, float fadeSeconds, std::optional<float> normalizedTime) {
    Layer& layer = layers.at(id.layer);
    if (!normalizedTime && layer.latest().id == id) return;
    // A state asked for since the last update never began, so it gives way without a trace.
    if (layer.next && layer.next->hasBegun) EndFade(layer);
    layer.next = Visit{id, normalizedTime && std::isfinite(*normalizedTime) ? *normalizedTime : 0};
    layer.fadeLength = layer.fadeLeft = fadeSeconds;
    // Written this way round, the test also catches NaN. The new visit becomes current at once, so
    // a visit left in `next` has a positive fade length, which Pose divides by.
    if (!(fadeSeconds > 0)) EndFade(layer);
}

void StateMachine::Step(double seconds) {
    // Every layer gets to see a trigger before it is cleared.
    std::vector<std::string> usedTriggers;
    for (Layer& layer : layers) StepLayer(layer, seconds, usedTriggers);
    for (const std::string& trigger : usedTriggers) Set(trigger, 0);
}

void StateMachine::StepLayer(Layer& layer, double seconds, std::vector<std::string>& usedTriggers) {
    // A step takes one conditional transition at most, so that each state that a parameter leads to is seen.
    bool allowsConditions = true;
    Run(layer, 0);
    // With 0.5 s to go and 0.2 s of fade left, the first round runs 0.2 and ends the fade, and the
    // second runs the other 0.3. A transition due sooner cuts the round shorter still.
    for (int move = 0; move < kMostMovesInOneStep; ++move) {
        const bool fadeEnds = layer.next && layer.fadeLeft <= seconds;
        const double span = fadeEnds ? layer.fadeLeft : seconds;
        const std::optional<Departure> departure = NextDeparture(layer, span, allowsConditions);
        const double run = departure ? departure->wait : span;
        Run(layer, run);
        seconds -= run;
        if (departure) {
            const Transition& transition = *departure->transition;
            for (const AnimatorGraph::Condition& condition : transition.conditions) {
                allowsConditions = false;
                if (IsTrigger(condition)) usedTriggers.push_back(condition.parameter);
            }
            Go(Find(transition.to, layer.current.id.layer).value(), transition.fade, 0);
        } else if (fadeEnds) {
            EndFade(layer);
        } else {
            break;
        }
    }
    Tell(layer.current, &StateBehaviour::OnStateUpdate);
    if (layer.next) Tell(*layer.next, &StateBehaviour::OnStateUpdate);
}

std::optional<StateMachine::Departure> StateMachine::NextDeparture(const Layer& layer, double within,
                                                                   bool allowsConditions) const {
    std::optional<Departure> earliest;
    for (const Transition& transition : graph->layers.at(layer.current.id.layer).transitions) {
        if (!(allowsConditions || transition.conditions.empty()) || !IsOpen(layer, transition)) continue;
        const double wait = SecondsToExit(layer.latest(), transition);
        // The first candidate has to fit within the span; a later one has to be strictly sooner.
        // Of two with equal waits, the one listed first in the graph wins.
        if (earliest ? wait < earliest->wait : wait <= within) earliest = {&transition, wait};
    }
    return earliest;
}

bool StateMachine::IsOpen(const Layer& layer, const Transition& transition) const {
    const std::string& here = StateOf(layer.latest().id).name;
    const auto isTrigger = [this](const auto& condition) { return IsTrigger(condition); };
    const auto holds = [this](const auto& condition) { return condition.HoldsFor(Get(condition.parameter)); };
    // A transition from any state may break into a fade, but leads back to the present state only
    // if a trigger asks for it. One from a named state waits until no fade is running.
    const bool leadsFromHere = transition.from.empty()
                                   ? transition.to != here || std::ranges::any_of(transition.conditions, isTrigger)
                                   : transition.from == here && !layer.next;
    return leadsFromHere && std::ranges::all_of(transition.conditions, holds);
}

double StateMachine::SecondsToExit(const Visit& visit, const Transition& transition) const {
    if (!transition.exitTime) return 0;
    double exit = *transition.exitTime;
    const Ref<AnimationClip> clip = ClipOf(visit);
    // In a looping clip, an exit time up to 1 comes round in each pass: at 2.3 passes an exit of
    // 0.9 moves to 0.9 + ceil(1.4) = 2.9, so 0.6 passes remain.
    if (clip && clip->loop && exit <= 1 && visit.passes > exit) exit += std::ceil(visit.passes - exit);
    // At speed 0 the division gives infinity, which fits in no finite span, so the exit is not
    // taken.
    return visit.passes >= exit ? 0 : (exit - visit.passes) / PassesPerSecond(visit);
}

bool StateMachine::IsTrigger(const AnimatorGraph::Condition& condition) const {
    const auto found = std::ranges::find(values, condition.parameter, &Parameter::name);
    return found != values.end() && found->kind == Parameter::Kind::Trigger;
}

void StateMachine::Run(Layer& layer, double seconds) {
    Run(layer.current, seconds);
    if (!layer.next) return;
    Run(*layer.next, seconds);
    layer.fadeLeft -= seconds;
}

void StateMachine::Run(Visit& visit, double seconds) {
    const bool begins = !std::exchange(visit.hasBegun, true);
    if (begins) Tell(visit, &StateBehaviour::OnStateEnter);
    // Each range starts exactly where the one before it ended, at passes + kSlack, so that a cue
    // on the border is sent once. A first range starts slightly early to take in a cue at its own
    // start.
    const double from = visit.passes + (begins ? -kSlack : kSlack);
    visit.passes += seconds * PassesPerSecond(visit);

    // A clip that plays backwards is an undoing, so it stays silent.
    const Ref<AnimationClip> clip = ClipOf(visit);
    if (!clip || StateOf(visit.id).speed < 0) return;
    clip->ForEachCue(from, visit.passes + kSlack, clip->loop, [&](const auto& cue) { notices.emplace_back(cue); });
}

void StateMachine::EndFade(Layer& layer) {
    Tell(layer.current, &StateBehaviour::OnStateExit);
    layer.current = *std::exchange(layer.next, std::nullopt);
}

void StateMachine::Tell(const Visit& visit, Hook hook) {
    // A visit that has not begun gets no calls, so no exit is told without an enter.
    if (!visit.hasBegun) return;
    for (const auto& [id, behaviour] : behaviours) {
        if (id == visit.id) notices.emplace_back(BehaviourCall{behaviour, hook, InfoOf(visit)});
    }
}

void StateMachine::Pose(SceneObject& root, PoseMixer& mixer) const {
    for (const Layer& layer : layers) {
        const float fadingOut = layer.next ? float(layer.fadeLeft / layer.fadeLength) : 1;
        PoseVisit(layer.current, fadingOut, root, mixer);
        if (layer.next) PoseVisit(*layer.next, 1 - fadingOut, root, mixer);
        mixer.EndLayer(layer.weight);
    }
}

void StateMachine::PoseVisit(const Visit& visit, float weight, SceneObject& root, PoseMixer& mixer) const {
    const AnimatorGraph::State& state = StateOf(visit.id);
    // Passes count up whatever the direction, so a backward state is mirrored here: 0.25 passes
    // in, it shows 0.75.
    const double passes = state.speed < 0 ? 1 - visit.passes : visit.passes;
    const auto add = [&](Ref<AnimationClip> original, float share) {
        const Ref<AnimationClip> clip = Overridden(original);
        if (clip) mixer.Add(root, *clip, clip->TimeAfter(passes * clip->length, clip->loop), weight * share);
    };
    if (state.blend.empty()) return add(state.clip, 1);

    const Vec2 place{float(Get(state.blendX)), float(Get(state.blendY))};
    // Influences need not add up to 1: between points at (0, 0), (1, 0) and (0, 1), the place
    // (0.5, 0.5) gives each 0.5, so each share is 0.5 / 1.5. The total stays above 0, since the
    // point nearest to the place keeps at least 0.5.
    float total = 0;
    for (const auto& point : state.blend) total += InfluenceOf(point.at, place, state.blend);
    for (const auto& point : state.blend) add(point.clip, InfluenceOf(point.at, place, state.blend) / total);
}

StateInfo StateMachine::Current(int layer) const {
    return HasLayer(layer) ? InfoOf(layers[layer].current) : StateInfo();
}

StateInfo StateMachine::Next(int layer) const {
    return HasLayer(layer) && layers[layer].next ? InfoOf(*layers[layer].next) : StateInfo();
}

void StateMachine::SetWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Math::Clamp01(weight);
}

bool StateMachine::Set(std::string_view parameter, double value) {
    const auto found = std::ranges::find(values, parameter, &Parameter::name);
    if (found != values.end()) found->value = value;
    return found != values.end();
}

double StateMachine::Get(std::string_view parameter) const {
    const auto found = std::ranges::find(values, parameter, &Parameter::name);
    return found == values.end() ? 0 : found->value;
}

std::vector<Ref<AnimationClip>> StateMachine::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    const auto add = [&](Ref<AnimationClip> clip) {
        if (clip && std::ranges::count(clips, clip) == 0) clips.push_back(clip);
    };
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (const AnimatorGraph::State& state : graph->layers.at(layer).states) {
            add(Overridden(state.clip));
            for (const auto& point : state.blend) add(Overridden(point.clip));
        }
    }
    return clips;
}

std::vector<Ref<StateBehaviour>> StateMachine::Behaviours() const {
    std::vector<Ref<StateBehaviour>> all;
    for (const AttachedBehaviour& attached : behaviours) all.push_back(attached.behaviour);
    return all;
}

Ref<AnimationClip> StateMachine::Overridden(Ref<AnimationClip> clip) const {
    if (!clip || !overrides) return clip;
    const auto found = overrides->clips.find(clip->name());
    // Overrides are keyed by the name of the graph's clip; an entry without a clip leaves the
    // original in place.
    return found != overrides->clips.end() && found->second ? found->second : clip;
}

float StateMachine::LengthOf(const Visit& visit) const {
    const Ref<AnimationClip> clip = ClipOf(visit);
    // The 1 stands in for a missing or empty clip, so that PassesPerSecond can divide by it and
    // the state still moves on.
    return clip && clip->length > 0 ? clip->length : 1;
}

double StateMachine::PassesPerSecond(const Visit& visit) const {
    const AnimatorGraph::State& state = StateOf(visit.id);
    const double factor = state.speedParameter.empty() ? 1 : Get(state.speedParameter);
    // The size alone counts here: speed -2 with a parameter of 0.5 over a clip of 4 s gives 0.25
    // passes per second. Direction comes from the state's own speed, in PoseVisit.
    return std::abs(double(state.speed) * factor) / LengthOf(visit);
}

StateInfo StateMachine::InfoOf(const Visit& visit) const {
    const AnimatorGraph::State& state = StateOf(visit.id);
    const Ref<AnimationClip> clip = ClipOf(visit);
    return {state.name, state.tag, visit.id.layer, float(visit.passes), LengthOf(visit), clip && clip->loop, clip};
}

}  // namespace engine
