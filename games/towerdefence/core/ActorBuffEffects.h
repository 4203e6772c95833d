#pragma once

#include <map>

#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/data/Buff.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// The looping effects that an actor's buffs show on it while they last: made under the actor through the level's
/// world, and found again by the ids that the buffs keep.
class ActorBuffEffects {
public:
    /// The hooks for the actor's `BuffComponent`. The holder is the actor's own member; the hooks do nothing once the
    /// actor is gone.
    BuffEffects On(engine::Component& actor);
    /// The effect of that id, or none.
    engine::Ref<Pavo::Effect> Find(int id) const;

private:
    std::map<int, engine::Ref<Pavo::Effect>> effects;
    int next = 1;
};

}  // namespace Kz9Tower
