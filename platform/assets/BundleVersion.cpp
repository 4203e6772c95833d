/*
 * Makes a version from the MD5 of a bundle file's bytes, or reads one back from text after
 * checking its length and digits.
 */
#include "platform/assets/BundleVersion.h"

#include <algorithm>
#include <cctype>

#include "platform/storage/Encoding.h"

namespace engine {

BundleVersion BundleVersion::Of(ByteView bundleFile) {
    BundleVersion version;
    version.digits = Md5Hex(bundleFile);
    return version;
}

std::optional<BundleVersion> BundleVersion::Parse(std::string_view text) {
    const auto isDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (text.size() != kDigits || !std::ranges::all_of(text, isDigit)) return std::nullopt;

    BundleVersion version;
    // Equality compares the digits as text, so "AB" and "ab" have to become the same here.
    std::ranges::transform(text, version.digits.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return version;
}

}  // namespace engine
