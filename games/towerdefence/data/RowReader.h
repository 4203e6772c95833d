#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace Kz9Tower {

/// Reads the required keys of one table row. A missing key throws `std::runtime_error` naming it, which stops the
/// reading of the table: the tables are the game's own content.
class RowReader {
public:
    explicit RowReader(const engine::Json& row);

    const engine::Json& Required(std::string_view key) const;
    std::string Text(std::string_view key) const { return Required(key).AsString(); }
    /// Cut toward zero.
    int Int(std::string_view key) const;
    float Float(std::string_view key) const { return Required(key).AsFloat(); }
    /// A number above 0.
    bool Flag(std::string_view key) const { return Required(key).AsDouble() > 0; }
    /// Each element rounded to the nearest whole number.
    std::vector<int> Ints(std::string_view key) const;

private:
    const engine::Json& m_row;
};

}  // namespace Kz9Tower
