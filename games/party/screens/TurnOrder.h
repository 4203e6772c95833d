#pragma once

#include <array>

namespace QEL {

/// The party's turn order, decided when the order popup opens: each player draws a different number from 1 to 6,
/// and the highest goes first. The taps only reveal it.
struct TurnOrder {
    std::array<int, 4> numbers{};  ///< By player.
    std::array<int, 4> order{};    ///< Players, the first to play first.

    static TurnOrder Draw();
};

}  // namespace QEL
