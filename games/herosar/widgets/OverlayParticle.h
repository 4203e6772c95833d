#pragma once

#include <array>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

/// A burst of images that fly apart as 2D bodies.
class OverlayParticle final : public engine::Component {
public:
    static void Describe(engine::Type<OverlayParticle>& type);

    void Emit();
    void Clear();

    engine::Ref<engine::Image> particleTemplate;  ///< Has a `Rigidbody2D` beside it.
    std::vector<engine::Ref<engine::Sprite>> particleSprites;
    engine::Vec2 emitForce;          ///< The least and the greatest impulse.
    std::array<int, 2> emitCount{};  ///< From the first up to, but not including, the second.
    float emitLife = 0;              ///< Seconds; 0 or less is for ever.
    float fadeTime = 0;
    bool emitOnStart = false;

private:
    void OnStart() override;

    engine::Image& Spawn();

    std::vector<engine::Ref<engine::Image>> spawns;
};

}  // namespace com::lantermoss::kestroar
