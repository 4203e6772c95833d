#pragma once

#include <string_view>
#include <vector>

namespace QEL {

class SaveManager;

/// The ten trophies. Game events come in; the progress behind each trophy lives in the save's bit registers, and an
/// event answers with the trophies that it completed, for the caller to show.
///
///     for (int trophy : Achievements::instance()->RegisterEvent(Achievements::POWERUP_USED, kind)) Show(trophy);
class Achievements {
public:
    enum Trophy {
        COMPLETE_FIRST_PARTYMODE = 0,
        COMPLETE_FIRST_FREEMODE,
        WIN_MATCH_PARTYBOARD_TROPHY,
        PLAY_ALL_MINIGAMES,
        PLAY_PARTYMODE_HUMANS,
        ALL_POWERUPS,
        EXCHANGE,
        UNLOCK_CHARACTERS,
        WIN_MATCH_GEMS,
        WIN_MATCH_ALL_CHARACTERS,
    };
    static constexpr int TOTALS = 10;

    enum Events {
        COMPLETE_MATCH_PARTYMODE = 0,
        COMPLETE_MATCH_FREEMODE,
        WIN_MATCH_PARTYBOARD,
        MINIGAME_PLAYED,
        POWERUP_USED,
        EXCHANGE_POSITION,
        CHARACTER_UNLOCKED,
        WIN_GENERIC_MATCH,
    };

    /// Keeps its progress in `dataSave`, which must outlive it; replaces any earlier one.
    static Achievements& Create(SaveManager& dataSave);
    static Achievements* instance();
    static void Free();

    explicit Achievements(SaveManager& dataSave) : m_dataManager(dataSave) {}

    bool IsEarned(int index) const;
    bool IsAvailableToEvaluate(int index) const;
    /// Kind 0: `value` reaches the requirement; kind 1: it stays within it.
    bool ValidateRequirements(int index, int value, int type) const;
    void OnCompleted(int index, bool displayMessage);
    /// The trophies completed, in order. Writes the save when something changed.
    std::vector<int> RegisterEvent(int idEvent, int value, int value2 = 0);
    void OnCheatCompleted(bool unlockAll);

    static std::string_view NameOf(int trophy);

private:
    /// Sets the bit unless it is set, and counts the bits below `total`.
    int MarkAndCount(int reg, int bit, int total);
    int CountBits(int reg, int total) const;
    void SaveIfDirty();

    SaveManager& m_dataManager;
};

}  // namespace QEL
