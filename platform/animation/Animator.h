#pragma once

#include <memory>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/PoseMixer.h"
#include "platform/animation/StateBehaviour.h"

namespace engine {

class StateMachine;

/// Runs a graph of states on its object, and poses the object with their clips.
///
///     animator->SetTrigger("Jump");
///     animator->Play("Fade Out", 0, 0);
///     co_await Until([animator] { return animator->CurrentState().normalizedTime >= 1; });
///
/// `Play` and `CrossFade` change the state at once; parameters lead to transitions in the next update. The pose, clip
/// events and behaviours always follow in the next update, so a state that another replaces before then is never
/// entered. A name that the graph lacks is logged as a warning.
///
/// Disabling the component freezes it. Deactivating the object resets states and parameters, though they can still
/// be read until the next change, and what is set while the object is inactive is kept.
class Animator final : public AnimationPlayer {
public:
    static constexpr int kAnyLayer = -1;

    static void Describe(Type<Animator>& type);

    /// Without a graph the animator does nothing.
    Ref<AnimatorGraph> graph() const { return overrideSet ? overrideSet->graph : ownGraph; }
    void SetGraph(Ref<AnimatorGraph> graph);
    /// Runs the set's graph with its clips. States and parameters stay if the graph is the same.
    Ref<AnimatorOverrideSet> overrides() const { return overrideSet; }
    void SetOverrides(Ref<AnimatorOverrideSet> overrides);

    /// Without a time, a state that is already playing goes on. An empty name means the current state.
    void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer,
                   std::optional<float> normalizedTime = {});
    bool HasState(std::string_view state, int layer = kAnyLayer) const;
    /// Back to the first states and the default parameters; also finds the animated objects again.
    void Rebind();

    /// During a fade the current state is the one that fades out, and the next state the one that fades in.
    StateInfo CurrentState(int layer = 0) const;
    StateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    int LayerCount() const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }
    bool GetBool(std::string_view name) const { return GetParameter(name) != 0; }
    int GetInteger(std::string_view name) const { return Math::ToInt(GetParameter(name)); }
    float GetFloat(std::string_view name) const { return float(GetParameter(name)); }
    /// With their present values.
    std::vector<AnimatorGraph::Parameter> Parameters() const;

    /// Every clip of the graph, after overrides.
    std::vector<Ref<AnimationClip>> Clips() const;

    /// This animator's own instances, of all states.
    template <class T>
    std::vector<Ref<T>> Behaviours() const {
        std::vector<Ref<T>> found;
        for (const Ref<StateBehaviour>& behaviour : AllBehaviours()) {
            if (const Ref<T> match = behaviour.As<T>()) found.push_back(match);
        }
        return found;
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    /// The machine for the present graph, made on first use.
    StateMachine& Machine() const;
    /// The same, after the reset that a deactivation left to be done.
    StateMachine& FreshMachine();
    void SetParameter(std::string_view name, double value);
    double GetParameter(std::string_view name) const;
    std::vector<Ref<StateBehaviour>> AllBehaviours() const;

    Ref<AnimatorGraph> ownGraph;
    Ref<AnimatorOverrideSet> overrideSet;
    mutable std::shared_ptr<StateMachine>
        machine;  ///< Shared with a running update, in which game code may replace it.
    PoseMixer mixer;
    bool awaitsReset = false;
};

}  // namespace engine
