/*
 * Keeps the chosen team as a short string of hero ids in the settings and turns it back into
 * heroes. `Initialize` or the described field must supply the heroes first, since `LoadTeam` looks
 * the letters up among them. Saving, loading, the first-time test and the oversized sample share
 * one key, so they speak of the same record. The separate loadout component holds a team in memory
 * and tells its listeners when it is set.
 */
#include "games/lanedefence/heroes/CharacterLoadout.h"

#include <fmt/format.h>

#include <algorithm>

#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {

constexpr std::string_view kTeamKey = "Team";
constexpr std::string_view kDefaultTeam = "456";
// No hero may have this as its id: a stored team of that hero alone would read as no team.
constexpr std::string_view kNoTeam = "a";        // What the store answers while no team has been kept.
constexpr std::size_t kOversizedTeam = 100'000;  ///< Far more places than a team, for the checks over every sample.

/// What says that a hero stands twice in the team, or nothing.
std::string Repeated(const CharacterTeam& team) {
    // Places are compared as handles and the id is read without a check, so the team must hold no
    // empty places; `TeamOf` adds none.
    for (auto hero = team.begin(); hero != team.end(); ++hero)
        if (std::find(std::next(hero), team.end(), *hero) != team.end())
            return fmt::format("hero {} twice in the team", (*hero)->_id);
    return {};
}

}  // namespace

void CharacterLoadout::Describe(engine::Type<CharacterLoadout>& type) {
    type.Field("_characterLoadout", &CharacterLoadout::_characterLoadout);
}

void CharacterLoadout::SetCharacterLoadout(const CharacterTeam& characterList) {
    // The team is stored before the event, so a listener that calls `GetCharacterList` gets the
    // new one.
    _characterLoadout = characterList;
    EventCharacterUpdate.Raise(_characterLoadout);
}

void CharacterLoadout::AddCharacterListUpdateListener(CharacterListHandler listener) {
    EventCharacterUpdate.Add(std::move(listener));
}

void CharacterLoadout::RemoveCharacterListUpdateListener(CharacterListHandler listener) {
    EventCharacterUpdate.Remove(listener);
}

void CharacterLoadoutData::Describe(engine::Type<CharacterLoadoutData>& type) {
    type.Field("_characterList", &CharacterLoadoutData::_characterList);
}

void CharacterLoadoutData::DeclareStoredTeam() {
    engine::StoredRecords::Declare(
        {.kind = engine::StoredRecord::Kind::Setting, .name = StoredProgress::Key(kTeamKey), .writeOversized = [] {
             engine::StoredSettings::SetString(StoredProgress::Key(kTeamKey), std::string(kOversizedTeam, '4'));
         }});
}

CharacterTeam CharacterLoadoutData::LoadTeam() const {
    const std::string key = StoredProgress::Key(kTeamKey);
    const std::string stored = engine::StoredSettings::GetString(key, kDefaultTeam);
    // The selection stores at most a whole team, each hero once: anything else is no record that it wrote.
    std::string why;
    CharacterTeam team;
    // Length comes first, so an oversized string such as the declared sample of 100,000 letters is
    // refused without a lookup per letter.
    if (std::ssize(stored) > kTeamSize) {
        why = fmt::format("a team of {} places, where a team has at most {}", stored.size(), kTeamSize);
    } else {
        team = TeamOf(stored);
        why = Repeated(team);
    }
    if (why.empty()) return team;
    engine::StoredSettings::SetAside(key, why);
    return TeamOf(kDefaultTeam);
}

CharacterTeam CharacterLoadoutData::TeamOf(std::string_view letters) const {
    CharacterTeam team;
    // Unknown letters leave no gap: with heroes 4 and 6 known, "4x6" gives two heroes side by
    // side. An `_id` longer than one character matches nothing.
    for (const char letter : letters)
        for (const engine::Ref<CharacterData>& hero : _characterList)
            if (hero && hero->_id == std::string_view(&letter, 1)) team.push_back(hero);
    return team;
}

void CharacterLoadoutData::SaveTeam(const CharacterTeam& team) const {
    std::string ids;
    for (const engine::Ref<CharacterData>& hero : team)
        if (hero) ids += hero->_id;
    engine::StoredSettings::SetString(StoredProgress::Key(kTeamKey), ids);
    engine::StoredSettings::Flush();
}

bool CharacterLoadoutData::isFirstTime() const {
    return engine::StoredSettings::GetString(StoredProgress::Key(kTeamKey), kNoTeam) == kNoTeam;
}

}  // namespace Wobbletons
