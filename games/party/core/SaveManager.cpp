/*
 * Turns the party's progress into a text record and back, and gives the game access to it by
 * register number. Loading rebuilds the registers from the text, adds the characters that cost
 * nothing and writes the record again; if no record can be read, a fresh one takes its place.
 * Changes go through Select into m_data and set the dirty flag, which an unforced Save checks.
 * PrepareToSave must run before m_data is written, since the text is what counts when it is read
 * back.
 */
#include "games/party/core/SaveManager.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/SaveRecord.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/storage/SaveFile.h"

namespace Korvane::QEL::Game::Data {
namespace {

constexpr char kRegisterSeparator = '|';
constexpr char kPartSeparator = '^';
constexpr char kValueSeparator = ',';

// Gives at least one piece, even for an empty text, so callers may take piece 0 unchecked. Empty
// pieces are kept: "3," gives "3" and "".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
        pieces.emplace_back(text.substr(start, end - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace

void SaveObject::Describe(engine::Type<SaveObject>& type) {
    type.Field("dataVersion", &SaveObject::dataVersion)
        .Field("numLevelRegisters", &SaveObject::numLevelRegisters)
        .Field("levelRegisters", &SaveObject::levelRegisters)
        .Field("globalRegisters", &SaveObject::globalRegisters)
        .Property("m_strData", &SaveObject::GetStringData, &SaveObject::SetStringData);
}

SaveObject::SaveObject(int version, int numLevels)
    : dataVersion(version),
      numLevelRegisters(numLevels),
      levelRegisters(static_cast<std::size_t>(std::max(numLevels, 0)), std::vector<int>(TOTAL_LEVEL_REGISTERS)) {}

// The text is the 11 global registers joined by '|', then '^', then the levels, also joined by
// '|', with a ',' after each level's value. Levels 3 and 0 end the text with "^3,|0,".
// levelRegisters must hold at least numLevelRegisters entries, or at() throws.
void SaveObject::PrepareToSave() {
    std::string text;
    for (int i = 0; i < TOTAL_REGISTERS; ++i) {
        if (i > 0) text += kRegisterSeparator;
        text += std::to_string(globalRegisters[static_cast<std::size_t>(i)]);
    }
    text += kPartSeparator;
    for (int i = 0; i < numLevelRegisters; ++i) {
        if (i > 0) text += kRegisterSeparator;
        const std::vector<int>& level = levelRegisters.at(static_cast<std::size_t>(i));
        text += std::to_string(level.empty() ? 0 : level[0]) + kValueSeparator;
    }
    m_strData = text;
}

// An empty result means that the count lies between 0 and TOTAL_MINIGAMES; otherwise it is the
// message for the error.
std::string SaveObject::Beyond() const {
    const int levels = ::QEL::Global::Shared().TOTAL_MINIGAMES;
    if (numLevelRegisters < 0 || numLevelRegisters > levels)
        return fmt::format("{} levels, where the game has {}", numLevelRegisters, levels);
    return {};
}

// Relies on numLevelRegisters, which must therefore be set before the text is. A piece that fails
// to parse leaves the registers before it filled and the later ones at 0.
void SaveObject::FixValues() {
    // Checked before the registers are made: a file would otherwise cost what it claims.
    if (const std::string beyond = Beyond(); !beyond.empty()) throw engine::FormatError(beyond);
    levelRegisters.assign(static_cast<std::size_t>(std::max(numLevelRegisters, 0)),
                          std::vector<int>(TOTAL_LEVEL_REGISTERS));
    globalRegisters.fill(0);
    const std::vector<std::string> parts = Split(m_strData, kPartSeparator);
    // A text without '^' leaves every register at 0 and is not an error.
    if (parts.size() < 2) return;

    const std::vector<std::string> globals = Split(parts[0], kRegisterSeparator);
    // Surplus pieces are dropped and absent ones stay 0, so a text with fewer registers still
    // loads.
    for (std::size_t i = 0; i < globals.size() && i < globalRegisters.size(); ++i) {
        globalRegisters[i] = Pavo::Common::ParseInt(globals[i]);
    }
    const std::vector<std::string> levels = Split(parts[1], kRegisterSeparator);
    for (std::size_t i = 0; i < levels.size() && i < levelRegisters.size(); ++i) {
        const std::vector<std::string> values = Split(levels[i], kValueSeparator);
        levelRegisters[i][0] = Pavo::Common::ParseInt(values[0]);
    }
}

void SaveObject::SetStringData(const std::string& text) {
    m_strData = text;
    FixValues();
}

}  // namespace Korvane::QEL::Game::Data

namespace QEL {
namespace {

using Pavo::AppLog;

engine::PerLaunch<std::unique_ptr<SaveManager>> s_instance;

}  // namespace

SaveManager& SaveManager::Create() {
    // The earlier manager is destroyed before the new one is built, so pointers and references to
    // it end here.
    s_instance->reset();
    *s_instance = std::make_unique<SaveManager>();
    (*s_instance)->Load();
    return **s_instance;
}

SaveManager* SaveManager::instance() { return s_instance.Exists() ? s_instance->get() : nullptr; }

void SaveManager::Free() {
    if (s_instance.Exists()) s_instance->reset();
}

SaveManager::SaveManager()
    : m_saved(
          std::string(SAVE_FILE_NAME), DATA_VERSION,
          [this] {
              // Works on m_data rather than a local record, because LoadDefaults unlocks
              // characters through the register methods, which act on m_data. As m_data is
              // declared after m_saved, this function must not run until construction is over.
              m_data = SaveObject(DATA_VERSION, Global::Shared().TOTAL_MINIGAMES);
              LoadDefaults();
              m_data.PrepareToSave();
              return m_data;
          },
          kSaveWarnings) {}

void SaveManager::Load() {
    // A record of more levels than the game has is refused as it is read, before its registers are made; one that
    // has no text, so that none were made, is refused here.
    std::optional<SaveObject> loaded = m_saved.Read(
        [](const SaveObject& saved) { return saved.Beyond().empty() ? "" : "it holds " + saved.Beyond(); });
    if (!loaded) {
        ResetData();
        return;
    }
    m_data = std::move(*loaded);
    // Run on a loaded record too, so that a character whose price is now below 1 is unlocked in an
    // older save.
    LoadDefaults();
    m_data.PrepareToSave();
    Save(m_data, SAVE_FILE_NAME);
    // LoadDefaults may have set the flag, but the record has just been written.
    m_isDirty = false;
}

void SaveManager::Save(bool forceSave) {
    if (!forceSave && !m_isDirty) return;
    m_data.PrepareToSave();
    Save(m_data, SAVE_FILE_NAME);
    m_isDirty = false;
}

void SaveManager::ResetData() {
    m_data = m_saved.Reset();
    m_isDirty = false;
}

void SaveManager::LoadDefaults() {
    // Without settings there are no prices to go by, so nobody is unlocked.
    if (!Settings::Exists()) return;
    const std::vector<DataCharacter>& characters = Settings::gameData().characters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Character ids start at 1: the entry at index 0 is character 1.
        const int id = static_cast<int>(i) + 1;
        if (characters[i].price < 1 && !IsCharacterUnlocked(id)) SetCharacterUnlocked(id);
    }
}

// valueIndex is the level and counts for TypeLevel alone. An index out of range gives null
// silently, while an unknown type is also logged. The pointer leads into m_data and must not be
// kept once that record is replaced.
int* SaveManager::Select(int reg, RegType regType, int valueIndex) {
    if (regType == TypeLevel) {
        if (valueIndex < 0 || valueIndex >= m_data.numLevelRegisters || !SaveObject::ValidateLevelRegisterIndex(reg)) {
            return nullptr;
        }
        return &m_data.levelRegisters.at(static_cast<std::size_t>(valueIndex)).at(static_cast<std::size_t>(reg));
    }
    if (regType == TypeGlobal) {
        return SaveObject::ValidateGlobalRegisterIndex(reg) ? &m_data.globalRegisters[static_cast<std::size_t>(reg)]
                                                            : nullptr;
    }
    AppLog::Error("Invalid register: " + std::to_string(reg) + ", level index: " + std::to_string(valueIndex));
    return nullptr;
}

int SaveManager::GetRegister(int reg, RegType regType, int valueIndex) const {
    // Unknown types leave here with 0, before Select would log them. A register that does not
    // exist also reads 0, just like one that holds 0.
    if (regType != TypeGlobal && regType != TypeLevel) return 0;
    // The cast lets a const reader share Select with the setters; the value is only read through
    // it.
    const int* value = const_cast<SaveManager*>(this)->Select(reg, regType, valueIndex);
    return value ? *value : 0;
}

bool SaveManager::SetRegister(int reg, int value, RegType regType, int valueIndex) {
    int* target = Select(reg, regType, valueIndex);
    if (!target) return false;
    *target = value;
    // Set even if the value is the same as before, so callers that want to avoid a needless write
    // compare first.
    m_isDirty = true;
    return true;
}

// Returns the new total, or 0 if there is no such register. A negative value subtracts, with no
// floor at 0.
int SaveManager::AddRegister(int reg, int value, RegType regType, int valueIndex) {
    int* target = Select(reg, regType, valueIndex);
    if (!target) return 0;
    *target += value;
    m_isDirty = true;
    return *target;
}

bool SaveManager::IsCharacterUnlocked(int idCharacter) const {
    if (idCharacter < 1 || idCharacter > Global::Shared().TOTAL_CHARACTERS) return false;
    // Character n has bit n - 1: character 3 is bit 2, worth 4.
    return Pavo::Common::GetBit(GetRegister(REG_CHARACTERS_UNLOCKEDv2), idCharacter - 1);
}

void SaveManager::SetCharacterUnlocked(int idCharacter) {
    if (idCharacter < 1 || idCharacter > Global::Shared().TOTAL_CHARACTERS) return;
    SetRegister(REG_CHARACTERS_UNLOCKEDv2,
                Pavo::Common::SetBit(GetRegister(REG_CHARACTERS_UNLOCKEDv2), idCharacter - 1, true));
}

void SaveManager::SetAllCharactersUnlocked() {
    const int total = Global::Shared().TOTAL_CHARACTERS;
    // Five characters give (1 << 5) - 1 = 31, the five lowest bits. From 31 characters on the
    // shift would overflow an int, so the mask is fixed at bits 0 to 30.
    const int all = total >= 31 ? 0x7fffffff : (1 << total) - 1;
    if (GetRegister(REG_CHARACTERS_UNLOCKEDv2) != all) SetRegister(REG_CHARACTERS_UNLOCKEDv2, all);
}

}  // namespace QEL
