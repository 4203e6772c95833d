#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a clip file says of one animation. Positions are in pixels with y down, and frames count from 0.
namespace Pavo {

struct DataImage;

/// What a key frame shows: a picture, or on a collision layer a rectangle.
struct DataAsset {
    static constexpr int kNoImage = -1;

    float radians() const;
    std::string ToString() const;

    int assetList = 0;  ///< The page.
    int assetId = 0;    ///< The image on it.
    float x = 0, y = 0;
    float centerX = 0, centerY = 0;  ///< What it turns about, from its position, in its own axes.
    float scaleX = 1, scaleY = 1;
    float angle = 0;  ///< Degrees, clockwise.
    float alpha = 1;
    float width = 100, height = 100;  ///< Of a collision rectangle.
    int blendMode = 0;
    std::string instanceName;
    std::shared_ptr<const DataImage> dataImageRef;  ///< Null if the file has no such image.
};

/// A key frame. It holds until its layer's next one.
struct DataFrame {
    bool Interpolates() const { return nextFrame > 0; }
    std::string ToString() const;

    int frame = 0;
    int nextFrame = -1;  ///< The frame whose values it moves towards.
    int frameIndex = -1;
    float frameNR = 0, framePR = 0;  ///< `frame` and `nextFrame` in seconds, if it has a `nextFrame`.
    std::optional<DataAsset> asset;
};

struct DataLayer {
    enum class Type { Sprite, Collision };
    static constexpr std::string_view kDefaultCollisionName = "mcCollision";

    bool IsCollision() const { return type == Type::Collision; }
    /// The key frame in force: the last that starts at or before `frame`, or else the first.
    const DataFrame& KeyFrameAt(int frame) const;
    std::string ToString() const;

    std::string name;
    Type type = Type::Sprite;
    int blendMode = 0;
    std::vector<DataFrame> frames;  ///< Never empty.
};

/// One command bound to a frame, such as "gp:12".
struct FrameAction {
    std::string code;
    std::optional<std::string> argument;
};

/// A timeline. Its file and the clips that play it share it, so unloading the file takes nothing from under a clip.
struct DataAnimation {
    /// The first of that name, or null.
    const DataLayer* FindLayer(std::string_view layerName) const;
    /// The actions of a frame in their order, or null.
    const std::vector<FrameAction>* GetAction(int frame) const;

    std::string name;
    int fps = 0;
    int frames = 0;
    std::vector<DataLayer> layers;  ///< A later one is drawn over an earlier one.
    std::map<int, std::vector<FrameAction>> actions;
};

}  // namespace Pavo
