#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/Bytes.h"

struct zip;

namespace engine {

namespace Files {
class Draft;
}

/// A bundle is damaged or breaks the format. The text names the bundle and the place.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Compression { Deflated, Stored };

/// Reads a zip file that nobody vouches for: sizes are bounded before anything is unpacked, entry names cannot climb
/// out, and each entry is checked against its size and checksum. Failures throw `BundleError`. One thread at a time.
class ZipFile {
public:
    static constexpr std::size_t kMaxEntryBytes = std::size_t{256} << 20;
    static constexpr std::size_t kMaxTotalBytes = std::size_t{1} << 30;
    static constexpr std::size_t kMaxEntries = 50'000;

    struct Entry {
        std::string path;
        ByteView bytes;
    };

    /// The same entries always give the same bytes.
    static Bytes Pack(const std::vector<Entry>& entries, Compression compression);

    explicit ZipFile(const std::string& file) : ZipFile(file, file) {}
    /// `origin` is what error texts call it.
    ZipFile(const std::string& file, std::string origin);
    /// `origin` is what error texts call it.
    ZipFile(std::shared_ptr<const Bytes> bytes, std::string origin);
    /// Reads a draft that is never committed, which goes with the last reader. `origin` is what error texts call it.
    ZipFile(std::shared_ptr<const Files::Draft> draft, std::string origin);

    const std::string& origin() const { return label; }
    const std::vector<std::string>& paths() const { return entryPaths; }
    bool Contains(const std::string& path) const;
    Bytes Read(const std::string& path) const;
    /// Unpacks every entry once, keeping nothing.
    void Verify() const;
    /// Writes the same entries to `file` with nothing compressed, one piece at a time. Verify them first: this copies
    /// what it finds.
    void WriteStored(const std::string& file) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    void ReadDirectory();
    void CheckEntriesApart(const std::function<Bytes(std::uint64_t, std::size_t)>& read, std::uint64_t fileSize) const;
    void Unpack(const std::string& path, Bytes* into) const;

    std::string label;
    std::shared_ptr<const void> backing;  ///< The bytes or the draft that it reads, if it is not a file of its own.
    std::unique_ptr<zip, Discard> archive;
    std::vector<std::string> entryPaths;
};

}  // namespace engine
