#pragma once

#include <string>
#include <vector>

#include "tools/content/Bundle.h"

namespace content {

/// A flow graph in the making: slots, then nodes in order. Each node goes on to the next one added unless it says
/// otherwise, and the last one ends the graph.
///
///     Flow("Boot")
///         .Slot("bundle", "text", "vlmo_title")
///         .Action("load", "Com.Quillstep.ARSelfieApp.LoadAssetBundle", {{"assetBundleName", Flow::Bound("bundle")}})
///         .Wait("ready", "GraphEventReceived", {{"event", "Ready"}})
///         .AddTo(bundle);
class Flow {
public:
    explicit Flow(std::string name) : name(std::move(name)) {}

    /// A parameter that reads and writes a slot of the blackboard.
    static Json Bound(std::string_view slot) { return {{"slot", slot}}; }

    /// `kind` is "bool", "int", "float", "text", "texts", "object", "objects" or "vector3".
    Flow& Slot(std::string_view slot, std::string_view kind, Json value = {});
    Flow& Action(std::string id, std::string_view task, const Json& fields = {});
    /// Goes on when the condition holds, and to `otherwise` when it does not.
    Flow& Branch(std::string id, std::string_view task, const Json& fields, std::string otherwise);
    Flow& Wait(std::string id, std::string_view task, const Json& fields = {});
    /// Runs another graph of the same bundle, on this graph's blackboard.
    Flow& SubGraph(std::string id, std::string_view graph);
    /// Where the node added last goes when its action fails.
    Flow& OnFailure(std::string id);
    /// Where the node added last goes next, in place of the node added after it; "" ends the graph there.
    Flow& Then(std::string id);
    /// Turns round the answer of the condition added last.
    Flow& Inverted();

    Json ToJson() const;
    /// Adds the graph as a data asset, and gives a reference to it.
    std::string AddTo(Bundle& bundle) const;

private:
    Flow& AddNode(Json node);

    std::string name;
    Json slots = Json::Object();
    std::vector<Json> nodes;
};

}  // namespace content
