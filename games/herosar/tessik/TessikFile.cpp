/*
 * Reads an animation from JSON into sequences, layers and keys, and works out what a layer shows
 * at a given time. `Parse` rejects or normalises values once, so the playback methods can do their
 * arithmetic without checks of their own. At playback `KeysAt` picks two keys, `TweenCurveValue`
 * shapes the progress between them, `EasedTo` blends their poses, and `MatrixFromProps` turns the
 * result into a matrix.
 */
#include "games/herosar/tessik/TessikFile.h"

#include <fmt/format.h>
#include <algorithm>

#include "container/Debug.h"
#include "games/herosar/tessik/TessikUtils.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

/// Ten turns. Unwrapping takes a step for each, and would never end on a number too large to subtract from.
constexpr float kMaxSkew = 3600;

float Number(const Json& node, std::string_view key) {
    const float value = node[key].IsNull() ? 0 : node[key].AsFloat();
    if (!std::isfinite(value)) throw FormatError(fmt::format("\"{}\" is not finite", key));
    return value;
}

// Goes through a double because a float cannot hold every integer above 16,777,216.
int Whole(const Json& node, std::string_view key) { return node[key].IsNull() ? 0 : Math::ToInt(node[key].AsDouble()); }

// `Number` has already refused NaN, which would slip through the range comparison.
float Skew(const Json& node, std::string_view key) {
    const float degrees = Number(node, key);
    if (std::abs(degrees) > kMaxSkew) throw FormatError(fmt::format("\"{}\" is out of range", key));
    return degrees;
}

const std::vector<Json>& List(const Json& node, std::string_view key) {
    const Json& list = node[key];
    if (!list.IsNull() && !list.IsArray()) throw FormatError(fmt::format("\"{}\" is not a list", key));
    return list.items();
}

// What the file leaves out reads as zero or false, so a key without scales collapses to a point,
// and one without "visible" is hidden.
TessikFrameData ParseFrame(const Json& node) {
    TessikFrameData key;
    key.frameIndex = Whole(node, "frameIndex");
    key.symbolID = Whole(node, "id");
    key.firstFrame = Whole(node, "firstFrame");
    key.visible = node["visible"].BoolOr(false);
    key.alpha = Number(node, "alpha");
    key.x = Number(node, "x");
    key.y = Number(node, "y");
    key.scaleX = Number(node, "scaleX");
    key.scaleY = Number(node, "scaleY");
    key.skewX = Skew(node, "skewX");
    key.skewY = Skew(node, "skewY");

    // Any other word, like none at all, leaves the key on a single frame.
    const std::string loop = node["loop"].StringOr("single");
    if (loop == "loop") key.loop = TessikFrameLoopType::Loop;
    if (loop == "once") key.loop = TessikFrameLoopType::PlayOnce;

    if (const Json* tween = node.Find("tween")) {
        std::array<Vec2, 4>& curve = key.tweenCurve.emplace();
        for (std::size_t i = 0; i < curve.size(); ++i)
            curve[i] = {Number(tween->At(i), "x"), Number(tween->At(i), "y")};
    }
    if (const Json* color = node.Find("tintColor")) {
        key.tint = true;
        key.tintColor = TessikUtils::HexToColor(color->AsString());
        key.tintPercent = Number(node, "tintPercent");
    }
    return key;
}

/// Brings an angle within half a turn of the one before it, so that easing takes the short way.
void Unwrap(float& degrees, float previous, std::string_view property, std::string_view layer) {
    // After 10, an angle of 350 is 340 away and becomes -10. A difference of exactly 180 stays as
    // it is.
    while (std::abs(degrees - previous) > 180) {
        Debug::Log(fmt::format("Adjusting {} on layer: {}. This may produce unexpected results.",
                               engine::Strings::Excerpt(property), engine::Strings::Excerpt(layer)));
        degrees += degrees < previous ? 360 : -360;
    }
}

TessikLayerData ParseLayer(const Json& node, int layerIndex) {
    TessikLayerData layer{node["name"].StringOr(""), layerIndex};
    for (const Json& frame : List(node, "frames")) {
        TessikFrameData key = ParseFrame(frame);
        // Only a key that is eased into needs this; after a held key the angle simply jumps. The
        // comparison is with the angle already unwrapped, so turns add up: 0, 170, -20, 150
        // becomes 0, 170, 340, 510.
        if (!layer.frames.empty() && layer.frames.back().tweenCurve) {
            Unwrap(key.skewX, layer.frames.back().skewX, "skewX", layer.name);
            Unwrap(key.skewY, layer.frames.back().skewY, "skewY", layer.name);
        }
        layer.frames.push_back(key);
    }
    return layer;
}

