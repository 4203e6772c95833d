/*
 * Moves save records between disk and memory as whole JSON texts, and reports failures by a log
 * entry and a false result. A file that is there but cannot be used is generally moved aside under
 * a new name, so that a later write does not replace it; callers choose whether it stays beside
 * its old place or leaves the folder. A background write runs on a worker and keeps its failure
 * until `Finish` is called, which does the logging.
 */
#include "frameworks/appshell/saves/SaveStore.h"

#include <filesystem>

#include "container/Debug.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace Quillstep {

using namespace engine;

namespace {

/// Beside a folder of records, what of them cannot be used.
constexpr const char* kDamagedFolder = "_damaged";

/// "FOLDER_damaged/NAME.damaged", numbered when that is taken, where no listing of the record's folder finds it.
std::string KeepOutOfItsFolder(const std::string& path) {
    // The ending is added to the folder's own path, which makes a sibling and not a subfolder:
    // "saves/jams/a" goes to "saves/jams_damaged/a.damaged".
    const std::string folder = std::filesystem::path(path).parent_path().string() + kDamagedFolder;
    const std::string kept = Files::Join(folder, std::string(Files::NameOf(path))) + ".damaged";
    std::string target = kept;
    // Earlier damaged files of the same name are kept: the next ones become "a.damaged2" and
    // "a.damaged3".
    for (int number = 2; Files::Exists(target); ++number) target = kept + std::to_string(number);
    Files::Move(path, target);
    return target;
}

void KeepUnreadable(const std::string& path, SaveStore::Aside aside = SaveStore::Aside::BesideIt) {
    SaveStore::KeepAside(path, "it cannot be read", aside);
}

/// The numbers of a dotted version, or none if a piece is no number.
std::optional<std::vector<int>> NumbersOf(const std::string& version) {
    // "1.4.2" gives 1, 4 and 2. One bad piece voids the whole version, so "1.x" gives nothing
    // rather than 1.
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(version, '.')) {
        const std::optional<int> number = Strings::ToInt(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

void Report(SaveStore::Severity severity, const std::string& message) {
    if (severity == SaveStore::Severity::Error) return Debug::LogError(message);
    Debug::LogWarning(message);
}

}  // namespace

std::string SaveStore::Join(const std::string& folder, const std::string& name) { return Files::Join(folder, name); }

bool SaveStore::CreateFolder(const std::string& folder) {
    try {
        Files::MakeFolder(folder);
        return true;
    } catch (const std::exception& failure) {
        Debug::LogError(fmt::format("Failed to create folder: {}", failure.what()));
        return false;
    }
}

// `text` is assigned only once the whole file has been read, so it keeps its old content on
// failure. A missing file also gives a warning and false, but there is nothing to set aside.
bool SaveStore::TryReadJson(const std::string& path, std::string& text, Unreadable unreadable) {
    try {
        text = Files::ReadText(path);
        return true;
    } catch (const std::exception& failure) {
        Debug::LogWarning(fmt::format("Failed to read JSON: {}", failure.what()));
        // A file that is there but cannot be read would be overwritten by the next write.
        if (unreadable == Unreadable::KeepAside && Files::Exists(path)) KeepUnreadable(path);
        return false;
    }
}

bool SaveStore::Parse(const std::string& text, const std::string& path, const std::function<void(const Json&)>& read,
                      Severity severity, Aside aside) {
    try {
        const Json json = Json::Parse(text);
        // Valid JSON is not enough: a text such as "[1]" parses, but is refused like a broken one.
        if (!json.IsObject()) throw FormatError("a save record is a JSON object");
        // An exception from `read` counts as a parse failure too, and sends the file aside. What
        // `read` has filled in by then is not undone here.
        read(json);
        return true;
    } catch (const std::exception& failure) {
        if (!path.empty()) {
            Refuse(path, failure.what(), severity, aside);
        } else {
            Report(severity, fmt::format("Failed to parse JSON: {}", failure.what()));
        }
        return false;
    }
}

void SaveStore::Refuse(const std::string& path, const std::string& why, Severity severity, Aside aside) {
    // The text of a file says which, as a game may read many of one kind (a gallery's saved jams).
    Report(severity, fmt::format("Failed to parse JSON: {} ({})", why, engine::Strings::Excerpt(path)));
    if (Files::Exists(path)) KeepUnreadable(path, aside);
}

bool SaveStore::WriteText(const std::string& path, const std::string& text, Severity severity) {
    try {
        Files::WriteText(path, text);
        return true;
    } catch (const std::exception& failure) {
        Report(severity, fmt::format("Failed to write JSON: {}", failure.what()));
        return false;
    }
}

SaveStore::BackgroundWrite::BackgroundWrite(std::string path, std::string text) {
    // Off the main thread nothing is logged: the failure waits for `Finish`.
    auto write = [path = std::move(path), text = std::move(text)]() -> std::string {
        // The returned text is the outcome: empty for success, otherwise the reason, which the
        // future carries to `Finish`.
        try {
            Files::WriteText(path, text);
            return {};
        } catch (const std::exception& failure) {
            return failure.what();
        }
    };
    try {
        // The policy asks for a thread at once; the default one could put the write off until
        // `Finish`. `async` takes a copy of `write`, so the handler below can still call it if no
        // thread starts.
        failure = std::async(std::launch::async, write);
    } catch (const std::system_error&) {
        // No thread to spare: it is written here and now.
        std::promise<std::string> done;
        done.set_value(write());
        failure = done.get_future();
    }
}

bool SaveStore::BackgroundWrite::Finish(Severity severity) {
    if (!failure.valid()) return true;
    // Waits for the worker if it is still writing. `get` also empties the future, so a failure is
    // told once: another `Finish` finds nothing pending and returns true.
    const std::string what = failure.get();
    if (what.empty()) return true;
    Report(severity, fmt::format("Failed to write JSON: {}", what));
    return false;
}

// No failure of the move leaves as a standard exception, so callers can go on with their own error
// handling. The file may then still be at its old path.
void SaveStore::KeepAside(const std::string& path, const std::string& why, Aside aside) {
    try {
        const std::string kept = aside == Aside::BesideIt ? Files::SetAside(path) : KeepOutOfItsFolder(path);
        Log::Notice("The save {} cannot be used ({}), and is kept as {}", engine::Strings::Excerpt(path), why,
                    engine::Strings::Excerpt(kept));
    } catch (const std::exception& failure) {
        Debug::LogError(fmt::format("Failed to keep the save {} that cannot be used: {}",
                                    engine::Strings::Excerpt(path), failure.what()));
    }
}

bool SaveStore::IsNewer(const std::string& version, std::string_view known) {
    if (version.empty()) return false;
    const std::optional<std::vector<int>> found = NumbersOf(version);
    // Versions are compared number by number, so "1.10" is newer than "1.9", which a comparison of
    // texts would turn round. A longer version wins over its own beginning: "1.2.0" is newer than
    // "1.2". A version that is no row of numbers counts as newer, while an empty one does not.
    return !found || *found > NumbersOf(std::string(known)).value_or(std::vector<int>());
}

bool SaveStore::DeleteAtDirectory(const std::string& path) {
    try {
        // A missing file is made a failure, so the caller gets false and the log names the path.
        if (!Files::Exists(path)) throw FileError("no file " + engine::Strings::Excerpt(path));
        Files::Delete(path);
        return true;
    } catch (const std::exception& failure) {
        Debug::LogError(fmt::format("Failed to delete photo: {}", failure.what()));
        return false;
    }
}

}  // namespace Quillstep
