/*
 * Builds one animation from its entry in a clip file. The name, rate and length come first, since
 * default layer names use the name and key frame times use the rate. Each entry of the layer list
 * then becomes a drawn or collision layer, adds lists of actions, or is skipped. Pictures are
 * looked up at once in the file passed in, so its pages must be read before its animations. A
 * fault found inside gets the animation's name added on its way out.
 */
#include "frameworks/pavo/kinetra/AnimationReader.h"

#include <fmt/format.h>

#include <set>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/kinetra/KinetraFields.h"
#include "platform/core/Strings.h"

namespace Pavo {
using namespace engine;
namespace {

// The "c" of a layer's first key frame that makes the whole layer a collision layer.
constexpr int kCollisionKind = 1;

// Good for one animation: `Read` runs on a temporary and moves the result out of it.
class AnimationReader {
public:
    AnimationReader(const DataKinetra& file, KinetraDialect dialect) : file(file), dialect(dialect) {}

    DataAnimation Read(const KinetraFields& fields) && {
        // Read outside the `try`, because the handler quotes the name.
        animation.name = fields.Text("n");
        try {
            animation.fps = fields.Int("r");
            animation.frames = fields.Int("f");
            for (const Json& layer : fields.List("l")) ReadLayer(KinetraFields(layer));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("animation {}: {}", engine::Strings::Excerpt(animation.name), error.what()));
        }
        // A member is not moved by a plain `return`, so without `std::move` the whole timeline
        // would be copied.
        return std::move(animation);
    }

private:
    void ReadLayer(const KinetraFields& fields) {
        // "f" wins if an entry has both keys, and an entry with neither is passed over.
        if (fields.Has("f")) {
            animation.layers.push_back(ReadDisplayLayer(fields));
        } else if (fields.Has("fa")) {
            for (const Json& entry : fields.List("fa")) ReadActions(KinetraFields(entry));
        }
    }

    DataLayer ReadDisplayLayer(const KinetraFields& fields) {
        DataLayer layer;
        // Only an absent name is made up: in "walk", after two layers, it is "walk_layer_2". A
        // null name stays empty.
        layer.name = fields.Name("n", fmt::format("{}_layer_{}", animation.name, animation.layers.size()));
        layer.blendMode = fields.Int("b", dialect.normalBlend);
        // A repeated name is only logged and both layers stay; `FindLayer` then gives the first.
        // The test comes before the collision renaming below, so layers that share the default
        // collision name only through it are not reported.
        if (!layer.name.empty() && !layerNames.insert(layer.name).second) {
            AppLog::Error(fmt::format("Duplicated layer! - {} in animation: {}", engine::Strings::Excerpt(layer.name),
                                      engine::Strings::Excerpt(animation.name)));
        }

        const std::vector<Json>& keys = fields.List("f");
        // `KeyFrameAt` relies on there being at least one key frame, as does `front()` below.
        if (keys.empty())
            throw FormatError(fmt::format("the layer {} has no key frame", engine::Strings::Excerpt(layer.name)));
        // The type must be settled before the key frames are read, because `ReadKeyFrame` and
        // `HasElement` ask for it.
        if (IntThatMayBeRequired(KinetraFields(keys.front()), "c") == kCollisionKind) {
            layer.type = DataLayer::Type::Collision;
            if (layer.name.empty() || layer.name == "Collision") layer.name = DataLayer::kDefaultCollisionName;
        }
        for (const Json& key : keys) layer.frames.push_back(ReadKeyFrame(KinetraFields(key), layer));
        return layer;
    }

