#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Zipwick {

class ConfigZazuvIvadad;

/// One grand-prix cup: its tracks raced in turn by the player and a field of five, points by finishing place, the
/// standings, and each race's grid. Nothing of it is saved.
///
///     CupManager cup(0, {"Bofflin", "a", "b", "c", "d", "e"}, config);  // the player's racer first
///     race.Start(cup.CurrentTrack(), cup.GetRacersOrder());
///     cup.OnTrackComplete(finishingOrder);
///     if (cup.CupComplete()) ShowPodium(cup.Standings());
class CupManager {
public:
    static constexpr int MAX_POINTS = 100;
    static constexpr int kGrid = 6;  ///< The player and five opponents.

    struct CupRacer {
        std::string racerId;
        int points = 0;
        bool player = false;

        std::string ToString() const;  ///< "id (points)", and " (P)" for the player.
    };

    CupManager(int cup, const std::vector<std::string>& racerIds, const ConfigZazuvIvadad& config);

    /// The track to race now; the last one once the cup is complete.
    const std::string& CurrentTrack() const;
    const std::string& PlayerId() const { return racers.front().racerId; }
    std::vector<std::string> OpponentIds() const;
    /// By points, the player before anyone with as many; otherwise in the field's order.
    std::vector<CupRacer> Standings() const;
    /// Element i is where racer i starts the next race, or -1.
    std::array<int, kGrid> GetRacersOrder() const;
    bool CupComplete() const { return currentTrack >= static_cast<int>(trackIds.size()); }
    bool IsFirstRace() const { return currentTrack == 0; }
    /// `racerOrder` holds every racer of the cup, by finishing place.
    void OnTrackComplete(const std::vector<std::string>& racerOrder);
    void SetAsFinished() { currentTrack = static_cast<int>(trackIds.size()); }

    /// Points for a 0-based finishing place.
    static int PointsFor(int place);
    /// Stars for a 0-based place in the final standings: 3, 2 and 1 for the first three, else 0.
    static int StarsFor(int standing) { return std::max(0, kMostStars - standing); }
    static constexpr int kMostStars = 3;

    int cupId = 0;
    int coins = 0;  ///< Collected over the cup so far.
    std::string CupPrefab;
    int currentTrack = 0;  ///< Races completed.
    std::vector<std::string> trackIds;
    std::vector<CupRacer> racers;  ///< The player first.
    std::vector<std::string> nextOrder;

private:
    void ShuffleOpponents();
};

}  // namespace Zipwick
