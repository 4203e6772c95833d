#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace engine {

/// The 128-bit hash that names one version of a bundle. A default one is all zeros.
class BundleVersion {
public:
    static BundleVersion Of(ByteView bundleFile);
    /// None unless `text` is exactly 32 hexadecimal digits.
    static std::optional<BundleVersion> Parse(std::string_view text);

    /// 32 lower-case hexadecimal digits.
    const std::string& text() const { return digits; }
    bool isZero() const { return *this == BundleVersion(); }

    bool operator==(const BundleVersion&) const = default;

private:
    static constexpr std::size_t kDigits = 32;

    std::string digits = std::string(kDigits, '0');
};

}  // namespace engine
