#pragma once

#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace SigilIDCreator {

/// An image that, under a mask, shows only where the mask is not.
class InvertedMaskImage final : public engine::Image {
public:
    engine::Ref<engine::Material> materialForDrawing() const override;

private:
    void OnCreate() override;
    void OnDestroy() override { engine::Destroy(inverted); }

    engine::Ref<engine::Material> inverted;  ///< Its own, so that other users of `material` are masked as usual.
};

}  // namespace SigilIDCreator
