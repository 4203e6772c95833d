#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/storage/Bytes.h"

namespace engine {

/// A file operation failed. The text names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Files and folders. Everything here may be called from any thread, and throws `FileError` unless it says otherwise.
namespace Files {

/// Joins with one "/", adding none after a part that already ends in one. Serves URLs too.
std::string Join(std::string_view folder, std::string_view name);
/// "art/star.png" gives "star.png", "star" and ".png".
std::string_view NameOf(std::string_view path);
std::string_view StemOf(std::string_view path);
std::string_view ExtensionOf(std::string_view path);
/// Whether `path`, joined to any folder, stays inside it: relative, with no empty, "." or ".." part. Ask this of every
/// name that comes from content or from the network.
bool StaysInside(std::string_view path);

bool Exists(const std::string& file);          ///< Never throws.
bool FolderExists(const std::string& folder);  ///< Never throws.

Bytes ReadBytes(const std::string& file);
std::string ReadText(const std::string& file);

/// Writes beside the file, syncs and renames, so a crash or a full disk leaves the old content whole. Makes missing
/// folders. What a killed process left of its own write of the file is deleted.
void WriteBytes(const std::string& file, ByteView bytes);
void WriteText(const std::string& file, std::string_view text);
/// Marks a file as written now, making it empty if it does not exist. Nothing is synced: it is for a marker whose
/// time is all that it says, and which may be lost.
void Touch(const std::string& file);
/// The same for a file that another library writes: `write` fills the empty file `draft`, which is then synced and
/// renamed. What it throws passes on, and leaves the old file as it was.
void WriteWith(const std::string& file, FunctionRef<void(const std::string& draft)> write);
void Copy(const std::string& from, const std::string& to);
/// Renames a file, in one step that replaces what `to` held: a failure leaves both as they were. Makes missing
/// folders. Both must lie on one file system.
void Move(const std::string& from, const std::string& to);

/// A file written piece by piece beside its place, which it takes only once `Commit` has synced it, as `WriteBytes`
/// does. Dropped before that, it leaves nothing, so one that is never committed serves as a temporary file. Makes
/// missing folders. One thread at a time.
class Draft {
public:
    explicit Draft(std::string file);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    /// Where it is written until it is committed.
    const std::string& path() const { return draft; }
    /// In bytes.
    std::int64_t size() const { return written; }
    bool committed() const { return isCommitted; }

    void Append(ByteView bytes);
    /// All that has been appended.
    Bytes ReadBack() const;
    /// Syncs it and gives it its file's name.
    void Commit();

private:
    std::string file;
    std::string draft;
    std::vector<std::string> madeFolders;  ///< Deepest first.
    int descriptor = -1;
    std::int64_t written = 0;
    bool isCommitted = false;
};

/// Deletes the drafts below `folder` whose writers were killed before they could rename them, and the folders that
/// held nothing else. Those of a process that still runs, this one included, may be in the middle of a write; a
/// process that started after a draft was last written did not write it, though it may have been given its writer's
/// id. Never throws.
void DeleteAbandonedDraftsIn(const std::string& folder);

/// Renames a damaged file to "NAME.damaged" (numbered when that is taken), and returns the new path.
std::string SetAside(const std::string& file);

void MakeFolder(const std::string& folder);
/// Deletes a file, or a folder with all that is in it. One that does not exist is no error.
void Delete(const std::string& path);

/// Full paths of what lies directly in a folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder);
std::vector<std::string> FoldersIn(const std::string& folder);

/// Bytes of a file, or of all files below a folder; 0 when it does not exist. Never throws.
std::int64_t SizeOf(const std::string& path);
/// Seconds since 1970 (UTC); 0 when it does not exist. Never throws.
double LastWriteTime(const std::string& path);
/// When the file was made, in seconds since 1970 (UTC), where the file system keeps it. Many Linux file systems do not:
/// then it is the last change of the file's own record (its status), which a write of its content also moves. 0 when
/// the file does not exist. Never throws.
double CreationTime(const std::string& path);

}  // namespace Files
}  // namespace engine
