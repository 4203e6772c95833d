/*
 * Packs, opens, checks and copies bundle archives with libzip. Opening takes fixed steps: the
 * archive is opened, `ReadDirectory` checks names and declared sizes and fills `entryPaths`, and
 * `CheckEntriesApart` then follows the raw directory to find entries that overlap. Verifying and
 * copying walk `entryPaths`, so they depend on those steps, and `Unpack` holds an entry to its
 * declared size. An archive being written belongs to its `unique_ptr` until `zip_close` succeeds;
 * on an error before that, `Discard` drops it unwritten.
 */
#include "platform/assets/ZipFile.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <functional>

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

constexpr zip_uint32_t kDeflateLevel = 6;

// Frees the message that `zip_error_strerror` allocates inside the error. A copy would free the
// same message a second time, hence the deleted copying.
struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

/// On success the archive holds its own reference to the source.
zip_t* Open(const Source& source, int flags, ZipError& error) {
    zip_t* archive = source ? zip_open_from_source(source.get(), flags, &error) : nullptr;
    // A successful open takes over the caller's reference, yet `Source` still releases one when it
    // is destroyed. Without this extra one the archive would be left with a freed source.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Zip files hold local time, so this is stored as the same date in every time zone.
std::time_t FixedDate() {
    // Noon on 1 January 2000, local time: years count from 1900, and the month stays 0. The -1
    // leaves it to `mktime` to find out whether summer time applies.
    std::tm date{};
    date.tm_year = 100;
    date.tm_mday = 1;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

/// Takes `source`, which may be absent when it could not be made.
bool AddEntry(zip_t* archive, const std::string& path, zip_source_t* source, Compression compression) {
    // libzip owns the source only once it has been added, so a failure here has to free it, while
    // a later failure must not. Without an overwrite flag a path that is already in the archive is
    // refused, which is how repeated paths are caught.
    const zip_int64_t added = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    const bool deflates = compression == Compression::Deflated;
    zip_set_file_compression(archive, index, deflates ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflates ? kDeflateLevel : 0);
    // With the current time instead, packing the same content twice would give different bytes.
    return zip_file_set_mtime(archive, index, FixedDate(), 0) == 0;
}

/// Reads `size` bytes at `offset` of a zip file, or fewer where the file ends.
using ReadAt = std::function<Bytes(std::uint64_t offset, std::size_t size)>;

ReadAt FileReader(const std::string& file) {
    // The stream is shared because `std::function` needs a copyable target, and a stream cannot be
    // copied.
    return [stream = std::make_shared<std::ifstream>(file, std::ios::binary)](std::uint64_t offset, std::size_t size) {
        Bytes bytes(size);
        // A read that reached the end of the file leaves the stream in a failed state, in which
        // the next seek would fail too.
        stream->clear();
        stream->seekg(std::streamoff(offset));
        stream->read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
        bytes.resize(std::size_t(std::max<std::streamsize>(stream->gcount(), 0)));
        return bytes;
    };
}

ReadAt MemoryReader(const Bytes& file) {
    // Captures a reference, so the bytes must outlive the reader.
    return [&file](std::uint64_t offset, std::size_t size) {
        if (offset >= file.size()) return Bytes();
        const auto from = file.begin() + std::ptrdiff_t(offset);
        return Bytes(from, from + std::ptrdiff_t(std::min<std::uint64_t>(size, file.size() - offset)));
    };
}

// Bytes beyond the end count as zero, so a truncated record gives a wrong signature or small
// lengths instead of a read out of bounds. The bytes 50 4B 05 06 give 0x06054B50.
std::uint32_t LittleEndian(const Bytes& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width && at + i < bytes.size(); ++i) value |= std::uint32_t(bytes[at + i]) << 8 * i;
    return value;
}

/// Where one entry's header and packed bytes lie in the file.
struct Extent {
    // `end` is the first byte after the packed data, so an entry may begin exactly where the one
    // before it ends.
    std::uint64_t begin = 0, end = 0;
    std::string path;
};

constexpr std::uint32_t kEndOfDirectory = 0x06054B50, kDirectoryEntry = 0x02014B50, kLocalHeader = 0x04034B50;
constexpr std::size_t kEndBytes = 22, kLongestComment = 0xFFFF, kEntryBytes = 46, kLocalBytes = 30;
constexpr std::uint32_t kLarge = 0xFFFFFFFF;  ///< A size or an offset that lies in a 64-bit record instead.

/// The extents of the entries that the directory lists, in its order. Empty for a file whose directory it cannot
/// follow, or that needs 64-bit records: libzip judges those by itself.
std::vector<Extent> ExtentsOf(const ReadAt& read, std::uint64_t fileSize) {
    // The end record is followed only by a comment of at most 65,535 bytes, so it must begin
    // within the last 22 + 65,535 = 65,557 bytes.
    const std::uint64_t tailStart = fileSize - std::min<std::uint64_t>(fileSize, kEndBytes + kLongestComment);
    const Bytes tail = read(tailStart, std::size_t(fileSize - tailStart));
    // `end` is one more than the position being tried, so that 0 can mean "not found" with an
    // unsigned type. A tail of 100 bytes starts at 79, which tries position 78, the last one where
    // 22 bytes still fit. Searching backwards finds the last signature in the file.
    std::size_t end = tail.size() < kEndBytes ? 0 : tail.size() - kEndBytes + 1;
    while (end > 0 && LittleEndian(tail, end - 1, 4) != kEndOfDirectory) --end;
    if (end == 0) return {};
    const std::size_t at = end - 1;
    const std::uint32_t count = LittleEndian(tail, at + 10, 2);
    const std::uint32_t size = LittleEndian(tail, at + 12, 4), offset = LittleEndian(tail, at + 16, 4);
    if (count == 0xFFFF || size == kLarge || offset == kLarge) return {};

    const Bytes directory = read(offset, size);
    std::vector<Extent> extents;
    for (std::size_t entry = 0; extents.size() < count && entry + kEntryBytes <= directory.size();) {
        if (LittleEndian(directory, entry, 4) != kDirectoryEntry) return {};
        const std::uint32_t packed = LittleEndian(directory, entry + 20, 4);
        const std::uint32_t nameBytes = LittleEndian(directory, entry + 28, 2);
        const std::uint32_t header = LittleEndian(directory, entry + 42, 4);
        if (packed == kLarge || header == kLarge) return {};
        // The local header has its own name and extra field lengths, which may differ from the
        // directory's, so only it tells where the packed data starts. A header at 0 with a 5-byte
        // name, no extra field and 10 packed bytes puts the data at 35 and the end at 45.
        const Bytes local = read(header, kLocalBytes);
        if (LittleEndian(local, 0, 4) != kLocalHeader) return {};
        const std::uint64_t data = header + kLocalBytes + LittleEndian(local, 26, 2) + LittleEndian(local, 28, 2);
        const auto name = directory.begin() + std::ptrdiff_t(entry + kEntryBytes);
        extents.push_back({header, data + packed,
                           std::string(name, name + std::min<std::size_t>(nameBytes, directory.end() - name))});
        // A record is its fixed part followed by the name, the extra field and the comment, each
        // of variable length.
        entry +=
            kEntryBytes + nameBytes + LittleEndian(directory, entry + 30, 2) + LittleEndian(directory, entry + 32, 2);
    }
    return extents;
}

// Call it only after `zip_close`, which is what puts the finished archive into the source.
Bytes ContentOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw BundleError("Nothing was packed");
    Bytes bytes(status.size);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

void ZipFile::Discard::operator()(zip* archive) const { zip_discard(archive); }

Bytes ZipFile::Pack(const std::vector<Entry>& entries, Compression compression) {
    ZipError error;
    const Source output(zip_source_buffer_create(nullptr, 0, 0, &error), &zip_source_free);
    std::unique_ptr<zip, Discard> archive(Open(output, ZIP_TRUNCATE, error));
    if (!archive) throw BundleError(fmt::format("Cannot pack: {}", zip_error_strerror(&error)));

    for (const Entry& entry : entries) {
        // The 0 means that libzip neither frees nor copies the bytes. It reads them in
        // `zip_close`, so the entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        if (AddEntry(archive.get(), entry.path, source, compression)) continue;
        throw BundleError(fmt::format("Cannot pack {}: {}", entry.path, zip_strerror(archive.get())));
    }
    // A failed close does not free the archive, so the pointer keeps it and discards it during the
    // throw.
    if (zip_close(archive.get()) != 0) throw BundleError(fmt::format("Cannot pack: {}", zip_strerror(archive.get())));
    static_cast<void>(archive.release());  // Closing has freed it.
    return ContentOf(output.get());
}

ZipFile::ZipFile(const std::string& file, std::string origin) : label(std::move(origin)) {
    ZipError error;
    // The temporary `Source` is gone after this statement; the archive lives on through the
    // reference that `Open` kept.
    archive.reset(Open({zip_source_file_create(file.c_str(), 0, -1, &error), &zip_source_free}, ZIP_RDONLY, error));
    if (!archive) Fail(zip_error_strerror(&error));
    ReadDirectory();
    CheckEntriesApart(FileReader(file), std::uint64_t(Files::SizeOf(file)));
}

ZipFile::ZipFile(std::shared_ptr<const Bytes> bytes, std::string origin) : label(std::move(origin)) {
    ZipError error;
    const Source source(zip_source_buffer_create(bytes->data(), bytes->size(), 0, &error), &zip_source_free);
    // Taken before the move empties `bytes`. It stays valid because `backing` then owns the same
    // object, which the archive also reads from in place.
    const Bytes& file = *bytes;
    backing = std::move(bytes);
    archive.reset(Open(source, ZIP_RDONLY, error));
    if (!archive) Fail(zip_error_strerror(&error));
    ReadDirectory();
    CheckEntriesApart(MemoryReader(file), file.size());
}

// An entry whose packed bytes lie inside another's would unpack the same bytes many times over: a few kilobytes could
// claim gigabytes, and two names would hold one file.
void ZipFile::CheckEntriesApart(const std::function<Bytes(std::uint64_t, std::size_t)>& read,
                                std::uint64_t fileSize) const {
    std::vector<Extent> extents = ExtentsOf(read, fileSize);
    // Once sorted, comparing neighbours is enough: if each entry begins at or after the end of the
    // one before, no two can overlap. Two directory records that point to one header have the same
    // beginning and are caught as well.
    std::ranges::stable_sort(extents, {}, &Extent::begin);
    for (std::size_t next = 1; next < extents.size(); ++next) {
        const Extent &first = extents[next - 1], &second = extents[next];
        if (second.begin >= first.end) continue;
        Fail(fmt::format("\"{}\" and \"{}\" share their packed bytes", Strings::Excerpt(first.path),
                         Strings::Excerpt(second.path)));
    }
}

ZipFile::ZipFile(std::shared_ptr<const Files::Draft> draft, std::string origin)
    : ZipFile(draft->path(), std::move(origin)) {
    // The archive goes on reading from the draft's file, so the draft is held along with it.
    backing = std::move(draft);
}

void ZipFile::ReadDirectory() {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (count > kMaxEntries) Fail(fmt::format("it has more than {} files", kMaxEntries));

    std::size_t total = 0;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) Fail(zip_strerror(archive.get()));
        const std::string_view path = entry.name;
        // Folder entries hold no content; left out of `entryPaths`, they are neither verified nor
        // copied.
        if (path.ends_with('/')) continue;
        if (!Files::StaysInside(path)) {
            Fail(fmt::format("the name \"{}\" leaves the bundle", Strings::Excerpt(path)));
        }
        // Checked before the size is added, so that one huge declared size cannot distort `total`.
        // These are only the sizes that the directory declares; `Unpack` compares them with what
        // really comes out.
        if (entry.size > kMaxEntryBytes) {
            Fail(fmt::format("{} unpacks to more than {} bytes", Strings::Excerpt(path), kMaxEntryBytes));
        }
        total += entry.size;
        if (total > kMaxTotalBytes) Fail(fmt::format("it unpacks to more than {} bytes", kMaxTotalBytes));
        entryPaths.emplace_back(path);
    }
}

