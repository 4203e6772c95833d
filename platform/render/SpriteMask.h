#pragma once

#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {

/// The shape of a sprite, never shown itself, that clips the sprite renderers that name it as their `mask`: they show
/// only where its sprite is not transparent. It lies in its object's xy plane, at the sprite's own size, with the
/// pivot on the object's position: a round frame for a rectangular photo.
class SpriteMask final : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    /// Until the painter's matching PopMask, only what lies inside the shape is drawn. Pushes nothing, and gives
    /// false, while the mask is switched off or has no picture.
    bool Push(Painter& painter) const;

    Ref<Sprite> sprite;  ///< May be absent: it then clips nothing.
};

}  // namespace engine
