#pragma once

#include "testing/rig/Rig.h"

namespace Playset {

/// From the title, by touches, into the bakery.
inline void EnterBakery(rig::Rig& rig) {
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Enter");
    rig.Tap("Enter");
    rig.RunUntilShown("Dough");
}

/// Brings Pim in from the character panel, and lets it settle.
inline void BringPim(rig::Rig& rig) {
    rig.Tap("CharacterSelect");
    rig.RunUntilShown("PimBubble(Clone)");
    rig.Tap("PimBubble(Clone)");
    rig.RunUntilShown("Pim(Clone)");
    rig.RunFor(1);
}

}  // namespace Playset
