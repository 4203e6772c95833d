#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/app/SavedRecord.h"
#include "platform/core/Type.h"

// The save file holds this class's full name.
namespace Korvane::QEL::Game::Data {

/// The lasting progress of the party game. Its registers are written twice, as numbers and as one text, and a record
/// read back takes its numbers from the text.
class SaveObject {
public:
    static void Describe(engine::Type<SaveObject>& type);

    static constexpr int TOTAL_REGISTERS = 11;
    static constexpr int TOTAL_LEVEL_REGISTERS = 1;

    SaveObject() = default;
    SaveObject(int version, int numLevels);

    static bool ValidateGlobalRegisterIndex(int index) { return index >= 0 && index < TOTAL_REGISTERS; }
    static bool ValidateLevelRegisterIndex(int index) { return index == 0; }

    const std::string& GetStringData() const { return m_strData; }
    /// Writes the registers into the text.
    void PrepareToSave();
    /// More levels than the game's data has, or nothing.
    std::string Beyond() const;
    /// Rebuilds the registers from the text. Throws `engine::FormatError` for a piece that is no number, and for more
    /// levels than the game's data has.
    void FixValues();

    int dataVersion = 0;
    int numLevelRegisters = 0;
    std::vector<std::vector<int>> levelRegisters;  ///< [level][register].
    std::array<int, TOTAL_REGISTERS> globalRegisters{};

private:
    void SetStringData(const std::string& text);

    std::string m_strData;
};

}  // namespace Korvane::QEL::Game::Data

namespace QEL {

using Korvane::QEL::Game::Data::SaveObject;

inline constexpr Pavo::SaveWarnings kSaveWarnings{.damaged = "Saved data corrupted or out of date. Resetting."};

/// The one save file of the party game: gems, unlocked characters and the bits behind the trophies. Changes mark the
/// record dirty; only `Save`, `ResetData` and the start write it.
///
///     SaveManager& save = SaveManager::Create();
///     save.AddGems(5);
///     save.Save(false);
class SaveManager : public Pavo::SaveFiles<SaveObject, kSaveWarnings> {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "_save_qel.dat";
    static constexpr int DATA_VERSION = 3;

    enum RegType { TypeGlobal = 0, TypeLevel = 1 };
    enum Register {
        REG_GAME_FIRST_TIME = 0,
        REG_CHARACTERS_UNLOCKED,
        REG_CHARACTERS_WINNERS,  ///< A bit for each character that a human won with.
        REG_POWERUPS_USED,       ///< A bit for each item kind that a human used.
        REG_MINIGAMES_PLAYED,    ///< A bit for each minigame completed outside practice.
        REG_ACHIEVEMENTS,        ///< A bit for each earned trophy.
        REG_NEW_TROPHIES,        ///< A bit for each earned trophy that the trophy screen has shown.
        REG_GEMS_SAVED,
        REG_COUNT_WIN_PARTYBOARD,
        REG_PARTYBOARDS_WON,        ///< A bit for each board on which a human won.
        REG_CHARACTERS_UNLOCKEDv2,  ///< A bit for each unlocked character.
    };
    static constexpr int REG_LEVEL_FIRST_TIME = 0;

    /// Loads the file (it needs the settings and the edition), and writes it back at once. Replaces any earlier one.
    static SaveManager& Create();
    SaveManager();
    SaveManager(const SaveManager&) = delete;  // Its fresh record is made from its own state.
    SaveManager& operator=(const SaveManager&) = delete;
    static SaveManager* instance();
    static void Free();

    using SaveFiles::Load;
    using SaveFiles::Save;
    void Load();
    void Save(bool forceSave);
    void ResetData();

    int GetRegister(int reg, RegType regType = TypeGlobal, int valueIndex = 0) const;
    bool SetRegister(int reg, int value, RegType regType = TypeGlobal, int valueIndex = 0);
    int AddRegister(int reg, int value, RegType regType = TypeGlobal, int valueIndex = 0);

    bool IsCharacterUnlocked(int idCharacter) const;
    void SetCharacterUnlocked(int idCharacter);
    void SetAllCharactersUnlocked();

    int GetGems() const { return GetRegister(REG_GEMS_SAVED); }
    void SetGems(int gems) { SetRegister(REG_GEMS_SAVED, gems); }
    int AddGems(int gems) { return AddRegister(REG_GEMS_SAVED, gems); }

    const SaveObject& data() const { return m_data; }
    bool isDirty() const { return m_isDirty; }

private:
    void LoadDefaults();
    /// The register that the arguments name, or none.
    int* Select(int reg, RegType regType, int valueIndex);

    Pavo::SavedRecord<SaveObject> m_saved;
    SaveObject m_data;
    bool m_isDirty = false;
};

}  // namespace QEL