    DataFrame ReadKeyFrame(const KinetraFields& fields, const DataLayer& layer) const {
        DataFrame key;
        key.frame = fields.Int("n");
        key.frameIndex = static_cast<int>(layer.frames.size());
        // `KeyFrameAt` does a binary search, which needs this order. Equal frames are allowed, and
        // the later one is then in force.
        if (!layer.frames.empty() && key.frame < layer.frames.back().frame) {
            throw FormatError(
                fmt::format("the key frames of {} are out of order", engine::Strings::Excerpt(layer.name)));
        }
        // With "n" 6 and "p" 12 at 24 frames a second, the times are 0.25 and 0.5 seconds.
        // Collision layers do not interpolate, so their "p" is ignored.
        if (fields.Has("p") && !layer.IsCollision()) {
            key.nextFrame = fields.Int("p");
            key.frameNR = float(key.frame) / float(animation.fps);
            key.framePR = float(key.nextFrame) / float(animation.fps);
        }
        if (HasElement(fields, layer)) key.asset = ReadElement(fields);
        return key;
    }

    // Tells an empty key frame from one that shows something. A collision key needs a width. Other
    // keys are empty only in the explicit dialect and only with the image -1; elsewhere such a key
    // still gets an element, and the posers hide its picture.
    bool HasElement(const KinetraFields& key, const DataLayer& layer) const {
        if (layer.IsCollision()) return key.Has("w");
        return !dialect.explicitKeyFrames || key.Int("k", 0) != DataAsset::kNoImage;
    }

    DataAsset ReadElement(const KinetraFields& fields) const {
        DataAsset asset;
        asset.assetList = IntThatMayBeRequired(fields, "i");
        asset.assetId = fields.Int("k", 0);
        asset.x = fields.Float("x", asset.x);
        asset.y = fields.Float("y", asset.y);
        asset.centerX = fields.Float("u", asset.centerX);
        asset.centerY = fields.Float("v", asset.centerY);
        // "w" and "h" are read twice, as the scale of a picture and as the size of a collision
        // rectangle. If absent they give 1 and 100.
        asset.scaleX = fields.Float("w", asset.scaleX);
        asset.scaleY = fields.Float("h", asset.scaleY);
        asset.width = fields.Float("w", asset.width);
        asset.height = fields.Float("h", asset.height);
        asset.angle = fields.Float("g", asset.angle);
        asset.alpha = fields.Float("t", asset.alpha);
        asset.blendMode = fields.Int("b", asset.blendMode);
        asset.instanceName = fields.Name("o", "");
        // Null for an unknown page or image, which does not fail the reading.
        asset.dataImageRef = file.GetImageData(asset.assetList, asset.assetId);
        return asset;
    }

    int IntThatMayBeRequired(const KinetraFields& fields, std::string_view key) const {
        return dialect.explicitKeyFrames ? fields.Int(key) : fields.Int(key, 0);
    }

    void ReadActions(const KinetraFields& fields) {
        // Fractions are dropped downwards, so entries at 3.2 and 3.7 both mean frame 3 and the
        // second one throws.
        const int frame = Math::FloorToInt(fields.Float("n"));
        const auto [entry, isNew] = animation.actions.try_emplace(frame);
        if (!isNew) throw FormatError(fmt::format("frame {} has two lists of actions", frame));

        for (const std::string& text : Strings::Split(fields.Text("a"), ';')) {
            const std::vector<std::string> parts = Strings::Split(text, ':');
            // "gp:12" gives the code "gp" and the argument "12". With three parts, as in
            // "gp:12:5", the single-argument dialect keeps no argument and the other keeps "12".
            const bool hasArgument = dialect.singleArgument ? parts.size() == 2 : parts.size() >= 2;
            entry->second.push_back({parts[0], hasArgument ? std::optional(parts[1]) : std::nullopt});
        }
    }

    // May still be under construction, as `DataKinetra` passes itself from its constructor; only
    // its pages are used here.
    const DataKinetra& file;
    KinetraDialect dialect;
    DataAnimation animation;
    std::set<std::string> layerNames;
};

}  // namespace

DataAnimation ReadAnimation(const Json& entry, const DataKinetra& file, KinetraDialect dialect) {
    return AnimationReader(file, dialect).Read(KinetraFields(entry));
}

}  // namespace Pavo
