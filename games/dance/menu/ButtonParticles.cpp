/*
 * Clones a particle template at each click of the button on its object, and destroys the clones
 * once they have stopped playing.
 */
#include "games/dance/menu/ButtonParticles.h"

#include "platform/ui/Button.h"

namespace Tressol::Nivra::UI {

void ButtonParticles::Describe(engine::Type<ButtonParticles>& type) {
    type.Field("effect", &ButtonParticles::effect).Method("DoParticleEffect", &ButtonParticles::DoParticleEffect);
}

void ButtonParticles::OnCreate() {
    RequireComponent<engine::Button>().onClick.Add(this, &ButtonParticles::DoParticleEffect);
}

void ButtonParticles::DoParticleEffect() {
    // The clone gets the button's own parent, so that the local position and sibling index copied
    // below mean the same for both.
    engine::ParticleSystem& burst = engine::Clone(*effect, engine::Placement{transform().parent()});
    burst.transform().SetLocalPosition(transform().localPosition());
    burst.transform().SetLocalScale(engine::Vec3::One);
    // Taking the button's index moves the button one place on, so the burst is drawn before it.
    burst.transform().SetSiblingIndex(transform().SiblingIndex());
    burst.object().SetName("Particles - " + name());
    spawnedParticles.emplace_back(burst);
}

void ButtonParticles::OnUpdate() {
    std::erase_if(spawnedParticles, [](const engine::Ref<engine::ParticleSystem>& burst) {
        if (burst && burst->IsPlaying()) return false;
        // A clone that is already gone only leaves the list.
        if (burst) engine::Destroy(burst->object());
        return true;
    });
}

}  // namespace Tressol::Nivra::UI