void ZipFile::WriteStored(const std::string& file) const {
    ZipError error;
    const Source target(zip_source_file_create(file.c_str(), 0, -1, &error), &zip_source_free);
    std::unique_ptr<zip, Discard> copy(Open(target, ZIP_CREATE | ZIP_TRUNCATE, error));
    if (!copy)
        throw BundleError(fmt::format("Cannot write {}: {}", Strings::Excerpt(file), zip_error_strerror(&error)));

    for (const std::string& path : entryPaths) {
        const zip_int64_t index = zip_name_locate(archive.get(), path.c_str(), 0);
        // The length -1 means up to the entry's end. The data is not copied until `zip_close`, so
        // this archive must stay open until then, and an entry that cannot be read may show up
        // only as an error there.
        zip_source_t* source = index < 0 ? nullptr : zip_source_zip(copy.get(), archive.get(), index, 0, 0, -1);
        if (!AddEntry(copy.get(), path, source, Compression::Stored)) {
            throw BundleError(fmt::format("Cannot write {} into {}: {}", Strings::Excerpt(path), Strings::Excerpt(file),
                                          zip_strerror(copy.get())));
        }
    }
    if (zip_close(copy.get()) != 0)
        throw BundleError(fmt::format("Cannot write {}: {}", Strings::Excerpt(file), zip_strerror(copy.get())));
    static_cast<void>(copy.release());  // Closing has freed it.
}

