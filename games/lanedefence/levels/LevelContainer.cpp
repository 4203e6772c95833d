/*
 * Registers the held level and its setter by name, for access through the type description.
 */
#include "games/lanedefence/levels/LevelContainer.h"

namespace Wobbletons {

void LevelContainer::Describe(engine::Type<LevelContainer>& type) {
    type.Field("_level", &LevelContainer::_level).Method("SetLevel", &LevelContainer::SetLevel);
}

}  // namespace Wobbletons
