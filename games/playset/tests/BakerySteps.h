#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "testing/rig/BareBands.h"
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

/// Fails when `screen` ("the clinic") leaves a band of rows across it, each one colour from end to end, taller than an
/// eighth of its height: a room whose parts stand in a strip between bands of bare wall.
inline void ExpectNoTallBareBand(const engine::Bitmap& shot, std::string_view screen) {
    constexpr float kMostBare = 1 / 8.f;  // of the height
    const rig::BareBand bare = rig::TallestBareBand(shot);
    EXPECT_LT(static_cast<float>(bare.height()), static_cast<float>(shot.height()) * kMostBare)
        << screen << " is bare from " << bare.from << " to " << bare.to << " pixels above the foot, "
        << 100 * bare.height() / shot.height() << "% of its height";
}

}  // namespace Playset
