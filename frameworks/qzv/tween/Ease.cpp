/*
 * Holds the two out-in easings that need a number of their own, a period and an overshoot, which
 * the templates in the header don't take.
 */
#include "frameworks/qzv/tween/Ease.h"

#include "platform/core/math/Math.h"

namespace QZV::Ease {

float ElasticOutIn(float t, float b, float c, float d) {
    const float halves = t / (d * 0.5f);
    if (t == 0) return b;
    // Needed for an exact end: the sine is about 0.94 there, so the formula would reach only 0.97
    // of the change.
    if (halves == 2) return b + c;
    const float period = 0.45f * d;
    const float angle = (halves * d - period / 4) * (2 * engine::Math::kPi) / period;
    // The swing shrinks from full size to 2^-10 at the middle, then grows back.
    const float decay = halves < 1 ? -10 * halves : 10 * (halves - 2);
    return b + c * 0.5f + c * 0.5f * std::exp2(decay) * std::sin(angle);
}

float BackOutIn(float t, float b, float c, float d) {
    return b + c * engine::EasedInHalves(Curve::OutBack, Curve::InBack, t / d, {.overshoot = 2.5949094f});
}

}  // namespace QZV::Ease
