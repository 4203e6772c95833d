/*
 * Keeps records as files of the data folder, turning each name into a checked path before it
 * touches the disk. Reading hands the bytes to a decoder, and an exception from it has the file
 * renamed out of the way. Binary records are sealed with a signature, a digest and their class
 * name, which unsealing checks in that order before it gives the record back.
 */
#include "platform/storage/SaveFile.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

// A binary save is the signature, the digest of the rest, and the CBOR of {"type", "record"}.
constexpr std::string_view kSignature = "ORVSAVE1";
// 8 letters of signature and 32 digits of digest: the body begins at byte 40.
constexpr std::size_t kHeaderBytes = kSignature.size() + 32;

Bytes HeaderFor(ByteView body) { return ToBytes(std::string(kSignature) + Md5Hex(body)); }

}  // namespace

std::string SaveFile::PathOf(std::string_view name) {
    if (!Files::StaysInside(name))
        throw FileError(fmt::format("The name \"{}\" leaves the data folder", Strings::Excerpt(name)));
    return Files::Join(Application::Settings().dataFolder.string(), name);
}

bool SaveFile::Exists(std::string_view name) { return Files::Exists(PathOf(name)); }

void SaveFile::Delete(std::string_view name) { Files::Delete(PathOf(name)); }

std::string SaveFile::SetAside(std::string_view name, std::string_view why) {
    const std::string path = PathOf(name);
    const std::string kept = Files::SetAside(path);
    Log::Notice("{} cannot be used ({}), and is kept as {}", Strings::Excerpt(path), why, Strings::Excerpt(kept));
    return kept;
}

SaveState SaveFile::ReadWith(std::string_view name, FunctionRef<void(ByteView)> decode) {
    // Outside the `try`, so a name that leaves the folder throws and is not taken for damage.
    const std::string path = PathOf(name);
    if (!Files::Exists(path)) return SaveState::Missing;
    try {
        decode(Files::ReadBytes(path));
        return SaveState::Loaded;
    } catch (const std::exception& damage) {
        // If the renaming fails, its `FileError` passes on from here in place of a state.
        SetAside(name, fmt::format("it is damaged: {}", damage.what()));
        return SaveState::Damaged;
    }
}

bool SaveFile::WriteBytes(std::string_view name, ByteView bytes) {
    try {
        // Here `PathOf` lies inside the `try`: a refused name is logged and gives false.
        Files::WriteBytes(PathOf(name), bytes);
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

Bytes SaveFile::Seal(const std::string& type, Json record) {
    const Bytes body = Json{{"type", type}, {"record", std::move(record)}}.ToCbor();
    Bytes bytes = HeaderFor(body);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Json SaveFile::Unseal(const std::string& type, ByteView bytes) {
    // Must come first, since `subspan` and `first` below need at least 40 bytes.
    if (bytes.size() < kHeaderBytes) throw FormatError("it is too short");
    const ByteView body = bytes.subspan(kHeaderBytes);
    // One comparison covers both the signature and the digest.
    if (!std::ranges::equal(bytes.first(kHeaderBytes), HeaderFor(body))) throw FormatError("its checksum is wrong");

    const Json envelope = Json::FromCbor(body);
    const std::string& found = envelope.At("type").AsString();
    if (found != type) throw FormatError(fmt::format("it holds a {}, not a {}", Strings::Excerpt(found), type));
    return envelope.At("record");
}

}  // namespace engine
