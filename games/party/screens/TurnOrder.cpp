/*
 * Draws four different numbers and sorts the player indices by them.
 */
#include "games/party/screens/TurnOrder.h"

#include <algorithm>
#include <numeric>

#include "frameworks/pavo/util/Common.h"

namespace QEL {

TurnOrder TurnOrder::Draw() {
    std::array<int, 6> options{};
    std::iota(options.begin(), options.end(), 1);
    Pavo::Common::Shuffle(options);
    TurnOrder drawn;
    std::copy_n(options.begin(), drawn.numbers.size(), drawn.numbers.begin());
    std::iota(drawn.order.begin(), drawn.order.end(), 0);
    // Shuffling 1 to 6 and taking four rules out ties, so a plain sort is enough: numbers {2, 6,
    // 1, 5} give order {1, 3, 0, 2}.
    std::ranges::sort(drawn.order, [&](int a, int b) {
        return drawn.numbers[static_cast<std::size_t>(a)] > drawn.numbers[static_cast<std::size_t>(b)];
    });
    return drawn;
}

}  // namespace QEL
