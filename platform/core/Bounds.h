#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

/// Throws `FormatError`: "<table>: <field> is <value>, outside <least> to <most>", with the two names cut short.
[[noreturn]] void ThrowOutOfBounds(std::string_view table, std::string_view field, std::int64_t value,
                                   std::int64_t least, std::int64_t most);

/// A count, size or index that a downloaded table or a save gives, held to what the game can use: `value` itself
/// when it lies in [least, most], and `FormatError` naming the table and the field otherwise. Call it before the
/// value sizes a container, runs a loop or indexes anything, so that a file that claims too much costs nothing.
///
///     const int sheep = engine::Bounded(row.Int("hp"), 0, kMostSheep, "levels", "hp");
template <std::integral T>
T Bounded(T value, std::type_identity_t<T> least, std::type_identity_t<T> most, std::string_view table,
          std::string_view field) {
    if (value < least || value > most)
        ThrowOutOfBounds(table, field, static_cast<std::int64_t>(value), static_cast<std::int64_t>(least),
                         static_cast<std::int64_t>(most));
    return value;
}

}  // namespace engine
