/*
 * Connects a component to a state machine that is built on demand for the present graph. Setters
 * change the machine at once; an update then steps it, poses the object through the mixer, and
 * last delivers the cues and behaviour calls that the step gathered. A deactivation only marks the
 * machine for a reset, which the next change, update or enabling carries out. Readers go through
 * `Machine`, which leaves that mark alone, and writers through `FreshMachine`, which acts on it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/StateMachine.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace engine {
namespace {

void Deliver(const StateMachine::Notice& notice, Animator& animator) {
    if (const auto* cue = std::get_if<AnimationClip::Cue>(&notice)) {
        animator.object().Send(cue->method, cue->argument);
        return;
    }
    const auto& call = std::get<StateMachine::BehaviourCall>(notice);
    Guard(&animator, [&] { std::invoke(call.hook, *call.behaviour, animator, call.state); });
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Base<AnimationPlayer>()
        .Property("graph", &Animator::graph, &Animator::SetGraph)
        .Property("overrides", &Animator::overrides, &Animator::SetOverrides)
        .Method("Play", [](Animator& self, std::string_view state) { self.Play(state); })
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Rebind", &Animator::Rebind);
}

void Animator::SetGraph(Ref<AnimatorGraph> graph) {
    ownGraph = graph;
    // `graph()` prefers the set's graph, so a set left here would hide the new one.
    overrideSet = nullptr;
}

void Animator::SetOverrides(Ref<AnimatorOverrideSet> overrides) {
    // Must come before the set is replaced, since `graph()` still reads the old one. Passing null
    // after a set for graph G therefore leaves G running, with its own clips.
    ownGraph = graph();
    overrideSet = overrides;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, std::optional<float> normalizedTime) {
    StateMachine& states = FreshMachine();
    if (const auto found = states.Find(state, layer)) {
        states.Go(*found, seconds, normalizedTime);
    } else {
        Log::Warning("{} has no state \"{}\"", Path(), Strings::Excerpt(state));
    }
}

bool Animator::HasState(std::string_view state, int layer) const { return Machine().Find(state, layer).has_value(); }

void Animator::Rebind() {
    Machine().Reset();
    mixer.Rebind();
}

StateInfo Animator::CurrentState(int layer) const { return Machine().Current(layer); }

StateInfo Animator::NextState(int layer) const { return Machine().Next(layer); }

bool Animator::IsInTransition(int layer) const { return NextState(layer).length > 0; }

int Animator::LayerCount() const { return Machine().LayerCount(); }

float Animator::LayerWeight(int layer) const { return Machine().WeightOf(layer); }

void Animator::SetLayerWeight(int layer, float weight) { FreshMachine().SetWeight(layer, weight); }

std::vector<AnimatorGraph::Parameter> Animator::Parameters() const { return Machine().parameters(); }

std::vector<Ref<AnimationClip>> Animator::Clips() const { return Machine().Clips(); }

void Animator::OnEnable() {
    AnimationPlayer::OnEnable();
    // Does nothing if a change made while inactive already did the reset, so that what was set
    // then survives.
    if (awaitsReset) FreshMachine();
}

// When only the component is disabled, its object is still active, so no reset is due and the
// states stay frozen.
void Animator::OnDisable() { awaitsReset = !object().IsActive(); }

void Animator::Advance(float seconds) {
    FreshMachine().Step(seconds);
    // Holds the machine until the notices are delivered: a hook that sets another graph makes
    // `Machine` replace the member, which would otherwise free the machine in use.
    const std::shared_ptr<StateMachine> running = machine;
    running->Pose(object(), mixer);
    mixer.Apply();
    for (const StateMachine::Notice& notice : running->TakeNotices()) {
        // Asked again for each notice, because the one before may have destroyed this animator.
        if (IsPresent()) Deliver(notice, *this);
    }
}

StateMachine& Animator::Machine() const {
    // A change of graph takes effect here, at the next use, and starts with a new machine. If the
    // graph is the same, the machine stays and just gets the present overrides.
    if (!machine || !machine->Runs(graph())) machine = std::make_shared<StateMachine>(graph());
    machine->SetOverrides(overrideSet);
    return *machine;
}

StateMachine& Animator::FreshMachine() {
    // The mark is cleared as it is read, so the reset happens once and values set after it are
    // kept.
    if (std::exchange(awaitsReset, false)) Machine().Reset();
    return Machine();
}

void Animator::SetParameter(std::string_view name, double value) {
    if (!FreshMachine().Set(name, value)) Log::Warning("{} has no parameter \"{}\"", Path(), Strings::Excerpt(name));
}

double Animator::GetParameter(std::string_view name) const { return Machine().Get(name); }

std::vector<Ref<StateBehaviour>> Animator::AllBehaviours() const { return Machine().Behaviours(); }

}  // namespace engine
