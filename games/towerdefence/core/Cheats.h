#pragma once

namespace Kz9Tower {

/// The developers' keys, polled every frame by the router. They do nothing unless the container's debug console is
/// on, and nothing while a text field is being typed in. In a level: 1 shows the towers' reach, 3 adds 500 energy, 4
/// rescues a sheep, 5 shows the first bug's card, 6 grants a trophy, 8 shows the screen's margin, D, F and G disable,
/// boss-disable and enable the selected tower, L loses, M sends ten bugs, W wins, keypad plus, minus and 0 change the
/// time scale, P freezes, C ends the protocols' cooldowns and B brings the boss of levels 11 and 12. Elsewhere: 2 wins
/// level 2, A lists the loaded bundles, I meets every bug and tower, N walks the map's robot on, and U and Y clear the
/// story without and with its challenges. Only the first key of a frame acts.
class Cheats final {
public:
    void Update();
    void InGameCheats();

private:
    void MenuCheats();
};

}  // namespace Kz9Tower
