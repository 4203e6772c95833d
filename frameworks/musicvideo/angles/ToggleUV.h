#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "frameworks/musicvideo/angles/VideoSwitchEffect.h"
#include "platform/ui/RawImage.h"

namespace MusicVideo {

/// Beside a segment's raw image. Each frame of the video holds every camera angle as an equal tile, and this chooses
/// the one that shows. A *position* is a place in the order in which taps visit the *tiles*.
class ToggleUV final : public CopyComponent {
public:
    enum class Orientation_Type {
        Portrait,   ///< Side by side, tile 0 on the left.
        Landscape,  ///< Stacked, tile 0 at the top.
    };

    static void Describe(engine::Type<ToggleUV>& type);

    /// Each tile's share of the frame.
    static std::vector<engine::Rect> GetUVRects(Orientation_Type orientation, int tiles);

    /// Flips to the next position, and raises `OnVideoSwitched`.
    void SlideRawImage();
    /// Jumps to a position. One that does not exist is ignored.
    void SlideToTargetRect(int position);

    int GetCurrentIndex() const { return currentIndex; }
    /// Changes the position, but not the picture.
    void UpdateIndex(int position) { currentIndex = position; }
    /// The tile at a position. Where the order says nothing, that is the position itself.
    int ConvertValtoIndex(int position) const;

    Orientation_Type orientation = Orientation_Type::Portrait;
    int subVideos = 1;
    std::vector<int> subVideoOrder;
    int startingIndex = 0;  ///< A tile, not a position.

    // The copy's `Border` rule says which of these apply.
    bool exteriorBorder = false;
    float downscaleW = 0;
    float downscaleH = 0;
    int targetBorderVideoIndex = 0;
    bool borderMask = false;
    engine::Ref<engine::SceneObject> borderGO;
    float downscale = 0.95f;

    bool hasVideoSwitchEffect = false;
    engine::Ref<engine::SceneObject> vse;  ///< A template with a `VideoSwitchEffect`.
    VideoSwitchEffect::VideoSwitchEffects selectedVideoEffect{};

    engine::Event<> OnVideoSwitched;

private:
    void OnCreate() override;

    void AspectRatioFit();
    void AddSwitchEffect();
    void MoveTo(int position);
    void ShowTile(int tile);
    void FitBorder();

    std::vector<engine::Rect> uvRects;  ///< By tile.
    int currentIndex = 0;
};

}  // namespace MusicVideo
