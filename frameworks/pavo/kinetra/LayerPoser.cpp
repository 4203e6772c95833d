/*
 * Draws the layers of a clip at its current frame, in one of three ways chosen by the display
 * traits. Two of them work out a fresh pose for each frame and share the choice of key frame; the
 * third draws key frames and lets a glide carry the layer between them. What was drawn last, and
 * any glide under way, is kept in the layer's `DrawLayerInfo`, so the posers themselves hold
 * nothing but settings.
 */
#include "frameworks/pavo/kinetra/LayerPoser.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"
#include "platform/core/Strings.h"

namespace Pavo {
using namespace engine;
namespace {

// Either number at -1 is enough.
bool NamesNoPicture(const DataAsset& asset) {
    return asset.assetId == DataAsset::kNoImage || asset.assetList == DataAsset::kNoImage;
}

LayerPose Shifted(LayerPose pose, Vec2 offset) {
    pose.position += offset;
    return pose;
}

/// A screen's layers keep the pictures that they were built with, and fade together with the controls on them.
void DrawOnScreen(const DrawLayerInfo& layer, const LayerPose& pose) {
    layer.FitPivotToPicture();
    layer.Place(Shifted(pose, layer.offset), true);
    layer.display->SetAlpha(pose.alpha);
}

/// Whether there was a picture to draw.
bool DrawPicture(const DrawLayerInfo& layer, const DataAsset& asset, Vec2 offset, const Playhead& now) {
    if (!layer.ShowPicture(asset)) {
        AppLog::Error("SAnimation::UpdateLayer() - Sprite not found in animation: " +
                      engine::Strings::Excerpt(now.animation.name));
        // The layer keeps its earlier picture and place.
        return false;
    }
    layer.Place(Shifted(LayerPose::Of(asset), offset), false);
    return true;
}

/// A key frame of a plain clip that is no screen's.
void DrawLoose(const DrawLayerInfo& layer, const DataAsset& asset, const Playhead& now) {
    // Set whether or not a picture follows, unlike the `alphaNeedsPicture` path of
    // `GlidingPoser::DrawKey`.
    layer.SetImageAlpha(asset.alpha);
    if (NamesNoPicture(asset)) {
        layer.HidePicture();
    } else {
        DrawPicture(layer, asset, layer.offset, now);
    }
}

/// Works out one pose for each frame, and leaves a layer alone while its key frame holds.
class FramePoser : public LayerPoser {
public:
    void Enter(DrawLayerInfo& layer, const Playhead& now) const override {
        UpdateLayer(layer, layer.data->KeyFrameAt(now.frame), now);
    }

protected:
    void UpdateLayer(DrawLayerInfo& layer, const DataFrame& key, const Playhead& now) const {
        // Stores the new key frame and tells whether it was in force already. This comes before
        // the early returns, so `DrawnAsset` is right for an empty key too.
        const bool isDrawn = std::exchange(layer.frameDataIndex, key.frameIndex) == key.frameIndex;
        if (!key.asset) return layer.HidePicture();

        if (key.Interpolates()) {
            const DataFrame& target = layer.data->KeyFrameAt(key.nextFrame);
            // The layer stays as it was last drawn, and the report repeats at each frame that gets
            // here.
            if (!target.asset) return ReportNoTarget(layer, now);

            const float seconds = float(now.frame) / float(now.animation.fps);
            // For a key at frame 10 moving towards 20, at 10 frames a second, frame 15 is at 1.5
            // seconds and gives (1.5 - 1) / (2 - 1) = 0.5. Frame 10 itself gives 0 and is drawn
            // below as a plain key frame.
            if (const float share = (seconds - key.frameNR) / (key.framePR - key.frameNR); share > 0) {
                // Must be set before `Draw`, as `AnchoredPoser` chooses its way by it.
                layer.isBetweenKeys = true;
                return Draw(layer, *key.asset, LayerPose::Between(*key.asset, *target.asset, share), now);
            }
        }
        // Going back from frame 15 to 10 stays within the same key frame, yet the layer stands
        // away from it, so `hasMoved` forces a redraw.
        const bool hasMoved = std::exchange(layer.isBetweenKeys, false);
        if (hasMoved || !isDrawn) Draw(layer, *key.asset, LayerPose::Of(*key.asset), now);
    }

private:
    virtual void Draw(const DrawLayerInfo& layer, const DataAsset& asset, const LayerPose& pose,
                      const Playhead& now) const = 0;

