/*
 * Presets that all end in `Tweens`, which adds the one component. Each merges the caller's
 * `fields` onto its own settings before passing them on.
 */
#include "tools/content/Tweens.h"

namespace content {

using engine::Ease;

Node& Tweens(Node& node, TweenKind kind, Json value, float seconds, const Json& fields) {
    return node.With("TweenAnimation", Json{{"kind", kind}, {"value", value}, {"duration", seconds}}.Merge(fields));
}

Node& PopsIn(Node& node, const Json& fields) {
    return Tweens(node, TweenKind::Scale, 0, 0.3f, Json{{"from", true}, {"ease", Ease::OutBack}}.Merge(fields));
}

Node& FadesIn(Node& node, const Json& fields) {
    return Tweens(node, TweenKind::Fade, 0, 0.3f, Json{{"from", true}}.Merge(fields));
}

Node& Pulses(Node& node, const Json& fields) {
    // The 0.08 is relative to the node's scale, and Yoyo plays every other loop backwards, so a
    // swell and its return take 1.2 seconds.
    Json endless = {{"relative", true},
                    {"ease", Ease::InOutSine},
                    {"loops", engine::Tween::kForever},
                    {"loopType", engine::LoopType::Yoyo}};
    return Tweens(node, TweenKind::Scale, 0.08f, 0.6f, endless.Merge(fields));
}

}  // namespace content
