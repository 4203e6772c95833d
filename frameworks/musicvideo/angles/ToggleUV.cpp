/*
 * Shows one camera angle by pointing the raw image's UV rectangle at one tile of the frame.
 * OnCreate cuts the frame into tiles and shows the starting one. Flips and jumps then both pass
 * through MoveTo, which stores the position, translates it to a tile and refits the border. Only a
 * flip raises OnVideoSwitched, so a jump plays no switch effect. The bounds checks make a bad
 * position or tile leave the picture as it was.
 */
#include "frameworks/musicvideo/angles/ToggleUV.h"

#include "frameworks/musicvideo/Lists.h"
#include "frameworks/musicvideo/layout/ScreenFit.h"
#include "platform/ui/Fitters.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kPictureAspect = 16.f / 9;
constexpr int kMostTiles = Bitmap::kMaxSide;  ///< More would be thinner than a pixel.
constexpr int kMaskedPosition = 1;
constexpr Vec3 kFullSize{1, 1, 0};

}  // namespace

void ToggleUV::Describe(Type<ToggleUV>& type) {
    type.Base<CopyComponent>()
        .Field("orientation", &ToggleUV::orientation)
        .Field("subVideos", &ToggleUV::subVideos)
        .Field("subVideoOrder", &ToggleUV::subVideoOrder)
        .Field("startingIndex", &ToggleUV::startingIndex)
        .Field("exteriorBorder", &ToggleUV::exteriorBorder)
        .Field("downscaleW", &ToggleUV::downscaleW)
        .Field("downscaleH", &ToggleUV::downscaleH)
        .Field("targetBorderVideoIndex", &ToggleUV::targetBorderVideoIndex)
        .Field("borderMask", &ToggleUV::borderMask)
        .Field("borderGO", &ToggleUV::borderGO)
        .Field("downscale", &ToggleUV::downscale)
        .Field("hasVideoSwitchEffect", &ToggleUV::hasVideoSwitchEffect)
        .Field("vse", &ToggleUV::vse)
        .Field("selectedVideoEffect", &ToggleUV::selectedVideoEffect)
        .Field("OnVideoSwitched", &ToggleUV::OnVideoSwitched)
        .Method("SlideRawImage", &ToggleUV::SlideRawImage)
        .Method("SlideToTargetRect", &ToggleUV::SlideToTargetRect)
        .Method("GetCurrentIndex", &ToggleUV::GetCurrentIndex)
        .Method("UpdateIndex", &ToggleUV::UpdateIndex);
}

// Four tiles give a segment of 0.25. Side by side, tile 1 starts at x = 0.25. Stacked, tile 0
// starts at y = 0.75, because v runs upwards and the top tile has the highest start. A count of
// zero or less gives no rectangles.
std::vector<Rect> ToggleUV::GetUVRects(Orientation_Type orientation, int tiles) {
    std::vector<Rect> rects;
    for (int tile = 0; tile < tiles; ++tile) {
        const float uvSegment = 100.f / tiles * 0.01f;
        if (orientation == Orientation_Type::Portrait) rects.push_back({uvSegment * tile, 0, uvSegment, 1});
        if (orientation == Orientation_Type::Landscape)
            rects.push_back({0, uvSegment * (tiles - 1 - tile), 1, uvSegment});
    }
    return rects;
}

// Nothing waits for the start: a tap can come in the very frame in which the segment is made.
void ToggleUV::OnCreate() {
    // An order set in the scene wins over the copy's.
    if (subVideoOrder.empty()) subVideoOrder = copy().angleOrder;
    uvRects = GetUVRects(orientation, std::min(subVideos, kMostTiles));
    // Leaves currentIndex at 0, so the first flip goes to position 1 whatever tile starts.
    ShowTile(startingIndex);
    if (orientation == Orientation_Type::Landscape) AspectRatioFit();
    // Set once here; FitBorder does not touch the scale under this rule.
    if (exteriorBorder && copy().border == Border::Always) transform().SetLocalScale({downscaleW, downscaleH, 0});
    if (hasVideoSwitchEffect) AddSwitchEffect();
}

void ToggleUV::AspectRatioFit() {
    AspectRatioFitter& fitter = RequireComponent<AspectRatioFitter>();
    fitter.SetAspectMode(IsTablet() ? AspectMode::WidthControlsHeight : AspectMode::HeightControlsWidth);
    fitter.SetAspectRatio(kPictureAspect);
}

void ToggleUV::AddSwitchEffect() {
    // Each segment plays on its own clone, so one segment's running effect does not block
    // another's.
    const Ref<VideoSwitchEffect> effect = Clone(*vse).RequireComponent<VideoSwitchEffect>();
    OnVideoSwitched.Add(this, [this, effect] { effect->Play(selectedVideoEffect, rect()); });
}

int ToggleUV::ConvertValtoIndex(int position) const {
    return HasIndex(subVideoOrder, position) ? subVideoOrder[position] : position;
}

void ToggleUV::SlideRawImage() {
    // The count of tiles sets the ring, not the length of the order: with three tiles, position 2
    // goes back to 0.
    MoveTo(NextIndex(currentIndex, uvRects.size()));
    OnVideoSwitched.Raise();
}

void ToggleUV::SlideToTargetRect(int position) {
    if (!HasIndex(uvRects, position)) return;
    MoveTo(position);
    // Under this rule the next flip counts on from the tile. With order {2, 0, 1}, a jump to
    // position 0 stores 2, and the next flip wraps to position 0. It comes after MoveTo, so the
    // border was fitted to the position.
    if (copy().jumpStoresTile) currentIndex = ConvertValtoIndex(position);
}

void ToggleUV::MoveTo(int position) {
    // Stored before FitBorder, which reads it.
    currentIndex = position;
    ShowTile(ConvertValtoIndex(position));
    FitBorder();
}

void ToggleUV::ShowTile(int tile) {
    if (HasIndex(uvRects, tile)) RequireComponent<RawImage>().uvRect = uvRects[tile];
}

void ToggleUV::FitBorder() {
    if (copy().border == Border::OnChosenAngle) {
        // Compares a position, not a tile, with the target.
        const bool isFramed = exteriorBorder && currentIndex == targetBorderVideoIndex;
        // The full size has to be restored, or a segment would stay shrunk after leaving the
        // framed angle.
        transform().SetLocalScale(isFramed ? Vec3{downscaleW, downscaleH, 0} : kFullSize);
    } else if (copy().border == Border::OnSecondAngleWithMask && borderMask) {
        const bool isFramed = currentIndex == kMaskedPosition;
        transform().SetLocalScale(isFramed ? kFullSize * downscale : kFullSize);
        borderGO->SetActive(isFramed);
    }
}

}  // namespace MusicVideo
