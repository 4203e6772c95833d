/*
 * Paints each particle system below with its own brush, tinted here and given this material if
 * there is one.
 */
#include "platform/particles/UiParticles.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"

namespace engine {

void UiParticles::Paint(Painter& painter, const Mat4&, Color tint) const {
    const Quat facing = canvas()->transform().rotation();
    for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>()) {
        // A system under a nested UiParticles belongs to that one; without this test it would be
        // drawn twice.
        if (system->object().GetComponentInParent<UiParticles>() != this) continue;
        Brush brush = system->BrushFor(0);
        brush.tint = tint * color;
        if (material) brush.material = material.Get();
        system->Paint(painter, facing, brush);
    }
}

}  // namespace engine
