/*
 * Finds scene objects by name, throwing if one is absent, and gives two ways to end a particle
 * effect.
 */
#include "games/blocks/engine/view/Stage.h"

#include "platform/core/Strings.h"

namespace BlockBoard {

using namespace engine;

SceneObject& SceneObjectNamed(std::string_view name) {
    const Ref<SceneObject> object = SceneObject::Find(name);
    if (!object) throw AbsentObject("The scene has no object \"" + engine::Strings::Excerpt(name) + "\".");
    return *object;
}

ParticleSystem& SceneFx(std::string_view name) { return SceneObjectNamed(name).RequireComponent<ParticleSystem>(); }

void StopAndClear(ParticleSystem& fx) {
    // Stopping only ends the emission; clearing also removes the particles already in the air.
    fx.Stop();
    fx.Clear();
}

void PlayOrClear(ParticleSystem& fx, bool play) { play ? fx.Play() : StopAndClear(fx); }

// Here the particles already emitted live out their time.
void PlayOrStop(ParticleSystem& fx, bool play) { play ? fx.Play() : fx.Stop(); }

}  // namespace BlockBoard
