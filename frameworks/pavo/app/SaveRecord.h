#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/SaveFile.h"

namespace Pavo {

/// A game's save record in a binary file, read and written with the log lines that every game on the framework gives.
/// Each game keeps its own record, file name and manager; a file named "save.dat" lies in a folder of the game's own,
/// since other games have one too.
///
///     std::optional<SaveObject> saved = SaveRecord::Read<SaveObject>(kFile, "Saved data corrupted. Resetting.");
///     if (saved && SaveRecord::IsCurrent(kFile, saved->dataVersion, DATA_VERSION)) data = *saved;
///     else SaveRecord::Write(kFile, data = SaveObject{});
struct SaveRecord {
    /// None when the file is missing or cannot be read. One that cannot be read has been set aside by the engine, and
    /// is warned of with `damagedWarning`.
    template <class Record>
    static std::optional<Record> Read(std::string_view fileName, std::string_view damagedWarning) {
        ReportReading();
        engine::Saved<Record> saved = engine::SaveFile::ReadBinary<Record>(fileName);
        ReportRead(saved.state, damagedWarning);
        return std::move(saved.record);
    }

    /// The engine writes a temporary file and renames it, so a failed write leaves the old file whole; it returns
    /// false then, having logged why.
    template <class Record>
    static bool Write(std::string_view fileName, const Record& record) {
        ReportWriting();
        return engine::SaveFile::WriteBinary(fileName, record);
    }
    /// The same, and a failed write is warned of with `unwrittenWarning`, if there is one.
    template <class Record>
    static bool Write(std::string_view fileName, const Record& record, std::string_view unwrittenWarning) {
        const bool written = Write(fileName, record);
        if (!written && !unwrittenWarning.empty()) Warn(unwrittenWarning);
        return written;
    }

    /// Whether a record read from `fileName` may be carried on with: it is of the data version `wanted` and `whole`.
    /// When it is not, the file is set aside, since a later build may read it, after `outdatedWarning` if there is one.
    static bool IsCurrent(std::string_view fileName, int found, int wanted, bool whole = true,
                          std::string_view outdatedWarning = {});

    static void Warn(std::string_view warning);

private:
    static void ReportReading();
    static void ReportRead(engine::SaveState state, std::string_view damagedWarning);
    static void ReportWriting();
};

}  // namespace Pavo
