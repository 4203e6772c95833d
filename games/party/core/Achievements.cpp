/*
 * Turns game events into completed trophies, with bit registers in the save as the record of
 * progress. RegisterEvent picks the trophies an event can affect, asks IsAvailableToEvaluate and
 * mostly ValidateRequirements about them, and passes those that qualify to OnCompleted, which sets
 * their bit. Collection trophies first mark a bit for the thing just played, used or won, then
 * compare the number of set bits with a total. The save is written at the end of RegisterEvent and
 * OnCheatCompleted, so other code that calls OnCompleted has to see to the saving itself.
 */
#include "games/party/core/Achievements.h"

#include <array>
#include <memory>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/SaveManager.h"
#include "platform/core/PerLaunch.h"

namespace QEL {
namespace {

engine::PerLaunch<std::unique_ptr<Achievements>> s_instance;

// Must keep the order of the Trophy enum, since NameOf uses the trophy number as the index: 5
// gives "ALL_POWERUPS".
constexpr std::array<std::string_view, Achievements::TOTALS> kNames{"COMPLETE_FIRST_PARTYMODE",
                                                                    "COMPLETE_FIRST_FREEMODE",
                                                                    "WIN_MATCH_PARTYBOARD",
                                                                    "PLAY_ALL_MINIGAMES",
                                                                    "PLAY_PARTYMODE_HUMANS",
                                                                    "ALL_POWERUPS",
                                                                    "EXCHANGE",
                                                                    "UNLOCK_CHARACTERS",
                                                                    "WIN_MATCH_GEMS",
                                                                    "WIN_MATCH_ALL_CHARACTERS"};

// Finds a trophy's settings by position, so the entries must be in Trophy order. Null means no
// settings yet or a list too short for the index; callers must check for it.
const DataAchievements* EntryOf(int index) {
    if (!Settings::Exists()) return nullptr;
    const std::vector<DataAchievements>& entries = Settings::gameData().achievements();
    return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

Achievements& Achievements::Create(SaveManager& dataSave) {
    // Destroys the earlier instance before the new one is built; the assignment alone would have
    // both alive for a moment. References from an earlier Create end here.
    s_instance->reset();
    return *(*s_instance = std::make_unique<Achievements>(dataSave));
}

Achievements* Achievements::instance() { return s_instance.Exists() ? s_instance->get() : nullptr; }

void Achievements::Free() {
    if (s_instance.Exists()) s_instance->reset();
}

std::string_view Achievements::NameOf(int trophy) {
    return trophy >= 0 && trophy < TOTALS ? kNames[static_cast<std::size_t>(trophy)] : std::string_view();
}

bool Achievements::IsEarned(int index) const {
    return index >= 0 && index < TOTALS &&
           Pavo::Common::GetBit(m_dataManager.GetRegister(SaveManager::REG_ACHIEVEMENTS), index);
}

// An earned trophy answers false, which is what keeps RegisterEvent from completing it twice. One
// with no settings entry, or whose version is not accepted, also stays out.
bool Achievements::IsAvailableToEvaluate(int index) const {
    const DataAchievements* entry = EntryOf(index);
    return !IsEarned(index) && entry && VersionManager::ValidateVersion(entry->version);
}

// Two trophies take their requirement from the global totals, the rest from their settings entry.
// A missing entry gives -1 and fails both kinds. With a requirement of 3, a value of 3 passes both
// kinds, while 4 passes kind 0 only.
bool Achievements::ValidateRequirements(int index, int value, int type) const {
    const GlobalState& global = Global::Shared();
    const DataAchievements* entry = EntryOf(index);
    const int requirement = index == PLAY_ALL_MINIGAMES            ? global.TOTAL_MINIGAMES
                            : index == WIN_MATCH_PARTYBOARD_TROPHY ? global.TOTAL_PARTYBOARDS
                            : entry                                ? entry->value
                                                                   : -1;
    if (requirement < 0) return false;
    if (type == 0) return value >= requirement;
    if (type == 1) return value <= requirement;
    return false;
}

// Sets the bit without checking availability or requirements, so callers test those first.
// `displayMessage` has no effect here.
void Achievements::OnCompleted(int index, bool /*displayMessage*/) {
    Pavo::AppLog::Warn("Achievement::OnCompleted() - index: " + std::string(NameOf(index)));
    m_dataManager.SetRegister(
        SaveManager::REG_ACHIEVEMENTS,
        Pavo::Common::SetBit(m_dataManager.GetRegister(SaveManager::REG_ACHIEVEMENTS), index, true));
}

int Achievements::CountBits(int reg, int total) const {
    const int bits = m_dataManager.GetRegister(reg);
    int count = 0;
    for (int bit = 0; bit < total; ++bit) count += Pavo::Common::GetBit(bits, bit) ? 1 : 0;
    return count;
}

// The register is written only for a new bit, so repeats leave the save unchanged. From binary
// 0101, marking bit 1 with a total of 4 stores 0111 and returns 3. A bit at or above `total` would
// be stored but not counted.
int Achievements::MarkAndCount(int reg, int bit, int total) {
    const int bits = m_dataManager.GetRegister(reg);
    if (!Pavo::Common::GetBit(bits, bit)) m_dataManager.SetRegister(reg, Pavo::Common::SetBit(bits, bit, true));
    return CountBits(reg, total);
}

// What `value` means depends on the event: a minigame number, a power-up kind or a character
// number counted from 1, or a plain amount to measure. Unknown events complete nothing.
std::vector<int> Achievements::RegisterEvent(int idEvent, int value, int value2) {
    const GlobalState& global = Global::Shared();
    std::vector<int> completed;
    const auto complete = [&](int trophy) {
        OnCompleted(trophy, true);
        completed.push_back(trophy);
    };
    const auto availableAndMet = [&](int trophy, int measured) {
        return IsAvailableToEvaluate(trophy) && ValidateRequirements(trophy, measured, 0);
    };

    switch (idEvent) {
        case COMPLETE_MATCH_PARTYMODE:
            if (availableAndMet(COMPLETE_FIRST_PARTYMODE, 1)) complete(COMPLETE_FIRST_PARTYMODE);
            if (availableAndMet(PLAY_PARTYMODE_HUMANS, value)) complete(PLAY_PARTYMODE_HUMANS);
            break;
        case COMPLETE_MATCH_FREEMODE:
            if (availableAndMet(COMPLETE_FIRST_FREEMODE, 1)) complete(COMPLETE_FIRST_FREEMODE);
            break;
        case WIN_MATCH_PARTYBOARD:
            // The availability test comes first, so short-circuiting leaves the register alone
            // once the trophy is earned. The same holds for the other cases that call
            // MarkAndCount.
            if (IsAvailableToEvaluate(WIN_MATCH_PARTYBOARD_TROPHY) &&
                MarkAndCount(SaveManager::REG_PARTYBOARDS_WON, global.boardSelected - 1, global.TOTAL_PARTYBOARDS) >=
                    global.TOTAL_PARTYBOARDS) {
                complete(WIN_MATCH_PARTYBOARD_TROPHY);
            }
            break;
        case MINIGAME_PLAYED:
            if (IsAvailableToEvaluate(PLAY_ALL_MINIGAMES) &&
                MarkAndCount(SaveManager::REG_MINIGAMES_PLAYED, value - 1, global.TOTAL_MINIGAMES) >=
                    global.TOTAL_MINIGAMES) {
                complete(PLAY_ALL_MINIGAMES);
            }
            break;
        case POWERUP_USED:
            // Kinds start at 1 and use bit `value - 1`; 0 or less marks nothing.
            if (value > 0 && IsAvailableToEvaluate(ALL_POWERUPS) &&
                MarkAndCount(SaveManager::REG_POWERUPS_USED, value - 1, global.TOTAL_POWERUPS) >=
                    global.TOTAL_POWERUPS) {
                complete(ALL_POWERUPS);
            }
            break;
        case EXCHANGE_POSITION:
            if (availableAndMet(EXCHANGE, value)) complete(EXCHANGE);
            break;
        case CHARACTER_UNLOCKED:
            // Only counts: the bits for unlocked characters must already be in the register when
            // this event arrives.
            if (IsAvailableToEvaluate(UNLOCK_CHARACTERS) &&
                CountBits(SaveManager::REG_CHARACTERS_UNLOCKEDv2, global.TOTAL_CHARACTERS) >= global.TOTAL_CHARACTERS) {
                complete(UNLOCK_CHARACTERS);
            }
            break;
        case WIN_GENERIC_MATCH:
            // One win feeds two trophies: `value2` is measured for the gems, and `value` picks the
            // winner's character bit.
            if (availableAndMet(WIN_MATCH_GEMS, value2)) complete(WIN_MATCH_GEMS);
            if (IsAvailableToEvaluate(WIN_MATCH_ALL_CHARACTERS) &&
                ValidateRequirements(
                    WIN_MATCH_ALL_CHARACTERS,
                    MarkAndCount(SaveManager::REG_CHARACTERS_WINNERS, value - 1, global.TOTAL_CHARACTERS), 0)) {
                complete(WIN_MATCH_ALL_CHARACTERS);
            }
            break;
        default: break;
    }
    // One save covers both new trophies and progress bits that completed nothing.
    SaveIfDirty();
    return completed;
}

// Skips the requirements but not availability. Without `unlockAll` it completes the first
// available trophy in enum order, so repeated calls work through them one at a time.
void Achievements::OnCheatCompleted(bool unlockAll) {
    for (int trophy = 0; trophy < TOTALS; ++trophy) {
        if (!IsAvailableToEvaluate(trophy)) continue;
        OnCompleted(trophy, true);
        if (!unlockAll) break;
    }
    SaveIfDirty();
}

void Achievements::SaveIfDirty() {
    if (m_dataManager.isDirty()) m_dataManager.Save(false);
}

}  // namespace QEL
