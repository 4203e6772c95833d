#pragma once

#include <string>
#include <vector>

namespace Zipwick {

/// The kart racer's six trophies and its racer unlocks. Everything that they count lives in the save; the
/// thresholds come from the configuration. The end screens announce what a race or cup has earned, in the order
/// that `PlanAnnouncements` gives.
struct TrophyManager {
    enum class Trophy { FirstRace, WickedFast, HitHard, Booster, AllRacers, Legend };
    static constexpr int kTrophies = 6;
    static constexpr int kFirstRacePoints = 300;            ///< In one cup.
    static constexpr const char* kFirstUnlock = "Bofflin";  ///< Always the first racer that coins unlock.

    /// The player's points in the cup that has just ended; 0 at any other time.
    static int& cupPoints();

    /// The player's kart fired its turbo, or hit another kart with a power-up. Saved with the next save.
    static void OnTurboBoost();
    static void OnVehicleHit();

    /// Earned now, and not before.
    static bool CheckUnlock(Trophy trophy);
    static std::vector<Trophy> GetTrophiesUnlocked();
    /// Unlocks at most one racer, when the lifetime coins have paid for one more, and saves; its id, or empty.
    static std::string UnlockCharacter();
    static void UnlockCharInternal(const std::string& racerId);
    /// Marks the trophy earned, and saves.
    static void UnlockTrophy(Trophy trophy);

    /// One step of the end screen's announcements, each shown until its popup is closed.
    struct Announcement {
        enum class Kind { Trophy, Racer, Reveal };
        Kind kind;
        Trophy trophy = Trophy::FirstRace;  ///< For `Trophy`.
        int racerGuiId = 0;                 ///< For `Racer`.
        int delayMs = 0;
    };
    /// The trophies earned, a racer that the coins unlock (saved at once), `AllRacers` if that unlock earns it, and
    /// last the reveal of the screen's buttons. Each trophy comes once.
    static std::vector<Announcement> PlanAnnouncements();
};

}  // namespace Zipwick
