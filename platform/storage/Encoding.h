#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace engine {

/// 32 lower-case hexadecimal digits. It tells versions apart; it is no protection against tampering.
std::string Md5Hex(ByteView bytes);

/// The standard alphabet, with padding.
std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

/// `length` bytes of PBKDF2 with HMAC-SHA1 over a password and a salt: a key, or a key and its vector.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding. The key has 32 bytes and the vector 16, or they throw
/// `std::invalid_argument`.
///
///     const Bytes secret = Pbkdf2HmacSha1(AsBytes(password), AsBytes(salt), 1000, 48);
///     const ByteView key = ByteView(secret).first(32), vector = ByteView(secret).last(16);
///     const std::string stored = ToBase64(EncryptAes256Cbc(AsBytes(text), key, vector));
Bytes EncryptAes256Cbc(ByteView plain, ByteView key, ByteView vector);
/// None for what is not whole blocks, or whose padding is wrong, as it mostly is under another key.
std::optional<Bytes> DecryptAes256Cbc(ByteView cipher, ByteView key, ByteView vector);

}  // namespace engine
