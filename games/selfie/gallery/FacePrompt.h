#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
}

namespace Selfie {

/// A picture on the photo screens that goes with the face slot the child chose last: it shows the sprite at that
/// slot's position, counted round the list.
class FacePrompt final : public engine::Component {
public:
    static void Describe(engine::Type<FacePrompt>& type);

    engine::Ref<engine::Image> m_faceImage;
    std::vector<engine::Ref<engine::Sprite>> m_faceSprites;

private:
    void OnEnable() override;
};

}  // namespace Selfie
