/*
 * Overwrites the object's world y alone in the late update, so x and z still follow the hero.
 */
#include "games/lanedefence/heroes/CharacterShadow.h"

#include "platform/scene/Transform.h"

namespace Wobbletons {

void CharacterShadow::Describe(engine::Type<CharacterShadow>&) {}

void CharacterShadow::OnLateUpdate() {
    engine::Vec3 position = transform().position();
    position.y = kGroundHeight;
    transform().SetPosition(position);
}

}  // namespace Wobbletons