    static void ReportNoTarget(const DrawLayerInfo& layer, const Playhead& now) {
        AppLog::Error(fmt::format("Invalid frame for interpolation, animation '{}'. layer: {}",
                                  engine::Strings::Excerpt(now.animation.name),
                                  layer.data.get() - now.animation.layers.data()));
    }
};

class DisplayObjectPoser final : public FramePoser {
public:
    void Enter(DrawLayerInfo& layer, const Playhead& now) const override {
        // Collision layers are never drawn here, and `Shift` passes them over while their
        // `frameDataIndex` is negative.
        if (!layer.IsCollision()) FramePoser::Enter(layer, now);
    }

    void Link(DrawLayerInfo& layer, const Playhead& now) const override {
        // Starts from the key frame of frame 0, whatever frame the clip is at.
        if (!layer.IsCollision()) UpdateLayer(layer, layer.data->KeyFrameAt(0), now);
    }

    void Shift(DrawLayerInfo& layer, const Playhead&, Vec2 offset) const override {
        // A layer not drawn yet keeps its old offset, whereas `GlidingPoser` takes the new one at
        // any time.
        if (layer.frameDataIndex < 0) return;
        layer.offset = offset;
        if (const DataAsset* asset = layer.DrawnAsset()) {
            // This is the key frame's own place; a layer on its way to the next key gets its
            // blended place again when a frame is next drawn.
            layer.display->SetPosition(asset->x + offset.x, asset->y + offset.y);
        }
    }

private:
    void Draw(const DrawLayerInfo& layer, const DataAsset& asset, const LayerPose& pose,
              const Playhead& now) const override {
        DisplayObject& display = *layer.display;
        display.SetScaleXY(pose.scale.x, pose.scale.y);
        display.SetPosition(pose.position.x + layer.offset.x, pose.position.y + layer.offset.y);
        display.SetRotation(pose.degrees);
        display.SetAlpha(pose.alpha);
        if (!NamesNoPicture(asset)) {
            layer.ShowPicture(asset);
        } else if (!now.onScreen) {
            layer.HidePicture();
        }
    }
};

class AnchoredPoser final : public FramePoser {
public:
    void Link(DrawLayerInfo& layer, const Playhead&) const override {
        // Draws by the rules of a screen without asking the playhead, and only where an element
        // was drawn before.
        if (const DataAsset* asset = layer.DrawnAsset()) DrawOnScreen(layer, LayerPose::Of(*asset));
    }

    void Shift(DrawLayerInfo& layer, const Playhead& now, Vec2 offset) const override {
        if (layer.frameDataIndex < 0) return;
        layer.offset = offset;
        if (const DataAsset* asset = layer.DrawnAsset()) layer.Place(Vec2{asset->x, asset->y} + offset, now.onScreen);
    }

private:
    void Draw(const DrawLayerInfo& layer, const DataAsset& asset, const LayerPose& pose,
              const Playhead& now) const override {
        if (now.onScreen) return DrawOnScreen(layer, pose);
        // On a key frame the picture is set as well; between two, only place, size and alpha
        // change.
        if (!layer.isBetweenKeys) return DrawLoose(layer, asset, now);

        layer.Place(Shifted(pose, layer.offset), false);
        layer.FitSizeToPicture();
        layer.SetImageAlpha(pose.alpha);
    }
};

/// Draws key frames only; the way between two is an `SInterpolation`, which moves on with every update.
class GlidingPoser final : public LayerPoser {
public:
    explicit GlidingPoser(const DisplayTraits& traits)
        : offsetsAssumeScreen(traits.offsetsAssumeScreen), alphaNeedsPicture(traits.alphaNeedsPicture) {}

    // A layer on its way is left to `Advance`. Once the glide's end frame is reached, the key
    // frame there is drawn and replaces the glide.
    void Enter(DrawLayerInfo& layer, const Playhead& now) const override {
        // The glide and the clock add up their steps apart, so rounding may leave the glide a hair short of its end.
        if (!layer.glide || layer.glide->endFrame() == now.frame) {
            UpdateLayer(layer, layer.data->KeyFrameAt(now.frame), now);
        }
    }

