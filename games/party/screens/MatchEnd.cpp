/*
 * Closes a match in one pass: it reads the gems from the manager of the current mode, ranks the
 * players, banks and saves the humans' share, then reports events to the achievements. Each later
 * step uses the gems collected first, so they all see the same numbers. A missing manager, save or
 * achievements object shortens the work but still yields a ranking.
 */
#include "games/party/screens/MatchEnd.h"

#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/screens/AwardsChoice.h"

namespace QEL {
namespace {

// Any mode other than party reads the free mode manager; a manager that does not exist counts as 0
// gems.
int GemsOf(int player) {
    if (Global::Shared().modeSelected == Global::GAMEMODE_PARTY_MODE) {
        const PartyBoard::PartyModeManager* party = PartyBoard::PartyModeManager::instance();
        return party ? party->GetGems(player) : 0;
    }
    const FreeModeManager* rush = FreeModeManager::instance();
    return rush ? rush->GetGems(player) : 0;
}

void Append(std::vector<int>& to, const std::vector<int>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

MatchEnd FinishMatch() {
    const GlobalState& global = Global::Shared();
    MatchEnd end;
    for (int player = 0; player < 4; ++player) end.gems[static_cast<std::size_t>(player)] = GemsOf(player);
    end.ranking = RankByGems(end.gems);

    // Humans hold the lowest player numbers. With 2 humans and gems {30, 12, 45, 8}, 42 is banked,
    // and winner 2 is not human.
    for (int player = 0; player < global.numHumans && player < 4; ++player)
        end.bankedGems += end.gems[static_cast<std::size_t>(player)];
    if (SaveManager* save = SaveManager::instance()) {
        save->AddGems(end.bankedGems);
        save->Save(false);
    }

    Achievements* achievements = Achievements::instance();
    // Saving is already done here, so without achievements only the trophies stay empty.
    if (!achievements) return end;
    const int winner = end.ranking[0];
    const bool humanWon = winner < global.numHumans;
    if (global.modeSelected == Global::GAMEMODE_PARTY_MODE) {
        Append(end.trophies, achievements->RegisterEvent(Achievements::COMPLETE_MATCH_PARTYMODE, global.numHumans));
        if (humanWon) Append(end.trophies, achievements->RegisterEvent(Achievements::WIN_MATCH_PARTYBOARD, 1));
    } else if (global.modeSelected == Global::GAMEMODE_RUSH_MODE) {
        Append(end.trophies, achievements->RegisterEvent(Achievements::COMPLETE_MATCH_FREEMODE, global.numHumans));
    }
    // Comes after the mode's own events, which fixes the order of the trophies; it applies in
    // every mode.
    if (humanWon) {
        Append(end.trophies, achievements->RegisterEvent(Achievements::WIN_GENERIC_MATCH,
                                                         global.avatar[static_cast<std::size_t>(winner)],
                                                         end.gems[static_cast<std::size_t>(winner)]));
    }
    return end;
}

}  // namespace QEL
