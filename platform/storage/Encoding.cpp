/*
 * Wraps OpenSSL's digest, key derivation, Base64 and AES-256-CBC functions for callers that hold
 * Bytes and ByteView. Encryption and decryption share RunAes, which checks the sizes of key and
 * vector and frees its context on every way out. Unusable parameters throw, while text or cipher
 * data that cannot be decoded comes back as an empty optional.
 */
#include "platform/storage/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {
constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kAesBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// Runs all of `input` through AES-256-CBC one way or the other. None if the padding is wrong.
std::optional<Bytes> RunAes(ByteView input, ByteView key, ByteView vector, bool encrypts) {
    if (key.size() != kAesKeyBytes || vector.size() != kAesBlockBytes) {
        throw std::invalid_argument(fmt::format("AES-256 takes a key of 32 bytes and a vector of 16, not {} and {}",
                                                key.size(), vector.size()));
    }
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), vector.data(), encrypts)) {
        throw std::runtime_error("AES-256-CBC is not available");
    }
    // Padding adds between 1 and 16 bytes, so one extra block is always enough: 5 bytes become 16,
    // and 16 become 32.
    Bytes output(input.size() + kAesBlockBytes);
    int written = 0, last = 0;
    // The last block goes right behind what the update wrote, so written must be set first. When
    // decrypting, it is the final call that finds wrong padding.
    if (!EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + written, &last)) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}
}  // namespace

std::string Md5Hex(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("The MD5 digest is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(ByteView bytes) {
    // Every 3 bytes, or part of them, take 4 characters, and OpenSSL adds a closing zero that its
    // returned length leaves out: 4 bytes need 9 places and give 8 characters.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    Bytes derived(length);
    // The count is tested first, so that zero or less is refused before OpenSSL sees it.
    if (iterations < 1 ||
        !PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                           salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                           derived.data())) {
        throw std::invalid_argument(fmt::format("PBKDF2 cannot run {} times for {} bytes", iterations, length));
    }
    return derived;
}

Bytes EncryptAes256Cbc(ByteView plain, ByteView key, ByteView vector) {
    std::optional<Bytes> cipher = RunAes(plain, key, vector, true);
    if (!cipher) throw std::runtime_error("AES-256-CBC failed to encrypt");
    return *std::move(cipher);
}

std::optional<Bytes> DecryptAes256Cbc(ByteView cipher, ByteView key, ByteView vector) {
    // Padded CBC output is at least one block, even for empty input, and always whole blocks.
    if (cipher.empty() || cipher.size() % kAesBlockBytes != 0) {
        RunAes({}, key, vector, false);  // Still refuses a key or vector of the wrong size.
        return std::nullopt;
    }
    return RunAes(cipher, key, vector, false);
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    if (text.size() % 4 != 0) return std::nullopt;

    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // OpenSSL counts padding as decoded zero bytes: "TQ==" yields 3, and taking off 2 leaves the
    // one real byte. Malformed text yields -1, which is below any padding and ends here.
    if (length < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length - padding));
    return bytes;
}

}  // namespace engine