TessikSequenceData ParseSequence(const Json& node) {
    TessikSequenceData sequence{
        .name = node["name"].StringOr(""), .fps = Number(node, "fps"), .frames = Whole(node, "frames")};
    // 36 frames at 24 a second last 1.5 seconds. The division waits for a positive rate, and a
    // rate so tiny that the result overflows is caught by the finite check below.
    if (sequence.fps > 0) sequence.duration = static_cast<float>(sequence.frames) / sequence.fps;
    if (sequence.fps <= 0 || sequence.frames < 0 || !std::isfinite(sequence.duration)) {
        throw FormatError(fmt::format("the sequence \"{}\" has no playable rate and length",
                                      engine::Strings::Excerpt(sequence.name)));
    }
    for (const Json& trigger : List(node, "triggers"))
        sequence.triggers.push_back({trigger["name"].StringOr(""), Whole(trigger, "frame")});
    // The size before the push is the layer's index, so the first one listed gets 0.
    for (const Json& layer : List(node, "layers"))
        sequence.layers.push_back(ParseLayer(layer, static_cast<int>(sequence.layers.size())));
    return sequence;
}

}  // namespace

TessikFile TessikFile::Parse(std::string_view text) {
    const Json document = Json::Parse(text);
    if (!document["library"].IsArray() || !document["sequences"].IsArray())
        throw FormatError("an animation needs the lists \"library\" and \"sequences\"");

    TessikFile file;
    for (const Json& node : document["library"].items()) {
        const TessikLibraryItemData item{Whole(node, "id"),
                                         node["name"].StringOr(""),
                                         Whole(node, "frames"),
                                         {Number(node, "offsetX"), Number(node, "offsetY")}};
        // `emplace` leaves an existing entry alone, which is how the first symbol with an id wins.
        file.libraryItemsByID.emplace(item.id, item);
    }
    for (const Json& node : document["sequences"].items()) {
        TessikSequenceData sequence = ParseSequence(node);
        // The duplicate has been parsed in full by now, so a bad value in it still fails the whole
        // file.
        if (file.FindSequence(sequence.name)) {
            Debug::LogWarning("Ignoring Duplicate Sequence! [" + engine::Strings::Excerpt(sequence.name) + "]");
        } else {
            file.sequences.push_back(std::move(sequence));
        }
    }
    return file;
}

const TessikLibraryItemData* TessikFile::FindItem(int id) const {
    const auto found = libraryItemsByID.find(id);
    return found == libraryItemsByID.end() ? nullptr : &found->second;
}

// The pointer reaches into the vector, so it holds only until `sequences` grows or the file goes
// away.
const TessikSequenceData* TessikFile::FindSequence(std::string_view name) const {
    const auto found = std::ranges::find(sequences, name, &TessikSequenceData::name);
    return found == sequences.end() ? nullptr : &*found;
}

// Each eased number is listed here by hand; one added to the pose and not to this list would keep
// its default. Nothing is clamped, so a curve may overshoot: from 10 to 20 by 1.2 gives 22.
TessikPose TessikPose::EasedTo(const TessikPose& next, float amount) const {
    TessikPose pose;
    for (const auto value : {&TessikPose::x, &TessikPose::y, &TessikPose::scaleX, &TessikPose::scaleY,
                             &TessikPose::skewX, &TessikPose::skewY, &TessikPose::alpha, &TessikPose::tintPercent}) {
        pose.*value = Math::LerpUnclamped(this->*value, next.*value, amount);
    }
    pose.tintColor = LerpUnclamped(tintColor, next.tintColor, amount);
    return pose;
}

// `skewY` turns the x axis and `skewX` the y axis. With both at 90 and scales of 1, a to d are 0,
// 1, -1, 0: a quarter turn clockwise, as y grows downwards. Only the position is divided into
// metres.
TessikMatrix TessikPose::MatrixFromProps(float pixelsPerMeter) const {
    const float across = skewY * Math::kDegToRad;
    const float down = skewX * Math::kDegToRad;
    return {scaleX * std::cos(across), scaleX * std::sin(across), -scaleY * std::sin(down),
            scaleY * std::cos(down),   x / pixelsPerMeter,        y / pixelsPerMeter};
}

// From first frame 3, after 4 frames, a symbol of 5 frames shows 2 when looping, 4 when playing
// once and 3 when single. The sum is 64 bits wide so that it cannot overflow, and the clamp lifts
// a negative remainder to 0.
int TessikFrameData::SymbolFrame(int elapsed, int frames) const {
    if (frames <= 0) return 0;
    std::int64_t frame = firstFrame;
    if (loop != TessikFrameLoopType::SingleFrame) frame += elapsed;
    if (loop == TessikFrameLoopType::Loop) frame %= frames;
    return static_cast<int>(Math::Clamp(frame, 0, frames - 1));
}

// Relies on the keys being in order of time. With keys at frames 0 and 12 and 24 frames a second,
// 0.49 gives the first and second, while 0.5 gives the second twice.
std::pair<const TessikFrameData&, const TessikFrameData&> TessikLayerData::KeysAt(float time, float fps) const {
    for (std::size_t next = 1; next < frames.size(); ++next) {
        if (time < static_cast<float>(frames[next].frameIndex) * (1 / fps)) return {frames[next - 1], frames[next]};
    }
    return {frames.back(), frames.back()};
}

// Only the heights count; the points' x values play no part. Heights 0, 0, 1, 1 give 0.5 at `t`
// 0.5.
float TweenCurveValue(const std::array<Vec2, 4>& curve, float t) {
    const float u = 1 - t;
    return u * u * u * curve[0].y + 3 * t * u * u * curve[1].y + 3 * t * t * u * curve[2].y + t * t * t * curve[3].y;
}

}  // namespace com::lantermoss::kestroar
