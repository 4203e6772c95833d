#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Type.h"

namespace Quillstep {

/// The one save helper of the four apps: records as JSON files, written whole. A record may have the hooks
/// `OnBeforeSerialize` (refill its lists from its tables) and `OnAfterDeserialize` (the reverse).
///
///     SaveStore::Write(SaveStore::Join(app.SaveFolder(), "Save.json"), record);
///     if (std::optional<SaveData> read = SaveStore::Read<SaveData>(path)) live.CopyFrom(*read);
///
/// A write goes to a file beside the save, which is synced and renamed: a kill during the write leaves the old file
/// or the new one, whole. A file that exists but cannot be read or parsed is first kept under another name, so the
/// next write loses nothing. Every failure is logged; none reaches the caller.
struct SaveStore {
    /// How a failure to write or parse is logged: a save's as a warning, a DJ session's as an error.
    enum class Severity { Warning, Error };

    static std::string Join(const std::string& folder, const std::string& name);
    /// Makes the folder and its parents; logs "Failed to create folder: {0}" on failure.
    static bool CreateFolder(const std::string& folder);

    /// What becomes of a file that is there but cannot be read just now.
    enum class Unreadable {
        KeepAside,     ///< A save, which the next write would overwrite.
        LeaveInPlace,  ///< A file that is only read: it may read well later, under the name that others know.
    };

    /// Where a file that cannot be used is kept.
    enum class Aside {
        BesideIt,        ///< A save, which nothing lists: "Save.json.damaged".
        OutOfItsFolder,  ///< One of the records that a folder is listed for (the DJ sessions, the videos'
                         ///< records), which its gallery would show and count again: "FOLDER_damaged/NAME.damaged".
    };

    /// Logs the warning "Failed to read JSON: {0}", also for a missing file.
    static bool TryReadJson(const std::string& path, std::string& text, Unreadable unreadable = Unreadable::KeepAside);
    /// Logs "Failed to parse JSON: {0}"; when the text came from `path`, names it there and sets that file aside.
    /// `beyond`, when given, says what a record that parses holds beyond what the app can use, or nothing: such a
    /// record is refused in the same words and set aside in the same way.
    template <class Record>
    static std::optional<Record> TryParseJson(const std::string& text, const std::string& path = {},
                                              Severity severity = Severity::Warning, Aside aside = Aside::BesideIt,
                                              const std::function<std::string(const Record&)>& beyond = {}) {
        std::optional<Record> record;
        const auto read = [&](const engine::Json& json) {
            record = engine::FromJson<Record>(json);
            if (!beyond) return;
            if (std::string why = beyond(*record); !why.empty()) throw engine::FormatError(std::move(why));
        };
        if (!Parse(text, path, read, severity, aside)) return {};
        if constexpr (requires { record->OnAfterDeserialize(); }) record->OnAfterDeserialize();
        return record;
    }
    template <class Record>
    static std::optional<Record> Read(const std::string& path) {
        std::string text;
        if (!TryReadJson(path, text)) return std::nullopt;
        return TryParseJson<Record>(text, path);
    }

    /// Creates the folder when it is missing. Logs "Failed to write JSON: {0}" on failure.
    template <class Record>
    static bool Write(const std::string& path, Record& record, Severity severity = Severity::Warning) {
        return WriteText(path, ToText(record), severity);
    }
    /// The file's text for the record, as `Write` writes it.
    template <class Record>
    static std::string ToText(Record& record) {
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        return engine::ToJson(record).Dump();
    }

    static bool WriteText(const std::string& path, const std::string& text, Severity severity = Severity::Warning);

    /// A `WriteText` whose synced write runs on a worker, so that no frame waits for the disk. `Finish` waits for it
    /// and logs its failure as `WriteText` would; dropping it unfinished waits without logging.
    class BackgroundWrite {
    public:
        BackgroundWrite() = default;
        BackgroundWrite(std::string path, std::string text);

        bool IsPending() const { return failure.valid(); }
        /// Whether the file was written; true when nothing was pending.
        bool Finish(Severity severity = Severity::Warning);

    private:
        std::future<std::string> failure;  ///< Empty once written.
    };
    /// Keeps a readable file that the app cannot use (one of a newer version, say) under another name, so that the
    /// next write loses nothing, and logs why and where. Logs a failure, which leaves the file where it was.
    static void KeepAside(const std::string& path, const std::string& why, Aside aside = Aside::BesideIt);
    /// Refuses the file at `path` as one that does not parse, in the same words ("Failed to parse JSON: WHY
    /// (PATH)"), and keeps it aside in the same way: for a file that is refused before it is read, such as one
    /// larger than any record of its kind.
    static void Refuse(const std::string& path, const std::string& why, Severity severity, Aside aside);
    /// Whether a record's version, dotted numbers such as "0.1.1", is newer than `known`: a later build wrote it,
    /// and this one would drop what it does not know. A version that is no such numbers counts as newer; none, as
    /// older.
    static bool IsNewer(const std::string& version, std::string_view known);

    /// Deletes one file; logs the error "Failed to delete photo: {0}" with the failure's message.
    static bool DeleteAtDirectory(const std::string& path);

private:
    static bool Parse(const std::string& text, const std::string& path,
                      const std::function<void(const engine::Json&)>& read, Severity severity, Aside aside);
};

}  // namespace Quillstep
