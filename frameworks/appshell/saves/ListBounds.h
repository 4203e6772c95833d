#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace Quillstep {

/// The most entries that a list of a saved record may hold, by its place in the record: its key after those of the
/// objects that hold it, and "[]" for each list that it lies in ("m_samples", "m_samples[].m_loopVolumes.m_volumes").
struct ListBound {
    std::string_view place;
    std::size_t most;
};

/// The first of `bounds` that a list of a JSON text passes, if one does. It reads the text once, keeps nothing of it,
/// and stops at the first entry past a bound: a file can be refused by what it claims before it is parsed, which
/// costs time and memory in proportion to all that the file holds. A key written with escapes names no place, and a
/// text that is no JSON is left to the parse to refuse.
std::optional<ListBound> FirstListBeyondItsBound(std::string_view text, std::span<const ListBound> bounds);

}  // namespace Quillstep
