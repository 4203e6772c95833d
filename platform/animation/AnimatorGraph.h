#pragma once

#include <map>
#include <memory>

#include "platform/animation/AnimationClip.h"

namespace engine {

class StateBehaviour;

/// The states and transitions that an `Animator` runs. Many animators share one. Content stores the enums by number.
class AnimatorGraph final : public DataAsset {
public:
    struct Parameter {
        enum class Kind { Float, Int, Bool, Trigger };
        static void Describe(Type<Parameter>& type);

        std::string name;
        Kind kind = Kind::Float;
        double value = 0;  ///< A flag or trigger that is set is 1.
    };

    struct Condition {
        enum class Test { IsSet, IsClear, Greater, Less, Equal, NotEqual };
        static void Describe(Type<Condition>& type);

        bool HoldsFor(double actual) const;

        std::string parameter;
        Test test = Test::IsSet;
        double value = 0;
    };

    /// Taken when its conditions all hold and its exit time, if it has one, is reached. The first listed wins.
    struct Transition {
        static void Describe(Type<Transition>& type);

        /// Empty for any state. Only those interrupt a fade, and re-enter their own state only by a trigger.
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< Normalised. In a looping state, one of 1 or less comes round each pass.
        float fade = 0;                 ///< In seconds.
    };

    /// One clip of a blend, and the values of the blend's parameters at which it alone is shown.
    struct BlendPoint {
        static void Describe(Type<BlendPoint>& type);

        Ref<AnimationClip> clip;
        Vec2 at;
    };

    /// A `StateBehaviour` as the file gives it: its "type" and fields. They are read, and their references found, as
    /// the graph loads, into a first instance of which every animator gets a copy of its own.
    struct BehaviourEntry {
        Json fields;
        std::shared_ptr<const Owned<StateBehaviour>> prototype;  ///< Null if "type" names no state behaviour.
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::string tag;
        Ref<AnimationClip> clip;  ///< May be absent: the state lasts a second. It gives a blend its length and events.
        float speed = 1;
        std::string speedParameter;  ///< A float parameter that multiplies `speed`; empty for none.
        std::string blendX, blendY;  ///< Names of parameters.
        std::vector<BlendPoint> blend;
        std::vector<BehaviourEntry> behaviours;
    };

    struct Layer {
        static void Describe(Type<Layer>& type);

        std::optional<int> FindState(std::string_view stateName) const;

        std::string name;
        float weight = 1;
        std::vector<State> states;  ///< The layer begins in the first.
        std::vector<Transition> transitions;
    };

    static void Describe(Type<AnimatorGraph>& type);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;  ///< Later ones are laid over earlier ones.

private:
    /// Reports and drops the transitions that name what the graph lacks.
    void OnLoad() override;
    std::optional<std::string> UnknownNameIn(const Layer& layer, const Transition& transition) const;
};

template <>
struct Codec<AnimatorGraph::BehaviourEntry> {
    static void Read(AnimatorGraph::BehaviourEntry& entry, const Json& json, Reader& reader);
    static Json Write(const AnimatorGraph::BehaviourEntry& entry) { return entry.fields; }
    static void Copy(AnimatorGraph::BehaviourEntry& to, const AnimatorGraph::BehaviourEntry& from, Remap) { to = from; }
};

/// A graph with some of its clips replaced: the same moves for another character or mood.
class AnimatorOverrideSet final : public DataAsset {
public:
    static void Describe(Type<AnimatorOverrideSet>& type);

    Ref<AnimatorGraph> graph;
    std::map<std::string, Ref<AnimationClip>> clips;  ///< By the name of the clip that each replaces.
};

}  // namespace engine
