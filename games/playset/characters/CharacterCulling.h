#pragma once

#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class SpriteSkin;
}

namespace Playset {

/// Turns a character's skinned sprites off while it stands beyond the sides of the input handler's view, and on again
/// when it comes back. Decides again only when the camera or the character has moved.
class CharacterCulling final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterCulling>& type);

    /// World units beyond each side of the view that still count as inside it.
    static constexpr float CAMERA_SIZE_BUFFER = 2.0f;

    /// The same horizontal test for another object, against the camera where it was last seen.
    bool IsWithinCameraBounds(const engine::SceneObject& other) const;
    void SetSpriteEnabled(bool enabled);
    bool WithinBounds() const { return m_withinBounds; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool m_withinBounds = true;
    std::vector<engine::Ref<engine::SpriteSkin>> m_spriteSkins;
    engine::Vec3 m_cachedCameraPosition;
    engine::Vec3 m_cachedPersonalPosition;
    float cameraSizeX = 0;  ///< Half the view's width, in world units.
};

}  // namespace Playset
