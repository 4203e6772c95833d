/*
 * Keeps the score of a cup and works out who starts where. `racers` holds the field with its
 * points, the player first, while `nextOrder` holds ids by starting place. Completing a track adds
 * points, moves on to the next track, shuffles the opponents within `racers` and makes the
 * finishing order the next grid.
 */
#include "games/kart/race/cups/CupManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "platform/core/Random.h"

namespace Zipwick {
namespace {

constexpr int kPointsByPlace[] = {CupManager::MAX_POINTS, 80, 70, 60, 50, 40};
// Points are whole numbers, so half a point settles a tie without passing anyone who has more: 180
// counts as 180.5, still below 181.
constexpr float kPlayerWinsTies = 0.5f;

// `to` is the index after the removal: moving 3 to 5 turns a b c d e f into a b c e f d.
void Move(std::vector<CupManager::CupRacer>& racers, std::size_t from, std::size_t to) {
    CupManager::CupRacer racer = std::move(racers.at(from));
    racers.erase(racers.begin() + static_cast<std::ptrdiff_t>(from));
    racers.insert(racers.begin() + static_cast<std::ptrdiff_t>(to), std::move(racer));
}

}  // namespace

std::string CupManager::CupRacer::ToString() const {
    return fmt::format("{} ({}){}", racerId, points, player ? " (P)" : "");
}

CupManager::CupManager(int cup, const std::vector<std::string>& racerIds, const ConfigZazuvIvadad& config)
    : cupId(cup) {
    const DataCup& data = config.GetCups().at(static_cast<std::size_t>(cup));
    trackIds = data.tracks;
    CupPrefab = data.cupPrefab;
    // `racers` is empty only for the first id, which makes that one the player.
    for (const std::string& id : racerIds) racers.push_back({.racerId = id, .player = racers.empty()});
    // The first grid: the opponents as given, then the player last.
    if (!racerIds.empty()) {
        nextOrder.assign(racerIds.begin() + 1, racerIds.end());
        nextOrder.push_back(racerIds.front());
    }
}

int CupManager::PointsFor(int place) {
    return place >= 0 && place < static_cast<int>(std::size(kPointsByPlace)) ? kPointsByPlace[place] : 0;
}

const std::string& CupManager::CurrentTrack() const {
    const int last = static_cast<int>(trackIds.size()) - 1;
    return trackIds.at(static_cast<std::size_t>(std::clamp(currentTrack, 0, last)));
}

std::vector<std::string> CupManager::OpponentIds() const {
    std::vector<std::string> ids;
    for (std::size_t i = 1; i < racers.size(); ++i) ids.push_back(racers[i].racerId);
    return ids;
}

std::vector<CupManager::CupRacer> CupManager::Standings() const {
    std::vector<CupRacer> standings = racers;
    const auto key = [](const CupRacer& r) { return static_cast<float>(r.points) + (r.player ? kPlayerWinsTies : 0); };
    std::ranges::stable_sort(standings, std::greater{}, key);
    return standings;
}

// Turns ids by place into places by racer: for racers P, a, b and a next order of a, b, P the
// result starts 2, 0, 1.
std::array<int, CupManager::kGrid> CupManager::GetRacersOrder() const {
    std::array<int, kGrid> order{};
    for (std::size_t i = 0; i < racers.size() && i < order.size(); ++i) {
        const auto found = std::ranges::find(nextOrder, racers[i].racerId);
        order[i] = found == nextOrder.end() ? -1 : static_cast<int>(found - nextOrder.begin());
    }
    return order;
}

void CupManager::OnTrackComplete(const std::vector<std::string>& racerOrder) {
    for (std::size_t place = 0; place < racerOrder.size(); ++place) {
        const auto racer = std::ranges::find(racers, racerOrder[place], &CupRacer::racerId);
        // An id that is not in the cup earns nothing, but still takes up its place.
        if (racer != racers.end()) racer->points += PointsFor(static_cast<int>(place));
    }
    ++currentTrack;
    // Points travel with their racer and the grid is kept by id, so the shuffle changes neither;
    // it changes the order of the opponents and of tied ones in the standings.
    ShuffleOpponents();
    nextOrder = racerOrder;
}

// A little change in the field between races; the player, first, never moves.
void CupManager::ShuffleOpponents() {
    // The swaps below reach index 5, so a smaller field is left as it is. Racers 1 and 2 trade
    // places only with each other, as do 3 to 5, whose five cases and the untouched one cover all
    // six orders of three.
    if (racers.size() < kGrid) return;
    if (engine::Random::Range(0, 2) == 1) std::swap(racers[1], racers[2]);
    switch (engine::Random::Range(0, 6)) {
        case 1: std::swap(racers[4], racers[5]); break;
        case 2: std::swap(racers[3], racers[4]); break;
        case 3: Move(racers, 3, 5); break;
        case 4: Move(racers, 5, 3); break;
        case 5: std::swap(racers[3], racers[5]); break;
        default: break;
    }
}

}  // namespace Zipwick
