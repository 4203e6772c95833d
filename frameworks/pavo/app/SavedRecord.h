#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frameworks/pavo/app/SaveRecord.h"

namespace Pavo {

/// What a game's save warns of.
struct SaveWarnings {
    std::string_view damaged;         ///< For a file that cannot be read.
    std::string_view outdated = {};   ///< For one of another data version.
    std::string_view unwritten = {};  ///< For a write that failed.
};

/// The save record of a game, from its first reading to its writes. It is read at start-up; a file that cannot be
/// read, or is of another data version, or that the game refuses, is set aside, since a later build may read it, and
/// a fresh record takes its place, written at once. The record gives its version as `dataVersion`.
///
///     SavedRecord<SaveObject> saved{"blocks/save.dat", DATA_VERSION, [] { return SaveObject{.dataVersion = 2}; },
///                                   {.damaged = "Saved data corrupted. Resetting."}};
///     m_data = saved.Load();
///     saved.Write(m_data);
template <class Record>
class SavedRecord {
public:
    using Warnings = SaveWarnings;
    /// Why a record of the right version cannot be carried on with, or empty when it can. It may mend the record.
    using Refusal = std::function<std::string(Record& record)>;

    SavedRecord(std::string fileName, int version, std::function<Record()> makeFresh, Warnings warnings)
        : m_fileName(std::move(fileName)),
          m_version(version),
          m_makeFresh(std::move(makeFresh)),
          m_warnings(warnings) {}

    /// The record to carry on with: the file's, or else a fresh one.
    Record Load(const Refusal& refuses = {}) const {
        if (std::optional<Record> saved = Read(refuses)) return std::move(*saved);
        return Reset();
    }

    /// The file's record, if it can be carried on with. None when the file is missing or has been set aside.
    std::optional<Record> Read(const Refusal& refuses = {}) const {
        std::optional<Record> saved = SaveRecord::Read<Record>(m_fileName, m_warnings.damaged);
        if (!saved || !SaveRecord::IsCurrent(m_fileName, saved->dataVersion, m_version, true, m_warnings.outdated))
            return std::nullopt;
        const std::string refusal = refuses ? refuses(*saved) : std::string();
        if (refusal.empty()) return saved;
        engine::SaveFile::SetAside(m_fileName, refusal);
        return std::nullopt;
    }

    /// A fresh record, written.
    Record Reset() const {
        Record fresh = m_makeFresh();
        Write(fresh);
        return fresh;
    }

    /// False when the file could not be written; the last one written stays.
    bool Write(const Record& record) const { return SaveRecord::Write(m_fileName, record, m_warnings.unwritten); }

    const std::string& fileName() const { return m_fileName; }

private:
    std::string m_fileName;
    int m_version;
    std::function<Record()> m_makeFresh;
    Warnings m_warnings;
};

/// A game's save record in any file by name, with the game's warnings: files beside its own, such as one set aside,
/// and those that tests and the checks over every sample plant. A game's save manager derives it.
///
///     inline constexpr Pavo::SaveWarnings kSaveWarnings{.damaged = "Saved data corrupted. Resetting."};
///     class SaveManager : public Pavo::SaveFiles<SaveObject, kSaveWarnings> { ... };
///     std::optional<SaveObject> kept = SaveManager::Load("blocks/save.dat.damaged");
template <class Record, const SaveWarnings& warnings>
struct SaveFiles {
    /// None for a missing file, and for a damaged one, which is set aside with the warning.
    static std::optional<Record> Load(std::string_view fileName) {
        return SaveRecord::Read<Record>(fileName, warnings.damaged);
    }
    /// False when the file could not be written; the last one written stays.
    static bool Save(const Record& record, std::string_view fileName) {
        return SaveRecord::Write(fileName, record, warnings.unwritten);
    }
};

}  // namespace Pavo
