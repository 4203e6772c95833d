#pragma once

#include <optional>

#include "tools/content/Clip.h"

namespace content {

/// An animator graph in the making. It begins in its first state. `Tag`, `Speed`, `Then` and their like apply to the
/// state added last. Parameters that a transition names are declared by that; one that the game only sets needs `Bool`,
/// `Int`, `Float` or `Trigger`.
///
///     Graph("Duck")
///         .State("Stand", Clip::Pulse(2, 1.03f).Loop())
///         .State("Cheer", Clip::Wiggle()).OnTrigger("cheer").Then("Stand")
///         .State("Wave", Clip::Wiggle().Loop()).While("waving")
///         .AttachTo(bundle, duck);
class Graph {
public:
    /// What a transition asks of a parameter.
    struct Condition {
        Json parameter, test;
    };
    static Condition Fired(std::string_view trigger);
    static Condition Is(std::string_view flag, bool value = true);
    static Condition Equals(std::string_view integer, int value);
    static Condition Differs(std::string_view integer, int value);
    static Condition Above(std::string_view number, float value);
    static Condition Below(std::string_view number, float value);

    explicit Graph(std::string name) : name(std::move(name)), layers(1) {}

    /// The clip gets the state's name, which must be new in its layer.
    Graph& State(std::string state, Clip clip = Clip::Still());
    /// Several states with one clip, for names that a game only needs to find.
    Graph& States(std::initializer_list<std::string_view> states, const Clip& clip = Clip::Still());
    Graph& Tag(std::string_view tag);
    Graph& Speed(float speed);
    /// The state's speed is also multiplied by a float parameter, declared here at 1.
    Graph& SpeedBy(std::string_view parameter);
    Graph& Behaviour(std::string_view type, const Json& fields = {});
    /// Shows a blend of clips, each of which stands at a value of one or two float parameters.
    Graph& Blend(std::string_view x, std::string_view y, const std::vector<std::pair<engine::Vec2, Clip>>& points);

    /// Goes on to another state after one pass.
    Graph& Then(std::string_view next);
    /// Is entered from any state.
    Graph& When(const Condition& condition);
    Graph& OnTrigger(std::string_view trigger) { return When(Fired(trigger)); }
    /// Is entered when the flag is set, and left for the first state when it is cleared.
    Graph& While(std::string_view flag);

    /// An empty `from` means any state.
    Graph& Transition(std::string_view from, std::string_view to, const std::vector<Condition>& conditions,
                      std::optional<float> exitTime = {});
    /// How long the transitions that follow take. At first 0.
    Graph& Fade(float seconds);
    /// The states that follow are on a new layer.
    Graph& Layer(std::string_view layer, float weight = 1);

    Graph& Bool(std::string_view parameter, bool value = false);
    Graph& Int(std::string_view parameter, int value = 0);
    Graph& Float(std::string_view parameter, float value = 0);
    Graph& Trigger(std::string_view parameter);

    /// Adds the graph and its clips, and gives a reference to it.
    std::string AddTo(Bundle& bundle) const;
    /// Also gives the node an "Animator" that runs it, with any other `fields`. Returns the node.
    Node& AttachTo(Bundle& bundle, Node& node, const Json& fields = {}) const;
    /// Adds an override set of this graph, with other clips for some states, and gives a reference to it.
    std::string AddOverridesTo(Bundle& bundle, std::string set,
                               const std::vector<std::pair<std::string, Clip>>& byState) const;

private:
    struct LayerDraft {
        Json fields = Json::Object();
        std::vector<Json> states, transitions;
    };

    Json& LastState();
    std::string KeepClip(std::string_view clipName, Clip clip);
    Graph& Declare(const Json& parameter, bool replaces);

    std::string name;
    std::vector<LayerDraft> layers;
    std::vector<Json> parameters;
    std::vector<std::pair<std::string, Clip>> clips;
    float fade = 0;
};

}  // namespace content