    void Jump(DrawLayerInfo& layer, const Playhead& now) const override {
        const DataFrame& key = layer.data->KeyFrameAt(now.frame);
        UpdateLayer(layer, key, now);
        if (!layer.glide) return;
        // Whole milliseconds since the key frame: 5 frames at 24 a second give 5000 / 24 = 208.
        // The product is taken in 64 bits so that a long clip cannot overflow it. A glide exists
        // only if the rate is above 0, so the test above also guards this division.
        const std::int64_t wholeMs = (std::int64_t{now.frame} - key.frame) * 1000 / now.animation.fps;
        layer.glide->UpdateTime(float(wholeMs));
        DrawGlide(layer, now);
    }

    void Advance(DrawLayerInfo& layer, const Playhead& now, float dt) const override {
        if (!layer.glide) return;
        const bool hasArrived = layer.glide->Update(dt);
        DrawGlide(layer, now);
        // Dropped only after the last draw, because `DrawGlide` reads the glide and the end pose
        // has to be shown.
        if (hasArrived) layer.glide.reset();
    }

    void Shift(DrawLayerInfo& layer, const Playhead& now, Vec2 offset) const override {
        layer.offset = offset;
        // Before the layer's first key frame, `KeyFrameAt` gives one that has not started. The
        // layer is then not moved, but the new offset is kept for later draws.
        if (const DataFrame& key = layer.data->KeyFrameAt(now.frame); key.asset && key.frame <= now.frame) {
            layer.Place(Vec2{key.asset->x, key.asset->y} + offset, now.onScreen || offsetsAssumeScreen);
        }
    }

private:
    void UpdateLayer(DrawLayerInfo& layer, const DataFrame& key, const Playhead& now) const {
        // Dropped first, so that an empty or still key frame leaves no earlier glide running.
        layer.glide.reset();
        if (!key.asset) return layer.HidePicture();
        DrawKey(layer, *key.asset, now);

        if (!key.Interpolates() || now.animation.fps <= 0) return;
        // If the target has no element the layer holds its key frame, without the report that
        // `FramePoser` makes.
        if (const DataFrame& target = layer.data->KeyFrameAt(key.nextFrame); target.asset) {
            layer.glide.emplace(key, target, now.animation.fps).UpdateTime(now.elapsedMs);
        }
    }

    void DrawKey(const DrawLayerInfo& layer, const DataAsset& asset, const Playhead& now) const {
        if (now.onScreen) return DrawOnScreen(layer, LayerPose::Of(asset));
        if (!alphaNeedsPicture) return DrawLoose(layer, asset, now);

        // Only the image number counts here; a page of -1 goes on to `DrawPicture` and is reported
        // if no picture was found.
        if (asset.assetId == DataAsset::kNoImage) return layer.HidePicture();
        // With `offsetsAssumeScreen` the key frame is placed without its offset, which `Shift` and
        // `DrawGlide` still add.
        if (DrawPicture(layer, asset, offsetsAssumeScreen ? Vec2{} : layer.offset, now)) {
            layer.SetImageAlpha(asset.alpha);
        }
    }

    // Needs `layer.glide` to be set.
    static void DrawGlide(const DrawLayerInfo& layer, const Playhead& now) {
        const LayerPose pose = Shifted(layer.glide->pose(), layer.offset);
        layer.Place(pose, now.onScreen);
        if (!now.onScreen) layer.FitSizeToPicture();

        // Without a fade, the alpha set with the key frame stands.
        if (!layer.glide->Fades()) return;
        if (now.onScreen) {
            layer.display->SetAlpha(pose.alpha);
        } else {
            layer.SetImageAlpha(pose.alpha);
        }
    }

    bool offsetsAssumeScreen;
    bool alphaNeedsPicture;
};

}  // namespace

std::unique_ptr<LayerPoser> LayerPoser::For(const DisplayTraits& traits) {
    switch (traits.posing) {
        case DisplayTraits::Posing::Anchored: return std::make_unique<AnchoredPoser>();
        case DisplayTraits::Posing::Gliding: return std::make_unique<GlidingPoser>(traits);
        // Leaves the switch for the return below it, so a poser comes back for any value.
        case DisplayTraits::Posing::DisplayObjects: break;
    }
    return std::make_unique<DisplayObjectPoser>();
}

}  // namespace Pavo
