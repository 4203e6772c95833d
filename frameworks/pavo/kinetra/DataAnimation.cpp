/*
 * Answers what a timeline holds at a frame or under a name, and gives its parts as text. A layer
 * always has a key frame in force, whereas actions belong to their exact frame only. The pointers
 * handed out lead into the animation's own containers, so they last no longer than it does.
 */
#include "frameworks/pavo/kinetra/DataAnimation.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"

namespace Pavo {

float DataAsset::radians() const { return angle * engine::Math::kDegToRad; }

std::string DataAsset::ToString() const {
    return fmt::format("ASSET {} k:{} x:{} y:{} cx:{} cy:{} sx:{} sy:{} a:{} t:{} blendMode{}", assetList, assetId, x,
                       y, centerX, centerY, scaleX, scaleY, angle, alpha, blendMode);
}

std::string DataFrame::ToString() const {
    // An interpolating key with an element reads "(5->10 n:1)", and a still, empty one "(5 n:0)".
    return fmt::format("({}{} n:{})", frame, nextFrame == -1 ? "" : fmt::format("->{}", nextFrame), asset ? 1 : 0);
}

const DataFrame& DataLayer::KeyFrameAt(int frame) const {
    // With keys at 2, 5 and 10, frame 7 finds 10 as the first later key and steps back to 5. Frame
    // 0 finds the key at 2, has nothing before it, and takes that first key.
    const auto later = std::ranges::upper_bound(frames, frame, {}, &DataFrame::frame);
    return later == frames.begin() ? frames.at(0) : *std::prev(later);
}

std::string DataLayer::ToString() const {
    std::string text = fmt::format("{} {} fs:", IsCollision() ? "LAYERC" : "LAYER", engine::Strings::Excerpt(name));
    for (const DataFrame& key : frames) text += key.ToString();
    return text;
}

const DataLayer* DataAnimation::FindLayer(std::string_view layerName) const {
    const auto found = std::ranges::find(layers, layerName, &DataLayer::name);
    return found == layers.end() ? nullptr : &*found;
}

const std::vector<FrameAction>* DataAnimation::GetAction(int frame) const {
    const auto found = actions.find(frame);
    return found == actions.end() ? nullptr : &found->second;
}

}  // namespace Pavo
