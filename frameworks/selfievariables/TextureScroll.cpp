/*
 * Slides textures by setting their offsets from the time since the start. Both components use the
 * same Scroll and start time, and differ in where the texture names come from and whether a
 * texture can be left out.
 */
#include "frameworks/selfievariables/TextureScroll.h"

#include "platform/core/Time.h"

namespace Variables {

void TextureScroll2UV::Describe(engine::Type<TextureScroll2UV>& type) {
    type.Field("scrollSpeedX", &TextureScroll2UV::scrollSpeedX)
        .Field("scrollSpeedY", &TextureScroll2UV::scrollSpeedY)
        .Field("scrollOffset", &TextureScroll2UV::scrollOffset);
}

void TextureScroll2UV::OnStart() {
    rend = GetComponent<engine::Renderer>();
    startTime = engine::Time::Now();
}

void TextureScroll2UV::Scroll(std::string_view texture, float speedFactor) {
    const float t = engine::Time::Now() - startTime;
    // The renderer's own copy of its material, so that others that share the asset keep still.
    const engine::Ref<engine::Material> material = rend->materials().at(0);
    // Worked out from the whole elapsed time, not added up per frame, so the frame rate does not
    // alter the speed. After 10 seconds at scrollSpeedX 0.2, a factor of 1 gives 2 and a factor of
    // 0.5 gives 1.
    material->SetTextureOffset(texture, {t * scrollSpeedX * speedFactor, t * scrollSpeedY * speedFactor});
}

void TextureScroll2UV::OnUpdate() {
    Scroll("_AlphaTex1", 1);
    Scroll("_AlphaTex2", scrollOffset);
}

void TextureScroll2UVsModular::Describe(engine::Type<TextureScroll2UVsModular>& type) {
    type.Base<TextureScroll2UV>()
        .Field("Tex1", &TextureScroll2UVsModular::Tex1)
        .Field("Tex2", &TextureScroll2UVsModular::Tex2)
        .Field("UseTex1", &TextureScroll2UVsModular::UseTex1)
        .Field("UseTex2", &TextureScroll2UVsModular::UseTex2);
}

void TextureScroll2UVsModular::OnUpdate() {
    // A texture whose flag goes off stays where it is; when the flag returns it jumps to the
    // offset for the full elapsed time.
    if (UseTex1) Scroll(Tex1, 1);
    if (UseTex2) Scroll(Tex2, scrollOffset);
}

}  // namespace Variables
