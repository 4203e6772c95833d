#pragma once

#include "platform/render/Renderer.h"

namespace Variables {

/// Scrolls two textures of its renderer's own material with game time; the second at `scrollOffset` of the speed.
class TextureScroll2UV : public engine::Component {
public:
    static void Describe(engine::Type<TextureScroll2UV>& type);

    engine::Ref<engine::Renderer> rend;
    float scrollSpeedX = 0;
    float scrollSpeedY = 0;
    float scrollOffset = 0.5f;

protected:
    void OnStart() override;
    /// Offsets the texture of that name by the time since the start, times the speeds and `speedFactor`.
    void Scroll(std::string_view texture, float speedFactor);

private:
    void OnUpdate() override;

    float startTime = 0;
};

/// The same with the names of the two textures given, each scrolled only while its flag is on.
class TextureScroll2UVsModular final : public TextureScroll2UV {
public:
    static void Describe(engine::Type<TextureScroll2UVsModular>& type);

    std::string Tex1;
    std::string Tex2;
    bool UseTex1 = false;
    bool UseTex2 = false;

private:
    void OnUpdate() override;
};

}  // namespace Variables
