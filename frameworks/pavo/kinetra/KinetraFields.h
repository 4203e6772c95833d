#pragma once

#include "platform/core/Json.h"

namespace Pavo {

/// One object of a clip file, read strictly: a missing key or a value of the wrong kind throws `FormatError`.
/// Every number is a finite 32-bit float, and an integer is such a float without its fraction.
class KinetraFields {
public:
    explicit KinetraFields(const engine::Json& object);

    bool Has(std::string_view key) const { return object.Has(key); }

    float Float(std::string_view key) const;
    float Float(std::string_view key, float absent) const { return Has(key) ? Float(key) : absent; }
    int Int(std::string_view key) const { return engine::Math::ToInt(Float(key)); }
    int Int(std::string_view key, int absent) const { return Has(key) ? Int(key) : absent; }
    const std::string& Text(std::string_view key) const;
    /// Null reads as the empty text.
    std::string Name(std::string_view key, std::string absent) const;
    const std::vector<engine::Json>& List(std::string_view key) const;

private:
    const engine::Json& Require(std::string_view key) const;

    const engine::Json& object;
};

}  // namespace Pavo
