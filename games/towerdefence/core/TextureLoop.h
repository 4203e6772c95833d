#pragma once

#include "platform/render/Renderer.h"

namespace Kz9Tower {

/// Scrolls the main texture of its renderer's material sideways, `scrollSpeed` times its width a second of game
/// time: flowing water, a conveyor.
class TextureLoop final : public engine::Component {
public:
    static void Describe(engine::Type<TextureLoop>& type);

    float scrollSpeed = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Renderer> rend;
};

}  // namespace Kz9Tower
