/*
 * Finds the round pictures for a villain by searching the groups in their listed order.
 */
#include "games/herosar/hud/TargetRangeRoundImages.h"

#include "games/herosar/session/Lists.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void RoundImageGroup::Describe(Type<RoundImageGroup>& type) {
    type.Field("villain", &RoundImageGroup::villain).Field("roundBackgrounds", &RoundImageGroup::roundBackgrounds);
}

void TargetRangeRoundImages::Describe(Type<TargetRangeRoundImages>& type) {
    type.Field("groups", &TargetRangeRoundImages::groups);
}

// The result points into `groups`, so do not keep it across a change to that list.
const RoundImageGroup* TargetRangeRoundImages::GetVillainGroup(VillainPick villain) const {
    return FindBy(groups, &RoundImageGroup::villain, villain);
}

}  // namespace com::lantermoss::kestroar