bool ZipFile::Contains(const std::string& path) const { return zip_name_locate(archive.get(), path.c_str(), 0) >= 0; }

Bytes ZipFile::Read(const std::string& path) const {
    Bytes bytes;
    Unpack(path, &bytes);
    return bytes;
}

// Unpacks without keeping anything, so the memory needed does not grow with the size of the
// entries.
void ZipFile::Verify() const {
    for (const std::string& path : entryPaths) Unpack(path, nullptr);
}

void ZipFile::Unpack(const std::string& path, Bytes* into) const {
    zip_stat_t declared;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), path.c_str(), 0),
                                                                  &zip_fclose);
    if (!file || zip_stat(archive.get(), path.c_str(), 0, &declared) != 0) {
        Fail(fmt::format("{}: {}", Strings::Excerpt(path), zip_strerror(archive.get())));
    }
    // `ReadDirectory` has already limited the declared size, which limits what is reserved here.
    if (into) into->reserve(declared.size);

    // Reading on to the end is what makes libzip compare the checksum.
    std::array<std::uint8_t, 32 * 1024> chunk;
    zip_uint64_t unpacked = 0;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) Fail(fmt::format("{}: {}", Strings::Excerpt(path), zip_file_strerror(file.get())));
        unpacked += static_cast<zip_uint64_t>(count);
        // Stops at the first chunk that passes the declared size, before storing it, so an entry
        // cannot unpack without end. If 10 bytes are declared and 32,768 arrive, the loop ends and
        // the comparison below refuses the entry, as it does one that is too short.
        if (unpacked > declared.size) break;
        if (into) into->insert(into->end(), chunk.begin(), chunk.begin() + count);
    }
    if (unpacked != declared.size) Fail(fmt::format("{} is not of its declared size", Strings::Excerpt(path)));
}

// Does not return: callers go on after it as if their check had passed.
void ZipFile::Fail(std::string_view problem) const {
    throw BundleError(fmt::format("{} is not a valid bundle: {}", Strings::Excerpt(label), problem));
}

}  // namespace engine
