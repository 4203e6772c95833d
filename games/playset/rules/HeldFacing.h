#pragma once

#include "platform/core/math/Vec.h"

namespace Playset {

/// Which hand of a character holds a prop; `None` for its other attach points (a hat) and for holders that are not
/// characters.
enum class Hand { None, Right, Left };

/// The rotation a held prop takes each frame.
enum class HeldFacing { Right, Left, Holder };

/// What a prop held by a character faces: a hand on the side the character faces holds it facing right, the other
/// hand facing left; a point that is no hand leaves it turned as the character is. A holder that is no character
/// turns it left when flipped.
HeldFacing FacingWhileHeld(bool holderIsCharacter, bool holderFlipped, Hand hand);

/// The prop's hold offset, mirrored in x when it sits in the hand on the character's far side, so the grip stays in
/// the palm.
engine::Vec2 HoldOffsetWhileHeld(engine::Vec2 holdOffset, bool holderIsCharacter, bool holderFlipped, Hand hand);

}  // namespace Playset
