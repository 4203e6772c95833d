#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/app/SavedRecord.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The save file holds this class's full name.
namespace Korvane::TrvHidden::Game::Data {

/// The progress as it is stored. The texts are the data of record; the arrays beside them are written for whoever
/// reads the file, and never read back.
struct SaveObject {
    static void Describe(engine::Type<SaveObject>& type);

    SaveObject() = default;
    explicit SaveObject(int dataVersion);

    /// The arrays become those of the data manager.
    void FixValues();

    int dataVersion = 0;
    std::vector<int> levelProgressArray, unlockedLevelArray, hiddenTobbinsArray;
    std::vector<int> journalIndexesMXArray, journalIndexesFRArray, journalIndexesINArray, journalIndexesUSArray;
    std::vector<int> achievementDataArray;
    std::string levelProgress, unlockedLevel, hiddenTobbins;
    std::string journalIndexesMX, journalIndexesFR, journalIndexesIN, journalIndexesUS;
    std::string achievementData;
    bool showTutorial = true;
};

}  // namespace Korvane::TrvHidden::Game::Data

namespace TrvHidden {

using Korvane::TrvHidden::Game::Data::SaveObject;

inline constexpr Pavo::SaveWarnings kSaveWarnings{.damaged = "Saved data corrupted or out of date. Resetting."};

/// The player's progress in "_save_tobbin_.dat": read once when the game's content has loaded, written whole on every
/// save request. A file that is missing, damaged or of another version is replaced by a fresh one, and the progress
/// starts over; a damaged one is set aside first. Writing goes through a temporary file, so a failed write leaves the
/// old file whole.
///
///     DataManager::progress().hiddenTobbins.at(50) = 1;
///     SaveManager::instance()->Save();
class SaveManager final : public engine::Object, public Pavo::SaveFiles<SaveObject, kSaveWarnings> {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "_save_tobbin_.dat";
    static constexpr int DATA_VERSION = 4;

    /// Loads the file into the data manager, which must exist.
    SaveManager();

    /// Absent before the content has loaded, and after `Free`.
    static engine::Ref<SaveManager> instance();

    void Save();
    /// The save request of the game: the launch's save manager writes, when there is one.
    static void SaveNow();
    /// Writes a fresh record, then resets the data manager.
    void ResetData();
    void Free();

    /// A file's record, with its values mended as the game's own are.
    static std::optional<SaveObject> Load(std::string_view fileName);
    using SaveFiles::Save;

    /// "0-1;1-1;2-2;0" for 1, 1, 2.
    static std::string SaveIntArray(const std::vector<int>& values);
    /// The inverse, one entry longer: the closing "0" counts as an entry. A text that is no such list throws.
    static std::vector<int> LoadIntArray(std::string_view text);
    /// Copies what `parsed` holds over `target`, unless it holds fewer than two entries.
    static void EqualArrays(std::vector<int>& target, const std::vector<int>& parsed);

private:
    /// Why the record cannot be carried on with, or empty once the data manager holds it.
    std::string TryLoad(SaveObject& saved);
    void LoadToDataManager();
    void SaveFromDataManager();

    Pavo::SavedRecord<SaveObject> m_saved;
    SaveObject m_data;
};

}  // namespace TrvHidden
