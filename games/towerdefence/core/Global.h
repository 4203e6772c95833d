#pragma once

namespace Kz9Tower {

/// What passes from screen to screen: which level is played, and how the last one ended. It lasts for the launch.
///
///     Global::Current().level = 3;
struct Global {
    struct Values {
        int level = -1;              ///< 1 to 12 for the story, 13 for endless; -1 before any is chosen.
        int challenge = 0;           ///< 0 the level itself, 1 or 2 a challenge.
        bool levelUnbeaten = false;  ///< The last win was the level's first clear.
        int stars = 2;               ///< Of the last win, 1 to 3.
        int sheep = 20;              ///< Left at the last win.
        int endlessWave = 0;         ///< Reached in endless play.
    };

    static Values& Current();
};

}  // namespace Kz9Tower
