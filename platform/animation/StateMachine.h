/*
 * Declares the stepping of an animator through a graph: a layer is in one visit, or in two while a
 * fade runs. Step moves them on and queues notices, Pose hands their clips to a mixer without
 * changing anything here, and TakeNotices gives the queue away. The graph itself is not written
 * to, since parameter values, layer weights and behaviour instances are held here.
 */
#pragma once

#include <variant>

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/PoseMixer.h"
#include "platform/animation/StateBehaviour.h"

namespace engine {

/// One animator's run through a graph. It calls no game code: what game code must hear, it collects as notices.
/// Private to this folder.
class StateMachine {
public:
    using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);
    // Holds all that a later call of the hook needs, so it does not depend on where the layer is
    // by then.
    struct BehaviourCall {
        Ref<StateBehaviour> behaviour;
        Hook hook;
        StateInfo state;
    };
    using Notice = std::variant<AnimationClip::Cue, BehaviourCall>;

    // Indices into the graph's layers and into the states of that layer.
    struct StateId {
        int layer = 0;
        int state = 0;

        bool operator==(const StateId&) const = default;
    };

    /// Without a graph it has no layers and no parameters.
    explicit StateMachine(Ref<AnimatorGraph> graph);

    // A null graph matches a machine that has no layers.
    bool Runs(Ref<AnimatorGraph> other) const { return other ? other == graph : layers.empty(); }
    void SetOverrides(Ref<AnimatorOverrideSet> set) { overrides = set; }
    void Reset();

    /// A negative layer means any.
    std::optional<StateId> Find(std::string_view state, int layer) const;
    // The state's enter call is queued by the next Step, not here.
    void Go(StateId id, float fadeSeconds, std::optional<float> normalizedTime);
    void Step(double seconds);
    void Pose(SceneObject& root, PoseMixer& mixer) const;
    std::vector<Notice> TakeNotices() { return std::exchange(notices, {}); }

    StateInfo Current(int layer) const;
    StateInfo Next(int layer) const;
    int LayerCount() const { return int(layers.size()); }
    float WeightOf(int layer) const { return HasLayer(layer) ? layers[layer].weight : 0; }
    void SetWeight(int layer, float weight);

    const std::vector<AnimatorGraph::Parameter>& parameters() const { return values; }
    bool Set(std::string_view parameter, double value);
    double Get(std::string_view parameter) const;

    std::vector<Ref<AnimationClip>> Clips() const;
    std::vector<Ref<StateBehaviour>> Behaviours() const;

private:
    using Transition = AnimatorGraph::Transition;

    /// One stay in a state.
    struct Visit {
        StateId id;
        // Whole and part passes since the state's time 0; it counts up for backward states too.
        double passes = 0;
        bool hasBegun = false;
    };

    struct Layer {
        const Visit& latest() const { return next ? *next : current; }

        Visit current;
        // Set while a fade runs; it becomes `current` when the fade ends.
        std::optional<Visit> next;
        // In seconds, as is the time left; it keeps the value it had when the fade began, so that
        // their ratio gives the weights.
        double fadeLength = 0;
        double fadeLeft = 0;
        float weight = 1;
    };

    /// A transition that will be taken after so many seconds.
    struct Departure {
        // Points into the graph's own list, so it is used up within the round that found it.
        const Transition* transition;
        double wait;
    };

    struct AttachedBehaviour {
        StateId id;
        Owned<StateBehaviour> behaviour;
    };

    void StepLayer(Layer& layer, double seconds, std::vector<std::string>& usedTriggers);
    std::optional<Departure> NextDeparture(const Layer& layer, double within, bool allowsConditions) const;
    bool IsOpen(const Layer& layer, const Transition& transition) const;
    double SecondsToExit(const Visit& visit, const Transition& transition) const;
    bool IsTrigger(const AnimatorGraph::Condition& condition) const;
    void Run(Layer& layer, double seconds);
    void Run(Visit& visit, double seconds);
    void EndFade(Layer& layer);
    void Tell(const Visit& visit, Hook hook);
    void PoseVisit(const Visit& visit, float weight, SceneObject& root, PoseMixer& mixer) const;

    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    const AnimatorGraph::State& StateOf(StateId id) const { return graph->layers.at(id.layer).states.at(id.state); }
    Ref<AnimationClip> Overridden(Ref<AnimationClip> clip) const;
    Ref<AnimationClip> ClipOf(const Visit& visit) const { return Overridden(StateOf(visit.id).clip); }
    float LengthOf(const Visit& visit) const;
    double PassesPerSecond(const Visit& visit) const;
    StateInfo InfoOf(const Visit& visit) const;

    Ref<AnimatorGraph> graph;
    Ref<AnimatorOverrideSet> overrides;
    std::vector<AnimatorGraph::Parameter> values;
    std::vector<Layer> layers;
    std::vector<AttachedBehaviour> behaviours;
    std::vector<Notice> notices;
};

}  // namespace engine
