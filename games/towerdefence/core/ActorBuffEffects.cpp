/*
 * Gives an actor's buffs two hooks that share this holder's map: one makes a looping effect under
 * the actor and returns its id, the other looks the id up and deletes the effect after a delay.
 * The hooks keep the holder's address, so each tests the actor, which owns the holder, before it
 * touches the map.
 */
#include "games/towerdefence/core/ActorBuffEffects.h"

#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"

namespace Kz9Tower {

BuffEffects ActorBuffEffects::On(engine::Component& actor) {
    const engine::Ref<engine::Component> owner = actor;
    return {.create =
                [owner, this](const std::string& name, float scale) {
                    const engine::Ref<GameKZ9> game = GameKZ9::instance();
                    const engine::Ref<World> world = game ? game->world() : nullptr;
                    if (!owner || !world) return 0;
                    const engine::Ref<Pavo::Effect> effect =
                        world->CreateEffect(name, {}, owner->object(), true, scale, -1);
                    if (!effect) return 0;
                    // Ids count up from 1 and are not reused, so 0 can mean that no effect was
                    // made.
                    const int id = next++;
                    effects[id] = effect;
                    return id;
                },
            .destroy =
                [owner, this](int id, float delay) {
                    if (!owner) return;
                    const auto found = effects.find(id);
                    if (found == effects.end()) return;
                    if (found->second) found->second->Delete(delay);
                    effects.erase(found);
                }};
}

engine::Ref<Pavo::Effect> ActorBuffEffects::Find(int id) const {
    const auto found = effects.find(id);
    return found != effects.end() ? found->second : nullptr;
}

}  // namespace Kz9Tower
