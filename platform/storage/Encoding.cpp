#include "platform/storage/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string Md5Hex(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("The MD5 digest is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    if (text.size() % 4 != 0) return std::nullopt;

    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length - padding));
    return bytes;
}

}  // namespace engine
