/*
 * Has the spare camera of each pair render, in list order, into one temporary screen-sized target,
 * then makes a window of that target the texture's new content, fully opaque.
 */
#include "games/selfie/camera/CameraTable.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {

void CameraPair::Describe(engine::Type<CameraPair>& type) {
    type.Field("m_active", &CameraPair::m_active).Field("m_inactive", &CameraPair::m_inactive);
}

void CameraTable::Describe(engine::Type<CameraTable>& type) { type.Field("m_cameras", &CameraTable::m_cameras); }

void CameraTable::CaptureInto(engine::Texture& texture, int sourceX) const {
    const engine::Ref<engine::RenderTarget> frame =
        engine::RenderTarget::Create(engine::Screen::Width(), engine::Screen::Height());
    for (const CameraPair& pair : m_cameras) {
        if (!pair.m_active || !pair.m_inactive) continue;
        engine::Camera& spare = *pair.m_inactive;
        spare.CopyFrom(*pair.m_active);
        // What the spare holds after the copy is put back once it has rendered, so no spare still
        // refers to the frame when it is destroyed below.
        const engine::Ref<engine::RenderTarget> own = std::exchange(spare.targetTexture, frame);
        spare.Render();
        spare.targetTexture = own;
    }
    // The target is read from its bottom-left corner, as far as both reach.
    const engine::Bitmap& drawn = frame->bitmap();
    engine::Bitmap part(texture.width(), texture.height());
    // The shift is negative: with `sourceX` 100, column 100 of the frame lands in column 0 of the
    // part.
    part.Paste(drawn, -sourceX, 0);
    for (engine::Color32& pixel : part.pixels()) pixel.a = 255;
    texture.SetBitmap(std::move(part));
    engine::Destroy(frame);
}

}  // namespace Selfie
