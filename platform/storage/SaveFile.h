#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FunctionRef.h"
#include "platform/core/Type.h"
#include "platform/storage/Bytes.h"

namespace engine {

enum class SaveState {
    Loaded,
    Missing,
    Damaged,  ///< It has been set aside, with a warning in the log, so writing a fresh one loses nothing.
};

template <class Record>
struct Saved {
    SaveState state = SaveState::Missing;
    std::optional<Record> record;  ///< Present only when loaded.
};

/// Records in files of the data folder. A record is any class with a `Describe`; fields that a file lacks keep their
/// defaults. `name` is a path inside the data folder, such as "save.dat".
///
///     Progress progress = SaveFile::ReadBinary<Progress>("orchard.dat").record.value_or(Progress());
///     SaveFile::WriteBinary("orchard.dat", progress);
///
/// A write that fails logs why, returns false, and leaves the old file whole.
struct SaveFile {
    /// Throws `FileError` for a name that leaves the data folder.
    static std::string PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    static void Delete(std::string_view name);
    /// Renames a file that cannot be used (damaged, say, or of another data version) as `Files::SetAside` does, so
    /// that writing a fresh one loses nothing. It logs a warning that says `why`, and returns the new path. Should the
    /// renaming fail, it throws `FileError`, which stops the caller from writing over the file.
    static std::string SetAside(std::string_view name, std::string_view why);

    template <class Record>
    static Saved<Record> ReadJson(std::string_view name) {
        return Read<Record>(name, [](ByteView bytes) { return Json::Parse(AsText(bytes)); });
    }
    template <class Record>
    static bool WriteJson(std::string_view name, const Record& record) {
        return WriteBytes(name, AsBytes(ToJson(record).Dump()));
    }

    /// A binary file carries its record's class name and a checksum; one of another class counts as damaged.
    template <class Record>
    static Saved<Record> ReadBinary(std::string_view name) {
        return Read<Record>(name, [](ByteView bytes) { return Unseal(TypeOf<Record>().name(), bytes); });
    }
    template <class Record>
    static bool WriteBinary(std::string_view name, const Record& record) {
        return WriteBytes(name, Seal(TypeOf<Record>().name(), ToJson(record)));
    }

    /// For a format of the caller's own: the file counts as damaged when `decode` throws.
    static SaveState ReadWith(std::string_view name, FunctionRef<void(ByteView)> decode);
    static bool WriteBytes(std::string_view name, ByteView bytes);

private:
    template <class Record>
    static Saved<Record> Read(std::string_view name, FunctionRef<Json(ByteView)> parse) {
        Saved<Record> saved;
        saved.state = ReadWith(name, [&](ByteView bytes) { saved.record = FromJson<Record>(parse(bytes)); });
        return saved;
    }

    static Bytes Seal(const std::string& type, Json record);
    static Json Unseal(const std::string& type, ByteView bytes);
};

}  // namespace engine
