/*
 * Cuts round holes into the alpha channel of textures, for a mask over an image and for a cover
 * that fingers rub away, and switches between several such covers. The mask and the card each hold
 * a texture of their own, made anew on reset, and pass their strokes to one shared disc eraser, so
 * the pixels themselves are the record of what is gone. A pointer event becomes a segment on the
 * screen, then one in surface pixels, then a row of discs. The manager fills its list of children
 * at start, and its index methods work on that list.
 */
#include "frameworks/musicvideo/interactive/Scratching.h"

#include "frameworks/musicvideo/Lists.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"

namespace MusicVideo {

using namespace engine;

namespace {

/// Makes a disc transparent, its columns rounded up to whole pixels. Returns whether any pixel changed.
bool EraseDisc(Texture& texture, int xCenter, int yCenter, int radius) {
    // Gives a half-open range cut to the texture: center 2 and reach 5 on a side of 10 give 0 to
    // 8. A disc wholly outside gives an empty range, and 64-bit sums keep extreme centers from
    // overflowing.
    const auto onTexture = [](std::int64_t center, std::int64_t reach, std::int64_t side) {
        return std::pair{std::clamp<std::int64_t>(center - reach, 0, side),
                         std::clamp<std::int64_t>(center + reach + 1, 0, side)};
    };

    bool changed = false;
    const auto [left, right] = onTexture(xCenter, radius, texture.width());
    for (std::int64_t x = left; x < right; ++x) {
        // Never negative, as x stays within a radius of the center. With radius 5, a column 3 away
        // gives 25 - 9 = 16 and reach 4; a column 2 away gives the root of 21, rounded up to 5.
        const std::int64_t squared = std::int64_t{radius} * radius - (x - xCenter) * (x - xCenter);
        const int reach = Math::CeilToInt(std::sqrt(static_cast<float>(squared)));
        const auto [bottom, top] = onTexture(yCenter, reach, texture.height());
        for (std::int64_t y = bottom; y < top; ++y) {
            const std::size_t pixel = x + y * texture.width();
            // Editing sends the texture to the graphics device again, so it is asked for only when there is a change.
            if (texture.bitmap().pixels()[pixel].a == 0) continue;
            texture.EditBitmap().pixels()[pixel].a = 0;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

void RevealMask::Describe(Type<RevealMask>& type) {
    type.Field("scratchRadius", &RevealMask::scratchRadius)
        .Field("OnScratch", &RevealMask::OnScratch)
        .Method("Scratch", [](RevealMask& self, Vec2 at) { self.Scratch(Math::ToInt(at.x), Math::ToInt(at.y)); })
        .Method("Reset", &RevealMask::Reset);
}

void RevealMask::Reset() {
    Destroy(maskTexture);
    const Vec2 size = rect().sizeDelta();
    maskTexture = Texture::Create(Math::ToInt(size.x), Math::ToInt(size.y), Color::Black);
    RequireComponent<Image>().material->SetMainTexture(maskTexture);
}

void RevealMask::Scratch(int xCenter, int yCenter) {
    // Rubbing where all is already transparent changes no pixel, so it raises no event.
    if (maskTexture && EraseDisc(*maskTexture, xCenter, yCenter, scratchRadius)) OnScratch.Raise();
}

void ScratchCard::Describe(Type<ScratchCard>& type) {
    type.Field("cover", &ScratchCard::cover)
        .Field("brushRadius", &ScratchCard::brushRadius)
        .Method("Reset", &ScratchCard::Reset)
        .Method("Clear", &ScratchCard::Clear);
}

void ScratchCard::OnCreate() {
    // A card that has never been shown may have been cleared already.
    if (!surface) Reset();
}

void ScratchCard::Reset() {
    Destroy(surface);
    // Strokes go into this texture and not into the cover, which Progress needs whole as its
    // measure.
    surface = Texture::Create(cover->bitmap());
    RequireComponent<RawImage>().texture = surface;
}

void ScratchCard::Clear() {
    // A card cleared before its creation gets its surface here; OnCreate then finds it and leaves
    // it cleared.
    if (!surface) Reset();
    for (Color32& pixel : surface->EditBitmap().pixels()) pixel.a = 0;
}

float ScratchCard::Progress() const {
    if (!surface) return 0;
    const auto covered = [](const Texture& texture) {
        return std::ranges::count_if(texture.bitmap().pixels(), [](Color32 pixel) { return pixel.a > 0; });
    };
    // Pixels that are transparent in the cover itself do not count. With 200 visible pixels in the
    // cover and 50 left, the result is 1 - 50 / 200 = 0.75. The lower bound of 1 avoids a division
    // by zero, so a wholly transparent cover counts as gone.
    return 1 - static_cast<float>(covered(*surface)) / std::max<float>(covered(*cover), 1);
}

std::optional<Vec2> ScratchCard::PixelUnder(Vec2 screen) const {
    const std::optional<Vec2> local = ScreenSpace::ToLocal(transform(), screen, ScreenSpace::CameraOf(object()));
    const Rect area = rect().rect();
    if (!local || area.width <= 0 || area.height <= 0) return std::nullopt;
    // On an area 200 wide that starts at -100, with a surface of 400 pixels, local x 0 becomes 100
    // * 2 = 200. The result may lie off the surface; EraseDisc does the clipping.
    return (*local - area.min()) * Vec2{surface->width() / area.width, surface->height() / area.height};
}

void ScratchCard::Rub(Vec2 fromScreen, Vec2 toScreen) {
    const std::optional<Vec2> from = PixelUnder(fromScreen), to = PixelUnder(toScreen);
    if (!from || !to) return;
    // Dabs half a radius apart leave no gap in the stroke of a quick finger.
    const float length = std::min((*to - *from).Length(), surface->size().Length());
    // With radius 16, a stroke of 40 pixels takes 1 + 5 = 6 dabs. Capping the length at the
    // surface's diagonal bounds the work for a far-off position, and a radius of 0 cannot divide
    // by zero.
    const int dabs = 1 + Math::ToInt(2 * length / std::max(brushRadius, 1));
    // Counting from 1 puts the last dab exactly on the end point. A press, whose two ends are
    // equal, makes a single dab.
    for (int dab = 1; dab <= dabs; ++dab) {
        const Vec2 at = Lerp(*from, *to, static_cast<float>(dab) / dabs);
        EraseDisc(*surface, Math::FloorToInt(at.x), Math::FloorToInt(at.y), brushRadius);
    }
}

void InteractiveOverlayManager::Describe(Type<InteractiveOverlayManager>& type) {
    using Self = InteractiveOverlayManager;
    type.Field("index", &Self::index)
        .Field("isHiddenByDefault", &Self::isHiddenByDefault)
        .Method("ChangeToIndex", &Self::ChangeToIndex)
        .Method("IncrementIndex", &Self::IncrementIndex)
        .Method("ShowRubObject", &Self::ShowRubObject)
        .Method("HideRubObjects", &Self::HideRubObjects)
        .Method("ResetCurrentRubObject", &Self::ResetCurrentRubObject)
        .Method("ClearCurrentRubObject", &Self::ClearCurrentRubObject)
        .Method("ResetAllRubObjects", &Self::ResetAllRubObjects)
        .Method("ClearAllRubObjects", &Self::ClearAllRubObjects);
}

void InteractiveOverlayManager::OnStart() {
    for (const Ref<Transform>& child : transform().Children()) rubObjectLst.push_back(child->object());
    ChangeToIndex(index);
    // Must come last, since ChangeToIndex has just shown a child.
    if (isHiddenByDefault) HideRubObjects();
}

void InteractiveOverlayManager::ChangeToIndex(int newIndex) {
    index = newIndex;
    HideRubObjects();
    // An index outside the list is kept but leaves everything hidden; ShowRubObject would throw on
    // it.
    if (HasIndex(rubObjectLst, index)) ShowRubObject();
}

void InteractiveOverlayManager::IncrementIndex() {
    if (object().IsActive()) ChangeToIndex(NextIndex(index, rubObjectLst.size()));
}

void InteractiveOverlayManager::HideRubObjects() {
    for (const Ref<SceneObject>& rubObject : rubObjectLst) rubObject->SetActive(false);
}

void InteractiveOverlayManager::ResetAllRubObjects() {
    for (int place = 0; place < std::ssize(rubObjectLst); ++place) CardAt(place).Reset();
}

void InteractiveOverlayManager::ClearAllRubObjects() {
    for (int place = 0; place < std::ssize(rubObjectLst); ++place) CardAt(place).Clear();
}

ScratchCard& InteractiveOverlayManager::CardAt(int place) const {
    // An index outside the list throws, and so does a negative one, which turns into a huge
    // unsigned number.
    return rubObjectLst.at(place)->transform().Child(0).object().RequireComponent<ScratchCard>();
}

}  // namespace MusicVideo
