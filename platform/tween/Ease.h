#pragma once

namespace engine {

/// The standard easing curves. Content stores them by number, so new ones go at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Step,  ///< Holds the start value, and jumps at the very end.
};

/// Tunes the families that have a free parameter.
struct EaseShape {
    float overshoot = 1.70158f;  ///< Back curves. The in-out form takes 1.525 times as much.
    float period = 0;            ///< Elastic curves, as a share of the duration. 0 means 0.3, or 0.45 for in-out.
    float rebound = 1;           ///< Bounce curves: scales the height of the rebounds.
};

/// Maps a progress (0 at the start, 1 at the end) to the eased progress. Arguments outside 0..1 are extrapolated.
///
///     Eased(Ease::OutQuad, 0.5f)                      // 0.75
///     Eased(Ease::OutElastic, k, {.period = 0.4f})    // a slower wobble
float Eased(Ease ease, float progress, EaseShape shape = {});

/// Covers the first half of the way with one curve and the second half with another, such as an out and then an in.
float EasedInHalves(Ease first, Ease second, float progress, EaseShape shape = {});

}  // namespace engine
