#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

/// A sticker on the picture. After its time it peels away, and its back slides down and falls off.
class FaceTrackSticker final : public engine::Component {
public:
    static void Describe(engine::Type<FaceTrackSticker>& type);

    void SetImage(engine::Ref<engine::Sprite> newSprite, float newSize = -1);
    void SetLifetime(float value) { stickerLifetime = value; }
    void RemoveSticker();

    engine::Ref<engine::Image> stickerImage, stickerBack;  ///< Filled images.

private:
    void OnUpdate() override;

    void ShowPeel();

    float stickerLifetime = 3;
    float stickerCurTime = 0;
    float peelPercent = 0;
    bool removedSticker = false;
};

}  // namespace com::lantermoss::kestroar
