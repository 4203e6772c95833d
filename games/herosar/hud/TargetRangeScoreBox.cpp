/*
 * Registers the two score texts by name, so that they can be assigned from outside the code.
 */
#include "games/herosar/hud/TargetRangeScoreBox.h"

#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetRangeScoreBox::Describe(Type<TargetRangeScoreBox>& type) {
    type.Field("currentScoreBox", &TargetRangeScoreBox::currentScoreBox)
        .Field("highScoreBox", &TargetRangeScoreBox::highScoreBox);
}

}  // namespace com::lantermoss::kestroar
