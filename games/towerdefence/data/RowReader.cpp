/*
 * Gives checked access to the keys of one JSON table row, throwing on a missing key instead of
 * supplying a default.
 */
#include "games/towerdefence/data/RowReader.h"

#include <cmath>
#include <stdexcept>

namespace Kz9Tower {

// Only a reference is kept, so the row must outlive the reader.
RowReader::RowReader(const engine::Json& row) : m_row(row) {
    if (!row.IsObject()) throw std::runtime_error("A table row must be an object");
}

const engine::Json& RowReader::Required(std::string_view key) const {
    const engine::Json* value = m_row.Find(key);
    if (!value) throw std::runtime_error("Missing key: " + std::string(key));
    return *value;
}

// 2.7 gives 2 and -2.7 gives -2.
int RowReader::Int(std::string_view key) const { return static_cast<int>(std::trunc(Required(key).AsDouble())); }

std::vector<int> RowReader::Ints(std::string_view key) const {
    const engine::Json& list = Required(key);
    if (!list.IsArray()) throw std::runtime_error(std::string(key) + " must be an array");
    std::vector<int> values;
    // Halves go away from zero, so 2.5 gives 3 here where Int would give 2.
    for (const engine::Json& element : list.items())
        values.push_back(static_cast<int>(std::lround(element.AsDouble())));
    return values;
}

}  // namespace Kz9Tower
