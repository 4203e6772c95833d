#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vec.h"

namespace com::lantermoss::kestroar {

/// How a symbol's own frames advance under a key.
enum class TessikFrameLoopType { SingleFrame, PlayOnce, Loop };

/// A symbol: a strip of frame sprites.
struct TessikLibraryItemData {
    int id = 0;
    std::string name;
    int frames = 0;
    engine::Vec2 offset;  ///< Of its registration point, in pixels from the top-left corner.
};

/// A 2D matrix in the file's space, where y grows downwards.
struct TessikMatrix {
    float a = 0, b = 0, c = 0, d = 0, x = 0, y = 0;

    bool operator==(const TessikMatrix&) const = default;
};

/// All that eases from one key to the next. Skews are in degrees; equal ones make a rotation.
struct TessikPose {
    TessikPose EasedTo(const TessikPose& next, float amount) const;
    TessikMatrix MatrixFromProps(float pixelsPerMeter) const;

    float x = 0, y = 0, scaleX = 0, scaleY = 0, skewX = 0, skewY = 0, alpha = 0;
    engine::Color tintColor;
    float tintPercent = 1;
};

/// A key. It holds until the next one starts.
struct TessikFrameData : TessikPose {
    /// The frame of a symbol of `frames` frames, `elapsed` frames after the key's start.
    int SymbolFrame(int elapsed, int frames) const;

    int symbolID = 0;  ///< 0 shows nothing.
    int frameIndex = 0;
    TessikFrameLoopType loop = TessikFrameLoopType::SingleFrame;
    int firstFrame = 0;
    bool visible = false;
    bool tint = false;
    std::optional<std::array<engine::Vec2, 4>> tweenCurve;  ///< Present if it eases into the next key.
};

struct TessikLayerData {
    /// The key that holds at a time, and the one after it. The first also holds before its start, and the last is
    /// followed by itself. There must be a key.
    std::pair<const TessikFrameData&, const TessikFrameData&> KeysAt(float time, float fps) const;

    std::string name;
    int layerIndex = 0;
    std::vector<TessikFrameData> frames;
};

struct TessikTriggerData {
    std::string name;
    int frameIndex = 0;
};

struct TessikSequenceData {
    std::string name;
    float fps = 0;
    float duration = 0;  ///< Seconds.
    int frames = 0;
    std::vector<TessikLayerData> layers;  ///< Topmost first.
    std::vector<TessikTriggerData> triggers;
};

/// One character's cut-out animations. Of two sequences with one name, or two symbols with one id, the first counts.
struct TessikFile {
    /// Any text is safe to give it. Throws `FormatError` for one that is not JSON, lacks the two lists, or holds a
    /// value that cannot be played. Absent numbers read as 0.
    static TessikFile Parse(std::string_view text);

    // Null if there is none.
    const TessikLibraryItemData* FindItem(int id) const;
    const TessikSequenceData* FindSequence(std::string_view name) const;

    std::map<int, TessikLibraryItemData> libraryItemsByID;
    std::vector<TessikSequenceData> sequences;  ///< In the file's order.
};

/// The height of a cubic curve at the parameter `t`.
float TweenCurveValue(const std::array<engine::Vec2, 4>& curve, float t);

}  // namespace com::lantermoss::kestroar
