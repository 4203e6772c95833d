#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The bytes read as UTF-8, without the byte-order mark that some editors put first.
inline std::string_view AsText(ByteView bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace engine
