#pragma once

#include "platform/tween/TweenAnimation.h"
#include "tools/content/Node.h"

// Each gives the node a "TweenAnimation" and returns the node. `fields` sets anything else, as in
//
//     PopsIn(menu, {{"autoPlay", false}, {"unscaled", true}});
namespace content {

using TweenKind = engine::TweenAnimation::Kind;

Node& Tweens(Node& node, TweenKind kind, Json value, float seconds, const Json& fields = {});
/// From a scale of 0 to its own.
Node& PopsIn(Node& node, const Json& fields = {});
/// From an alpha of 0 to that of its canvas group or graphic.
Node& FadesIn(Node& node, const Json& fields = {});
/// Swells a little and settles, without end.
Node& Pulses(Node& node, const Json& fields = {});

}  // namespace content
