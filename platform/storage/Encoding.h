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

}  // namespace engine
