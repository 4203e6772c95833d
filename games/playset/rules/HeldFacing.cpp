#include "games/playset/rules/HeldFacing.h"

namespace Playset {

namespace {

// The right hand of an unflipped character, or the left of a flipped one.
bool IsNearHand(bool flipped, Hand hand) { return hand == (flipped ? Hand::Left : Hand::Right); }

}  // namespace

HeldFacing FacingWhileHeld(bool holderIsCharacter, bool holderFlipped, Hand hand) {
    if (!holderIsCharacter) return holderFlipped ? HeldFacing::Left : HeldFacing::Right;
    if (hand == Hand::None) return HeldFacing::Holder;
    return IsNearHand(holderFlipped, hand) ? HeldFacing::Right : HeldFacing::Left;
}

engine::Vec2 HoldOffsetWhileHeld(engine::Vec2 holdOffset, bool holderIsCharacter, bool holderFlipped, Hand hand) {
    if (!holderIsCharacter || hand == Hand::None || IsNearHand(holderFlipped, hand)) return holdOffset;
    return {-holdOffset.x, holdOffset.y};
}

}  // namespace Playset
