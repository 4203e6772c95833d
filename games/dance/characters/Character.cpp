/*
 * Swaps the animation clips of the three main characters by handing one override set to each.
 */
#include "games/dance/characters/Character.h"

namespace Tressol::Nivra::Characters {

void Character::Describe(engine::Type<Character>& type) {
    type.Field("Animator", &Character::Animator)
        .Field("OtherAnimator", &Character::OtherAnimator)
        .Method("Updateanimations", &Character::Updateanimations);
}

void SetAnimator::Describe(engine::Type<SetAnimator>& type) {
    type.Field("overrideControllers", &SetAnimator::overrideControllers)
        .Field("nivra", &SetAnimator::nivra)
        .Field("ruffo", &SetAnimator::ruffo)
        .Field("quibb", &SetAnimator::quibb)
        .Method("set", &SetAnimator::set);
}

// The same set goes to all three, so they stay alike. An index outside overrideControllers makes
// at() throw, and all three characters must be assigned.
void SetAnimator::set(int index) {
    for (const auto& character : {nivra, ruffo, quibb}) character->Updateanimations(*overrideControllers.at(index));
}

}  // namespace Tressol::Nivra::Characters
