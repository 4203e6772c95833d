/*
 * Picks a layer's sprite by name from the library and hands the layer's matrix, offset and colour
 * to the image that draws it. The image comes from `Setup`, so that has to run before a sprite,
 * transform or colour is set. The last name and frame are remembered, so the search through the
 * library runs only on a change.
 */
#include "games/herosar/tessik/TessikCanvasSprite.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "platform/core/Type.h"
#include "platform/core/math/Math.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

Ref<Sprite> Named(const std::vector<Ref<Sprite>>& sprites, const std::string& name) {
    const auto found =
        std::ranges::find_if(sprites, [&](const Ref<Sprite>& sprite) { return sprite && sprite->name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

}  // namespace

void TessikCanvasSprite::Describe(Type<TessikCanvasSprite>& type) {
    type.Field("overrideSpriteName", &TessikCanvasSprite::overrideSpriteName)
        .Field("colorMode", &TessikCanvasSprite::colorMode);
}

void TessikCanvasSprite::UpdateSprite(const std::vector<Ref<Sprite>>& librarySprites,
                                      const std::string& libraryItemName, int frameIndex) {
    if (librarySprites.empty() || libraryItemName.empty() || frameIndex < 0) return;
    // An override that has been cleared must bring the frame back, even while the name and the
    // index stay the same.
    const bool overrideEnded = showsOverride && overrideSpriteName.empty();
    if (libraryItemName == prevLibraryItemName && frameIndex == prevFrameIndex && !overrideEnded) return;
    prevLibraryItemName = libraryItemName;
    prevFrameIndex = frameIndex;

    // Indices count from 0 and names from 1: index 11 of "arm" looks for "arm-0012".
    const Ref<Sprite> frame = Named(librarySprites, fmt::format("{}-{:04}", libraryItemName, frameIndex + 1));
    showsOverride = frame && !overrideSpriteName.empty();
    spriteImage->sprite = showsOverride ? Named(librarySprites, overrideSpriteName) : frame;
    spriteImage->SetNativeSize();
}

// The image makes its own comparison first, so a new offset reaches it even under an unchanged
// matrix.
void TessikCanvasSprite::SetTransform(const TessikMatrix& value, bool forced) {
    spriteImage->UpdateGeometry(value, offset, forced);
    if (std::exchange(matrix, value) == value && !forced) return;
    transform().SetLocalPosition({value.x, -value.y, transform().localPosition().z});
}

void TessikCanvasSprite::SetColor(float a, Color tintColor, float tintPercent) {
    spriteImage->color = Lerp(Color::White, tintColor, tintPercent).WithAlpha(a);
}

float TessikCanvasSprite::GetRotation() const { return 90 - std::atan2(matrix.d, matrix.c) * Math::kRadToDeg; }

}  // namespace com::lantermoss::kestroar
