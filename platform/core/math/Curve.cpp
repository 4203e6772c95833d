/*
 * Evaluates keyed curves and colour gradients over time, and converts both to and from JSON.
 * Evaluation binary-searches for the first key later than the given time and blends it with the
 * key before; a curve first folds the time into its keyed span if it loops. The search needs keys
 * in order of time, which reading from JSON checks, so code that fills the key lists directly must
 * keep that order itself.
 */
#include "platform/core/math/Curve.h"

#include <algorithm>

#include "platform/core/Codec.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// Needs a.time <= time < b.time, so that the length is above 0. With keys (0, 0) and (2, 4) and
// flat slopes, time 0.5 gives t = 0.25 and the value 0.625, where a straight line would give 1.
float Between(const Curve::Key& a, const Curve::Key& b, float time) {
    // Tested before the arithmetic, since an infinite slope times a zero factor would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float length = b.time - a.time;
    const float t = (time - a.time) / length;
    const float rest = 1 - t;
    // The first term eases between the values; the second bends the ends to the slopes and is 0 at
    // both keys. It is scaled by the length because slopes are per unit of time while t runs from
    // 0 to 1.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           length * t * rest * (a.outTangent * rest - b.inTangent * t);
}

template <class Key>
void RequireOrder(const std::vector<Key>& keys) {
    // Equal times pass: two keys at one time make a jump, and evaluation at that time takes the
    // later one.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw FormatError("the keys are not in order of time");
}

std::vector<Curve::Key> ReadKeys(const Json& json) {
    std::vector<Curve::Key> keys;
    ReadItems(json, [&](const Json& key) {
        keys.push_back({key.At(0).AsFloat(), key.At(1).AsFloat()});
        // The slopes stay 0 until the loop below, as they depend on neighbours that may not have
        // been read yet.
        if (key.size() == 2) return;
        keys.back().inTangent = key.At(2).AsFloat();
        keys.back().outTangent = key.At(3).AsFloat();
    });
    RequireOrder(keys);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Explicit slopes are kept, and only short keys get derived ones: [[0, 0], [2, 4]] gives 2
        // on both facing sides.
        if (json[i - 1].size() == 2) keys[i - 1].outTangent = SlopeBetween(keys[i - 1], keys[i]);
        if (json[i].size() == 2) keys[i].inTangent = SlopeBetween(keys[i - 1], keys[i]);
    }
    return keys;
}

}  // namespace

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    // Equal slopes on the facing sides reduce the cubic to a straight line.
    curve.keys[0].outTangent = curve.keys[1].inTangent = SlopeBetween(curve.keys[0], curve.keys[1]);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    // For keys from time 1 to 3, time 4.5 becomes 2.5 when looping and 1.5 when going back and
    // forth. A single key has a span of 0, which both functions turn into 0.
    if (wrap == Wrap::Loop) time = start + Math::Repeat(time - start, EndTime() - start);
    if (wrap == Wrap::PingPong) time = start + Math::PingPong(time - start, EndTime() - start);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    return next == keys.end() ? keys.back().value : Between(next[-1], *next, time);
}

Curve::operator Json() const {
    Json list = Json::Array();
    for (const Key& key : keys) list.Add(Json::Array({key.time, key.value, key.inTangent, key.outTangent}));
    // The bare list suffices for Clamp, because reading takes a missing wrap as 0.
    return wrap == Wrap::Clamp ? list : Json{{"keys", list}, {"wrap", wrap}};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].time, next->time, time));
}

Gradient::operator Json() const {
    Json list = Json::Array();
    for (const Key& key : keys) list.Add(Json::Array({key.time, key.color}));
    return list;
}

void ReadPlain(Curve& curve, const Json& json) {
    if (json.IsNumber()) {
        curve = Curve::Constant(json.AsFloat());
        return;
    }
    // Assigned only once all keys are read, so an exception from ReadKeys leaves the curve as it
    // was.
    curve = {ReadKeys(json.IsObject() ? json.At("keys") : json), static_cast<Curve::Wrap>(json["wrap"].IntOr(0))};
}

void ReadPlain(Gradient& gradient, const Json& json) {
    gradient.keys.clear();
    // A number in first place marks a colour written as a list, since a list of keys starts with
    // another list. The lone key gives the same colour at every time.
    if (json.IsString() || json[0].IsNumber()) return ReadPlain(gradient.keys.emplace_back().color, json);
    ReadItems(json, [&](const Json& key) {
        gradient.keys.push_back({key.At(0).AsFloat()});
        ReadPlain(gradient.keys.back().color, key.At(1));
    });
    RequireOrder(gradient.keys);
}

}  // namespace engine
