/*
 * Writes go to a uniquely named draft in the target's own folder, which is synced and then renamed
 * over the target, so a reader finds the old content or the new and no mixture. `WriteBytes`,
 * `WriteText` and `Copy` go through `Draft`, while `WriteWith` takes the same steps for a writer
 * that needs a path. A killed process leaves its draft behind; the process id in the draft's name
 * and that process's start time decide whether a later commit or a sweep may delete it. The mutex
 * `folderChanges` orders the making of folders against their removal. Failed operations throw with
 * the system's cause, while most queries answer 0 or false.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/core/Strings.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

// `cause` is an argument, so `errno` has been read before the formatting here can change it.
[[noreturn]] void Fail(std::string_view verb, std::string_view path, std::error_code cause) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, Strings::Excerpt(path), cause.message()));
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes its descriptor on every way out of a scope, exceptions included. A negative number, from
// a failed open, is accepted and not closed, so callers test `number` themselves.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    const int number;
};

// The system may take fewer bytes than it is offered: if it takes 4 of 10, the loop goes on with
// the other 6. A call interrupted by a signal is repeated with the same bytes. On false, `errno`
// still holds the cause for the caller to report.
bool WriteAll(int descriptor, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::vector<std::string> List(const std::string& folder, fs::file_type wanted) {
    std::vector<std::string> paths;
    // `vanished` is kept apart from `error`, so an entry deleted during the listing is passed over
    // and does not end the loop.
    std::error_code error, vanished;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->status(vanished).type() == wanted) paths.push_back(entry->path().string());
    }
    if (error) Fail("list", folder, error);
    std::ranges::sort(paths);
    return paths;
}

// A draft is "NAME.draft-PID-XXXXXX": the writer's process, and the letters that make it unique. A library that
// writes the draft may add drafts of its own, beside it and named after it.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kUniqueLetters = 6;

// `mkostemp` replaces the six X in place. For "a/save.dat" in process 812 the template is
// "a/save.dat.draft-812-XXXXXX"; lying in the same folder, it can be renamed without crossing file
// systems.
std::string DraftOf(const std::string& file) { return fmt::format("{}{}{}-XXXXXX", file, kDraftMark, ::getpid()); }

/// Held while a draft is made with its folders, and while a dropped one takes away the folders that it made, so that it
/// never takes one in which another is beginning.
std::mutex folderChanges;

/// The process that wrote `name`, if it is a draft of the file `fileName`.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kDraftMark)) return std::nullopt;
    name.remove_prefix(fileName.size() + kDraftMark.size());
    pid_t writer = 0;
    // For "save.dat.draft-812-k3Xq9Z" the number read is 812 and `rest` is "-k3Xq9Z", 7
    // characters. A longer rest passes too, which covers the drafts that a library names after
    // this one.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), writer);
    const std::string_view rest(end, name.data() + name.size());
    // `from_chars` accepts a minus sign, and `kill` takes 0 and negative ids for groups of
    // processes, so only positive ids may pass.
    if (error != std::errc() || writer <= 0 || rest.size() < kUniqueLetters + 1 || rest.front() != '-') {
        return std::nullopt;
    }
    return writer;
}

/// The process that wrote `name`, if it is a draft of any file.
std::optional<pid_t> WriterOfAnyDraft(std::string_view name) {
    // The file's own name may contain the mark, so each occurrence is tried: in
    // "a.draft-b.draft-812-k3Xq9Z" no number follows the first, and the second gives 812.
    for (auto mark = name.find(kDraftMark); mark != std::string_view::npos; mark = name.find(kDraftMark, mark + 1)) {
        if (const std::optional<pid_t> writer = WriterOf(name, name.substr(0, mark))) return writer;
    }
    return std::nullopt;
}

/// File times may be as coarse as two seconds, and the clock may have been set a little since.
constexpr double kClockSlack = 2;

double Seconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// In a process's status line, after its name, the fields before its start in clock ticks since the boot.
constexpr int kFieldsBeforeStart = 19;

/// When the process started, in seconds since 1970, if the system tells.
std::optional<double> StartOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(status, line)) return std::nullopt;
    // The name between parentheses may hold anything, so the fields are counted from its end.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < kFieldsBeforeStart; ++field) fields >> skipped;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;

    timespec now, sinceBoot;
    ::clock_gettime(CLOCK_REALTIME, &now);
    ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    // The time now less the time since the boot is the moment of the boot. With now at 1000000,
    // 5000 seconds since the boot and 20000 ticks at 100 a second, the start is 995000 + 200 =
    // 995200.
    return Seconds(now) - Seconds(sinceBoot) + static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// Whether a draft's writer was killed before it could rename it: no process has its id now, or the one that has it
/// started after the draft was last written, so it was given the id later (this one too, in a later run). Drafts of a
/// process that still runs, this one included, may be in the middle of a write.
bool IsAbandoned(const fs::path& draft, pid_t writer) {
    // Signal 0 delivers nothing and only asks whether the process exists. Only `ESRCH` proves that
    // it does not; a refusal for lack of permission means that it lives under another user.
    if (writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) return true;
    const std::optional<double> start = StartOf(writer);
    // A draft last written at 100 is kept if the process started at 101, and is abandoned if it
    // started at 103. When the start cannot be learnt, the draft stays.
    return start && *start > LastWriteTime(draft.string()) + kClockSlack;
}

// Runs once the new file is in its place, so file system errors here only cut the cleaning short
// and do not turn a finished write into a failure.
void DeleteAbandonedDrafts(const fs::path& file) {
    const std::string fileName = file.filename().string();
    std::error_code error, ignored;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), fileName);
        if (writer && IsAbandoned(entry->path(), *writer)) fs::remove(entry->path(), ignored);
    }
}

/// Deletes `folder` and those around it below `top`, for as long as they are empty.
void DeleteEmptyFoldersBelow(const fs::path& top, fs::path folder) {
    // Without the lock, a folder that another thread has just made for its draft, and that is
    // still empty, could be taken away before the draft is in it.
    const std::scoped_lock lock(folderChanges);
    std::error_code ignored;
    // `folder` grows shorter with each step, so comparing lengths stops at `top`: from "data/a/b"
    // below "data", "b" goes first, then "a", and "data" stays. A folder that is not empty or
    // cannot be removed also ends the loop.
    while (folder.native().size() > top.native().size() && fs::is_empty(folder, ignored) && fs::remove(folder, ignored))
        folder = folder.parent_path();
}

void MakeFolderOf(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    // A bare file name has no parent path, and there is no folder to make for it.
    if (!folder.empty()) MakeFolder(folder.string());
}

std::int64_t FileSize(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string_view NameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view path) {
    const std::string_view name = NameOf(path);
    // Without a dot `rfind` gives `npos`, and the whole name is the stem. Only the last dot
    // counts: "a.tar.gz" gives "a.tar", and ".png" gives an empty stem.
    return name.substr(0, name.rfind('.'));
}

// Takes what follows the stem, so stem and extension together always make up the name.
std::string_view ExtensionOf(std::string_view path) { return NameOf(path).substr(StemOf(path).size()); }

bool StaysInside(std::string_view path) {
    // As `unsigned char`, the bytes of UTF-8 letters lie above the space and pass; as a signed
    // `char` they would be negative and be refused.
    if (std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // A leading slash makes the first part empty, which is how absolute paths are refused; so
        // are an empty path, a doubled slash and one at the end.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

bool Exists(const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

Bytes ReadBytes(const std::string& file) {
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.number < 0) Fail("read", file, LastError());
    // Opening a folder for reading succeeds, so it has to be refused separately.
    if (FolderExists(file)) Fail("read", file, std::make_error_code(std::errc::is_a_directory));

    // The size is only the most that will be read: if the file shrinks meanwhile, the loop meets
    // its end early and the buffer is cut to what came.
    Bytes bytes(static_cast<std::size_t>(FileSize(file)));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(input.number, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", file, LastError());
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

std::string ReadText(const std::string& file) { return std::string(AsText(ReadBytes(file))); }

void WriteBytes(const std::string& file, ByteView bytes) {
    Draft draft(file);
    draft.Append(bytes);
    draft.Commit();
}

void WriteText(const std::string& file, std::string_view text) { WriteBytes(file, AsBytes(text)); }

void Touch(const std::string& file) {
    constexpr mode_t kOwnerReadsAndWrites = 0600;
    // There is no `O_TRUNC`, so existing content stays. A null time makes `futimens` set both
    // times to now.
    const Descriptor touched(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kOwnerReadsAndWrites));
    if (touched.number < 0 || ::futimens(touched.number, nullptr) != 0) Fail("mark", file, LastError());
}

void WriteWith(const std::string& file, FunctionRef<void(const std::string& draft)> write) {
    std::unique_lock lock(folderChanges);
    MakeFolderOf(file);
    std::string draft = DraftOf(file);
    // `mkostemp` creates the file, which reserves the name. The descriptor closes with this `if`,
    // and the writer opens the draft by its path.
    if (const Descriptor reserved(::mkostemp(draft.data(), O_CLOEXEC)); reserved.number < 0) {
        Fail("write", file, LastError());
    }
    // Released before the callback, which may be slow, or may itself write files here and need
    // this mutex, which cannot be locked twice by one thread.
    lock.unlock();
    try {
        write(draft);
        const Descriptor written(::open(draft.c_str(), O_RDONLY | O_CLOEXEC));
        // The sync must precede the rename, or a crash could leave the final name on content that
        // never reached the disk. A descriptor opened for reading will do, as `fsync` works on the
        // file and not on one writer.
        if (written.number < 0 || ::fsync(written.number) != 0 || ::rename(draft.c_str(), file.c_str()) != 0) {
            Fail("write", file, LastError());
        }
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    DeleteAbandonedDrafts(file);
}

// The source is read whole into memory before the target is touched.
void Copy(const std::string& from, const std::string& to) { WriteBytes(to, ReadBytes(from)); }

void Move(const std::string& from, const std::string& to) {
    MakeFolderOf(to);
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("move", from, error);
}

Draft::Draft(std::string file) : file(std::move(file)) {
    const std::scoped_lock lock(folderChanges);
    // Notes the folders still missing before they are made, walking up to the first that exists.
    // For "data/a/b/x.dat" with only "data" there, these are "data/a/b" and then "data/a". The
    // lock keeps the answer true until the draft exists.
    for (fs::path folder = fs::path(this->file).parent_path(); !folder.empty() && !FolderExists(folder.string());
         folder = folder.parent_path()) {
        madeFolders.push_back(folder.string());
    }
    MakeFolderOf(this->file);
    draft = DraftOf(this->file);
    descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) Fail("write", this->file, LastError());
}

Draft::~Draft() {
    ::close(descriptor);
    // After a commit the draft's name is gone and the folders hold the file. A failed `Commit`
    // leaves the flag false, so its draft is removed here.
    if (isCommitted) return;
    ::unlink(draft.c_str());
    const std::scoped_lock lock(folderChanges);
    std::error_code ignored;
    // Going from the deepest up, each parent may have become empty once its child is gone. A
    // folder in which something else has since been put stays.
    for (const std::string& folder : madeFolders) {
        if (fs::is_empty(folder, ignored)) fs::remove(folder, ignored);
    }
}

void Draft::Append(ByteView bytes) {
    if (!WriteAll(descriptor, bytes)) Fail("write", file, LastError());
    // Counted only after the whole piece is written, so `ReadBack` does not ask for the bytes of a
    // failed append.
    written += std::ssize(bytes);
}

Bytes Draft::ReadBack() const {
    Bytes bytes(static_cast<std::size_t>(written));
    for (std::size_t filled = 0; filled < bytes.size();) {
        // `pread` takes its own position and leaves the descriptor's where it was, so a later
        // `Append` still goes on at the end.
        const ssize_t count =
            ::pread(descriptor, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
        // An end before `written` bytes means that the file was shortened. `errno` says nothing
        // about that, so an error is supplied.
        if (count == 0) Fail("read", draft, std::make_error_code(std::errc::io_error));
        if (count < 0 && errno != EINTR) Fail("read", draft, LastError());
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

void Draft::Commit() {
    if (::fsync(descriptor) != 0 || ::rename(draft.c_str(), file.c_str()) != 0) Fail("write", file, LastError());
    // Set only after the rename, since the destructor deletes the draft while it is false.
    isCommitted = true;
    DeleteAbandonedDrafts(file);
}

void DeleteAbandonedDraftsIn(const std::string& folder) {
    // Collected first and deleted afterwards, so that files and folders do not disappear under the
    // recursive walk.
    std::vector<fs::path> abandoned;
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOfAnyDraft(entry->path().filename().string());
        // Asks for a regular file, so a folder whose name looks like a draft's is left alone.
        if (writer && entry->is_regular_file(ignored) && IsAbandoned(entry->path(), *writer))
            abandoned.push_back(entry->path());
    }
    for (const fs::path& draft : abandoned) {
        fs::remove(draft, ignored);
        DeleteEmptyFoldersBelow(folder, draft.parent_path());
    }
}

std::string SetAside(const std::string& file) {
    std::string target = file + ".damaged";
    // A rename would replace a file kept earlier, so a free name is sought: "save.dat.damaged",
    // then "save.dat.damaged2", "save.dat.damaged3" and so on.
    for (int number = 2; Exists(target); ++number) target = fmt::format("{}.damaged{}", file, number);
    if (::rename(file.c_str(), target.c_str()) != 0) Fail("set aside", file, LastError());
    return target;
}

void MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("make the folder", folder, error);
}

void Delete(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
}

std::vector<std::string> FilesIn(const std::string& folder) { return List(folder, fs::file_type::regular); }

std::vector<std::string> FoldersIn(const std::string& folder) { return List(folder, fs::file_type::directory); }

std::int64_t SizeOf(const std::string& path) {
    std::int64_t size = FileSize(path);
    std::error_code error;
    // For a plain file the iterator fails at once and the size above stands. An error during the
    // walk ends it, and the sum so far is returned.
    for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        size += FileSize(entry->path());
    }
    return size;
}

double LastWriteTime(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? Seconds(status.st_mtim) : 0;
}

double CreationTime(const std::string& path) {
    struct statx status;
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_CTIME, &status) != 0) return 0;
    // The system reports in `stx_mask` which fields it filled in; the creation time may be used
    // only if its bit is set.
    const statx_timestamp& time = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_ctime;
    return Seconds(timespec{static_cast<time_t>(time.tv_sec), static_cast<long>(time.tv_nsec)});
}

}  // namespace engine::Files
