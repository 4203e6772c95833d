#include "frameworks/appshell/saves/ListBounds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

namespace Quillstep {
namespace {

/// A list or an object that the text has opened and not closed yet.
struct Open {
    bool isList = false;
    bool awaitsKey = true;             ///< Of an object: a key comes next.
    std::string_view key;              ///< Of an object: the key of the value that is read.
    const ListBound* bound = nullptr;  ///< Of a list, if it has one.
    std::size_t entries = 0;
};

/// Whether `place` names the list that opens within `open`, as its keys and lists name it. Many lists open in a file,
/// so this makes no text of the place.
bool Names(std::string_view place, std::span<const Open> open) {
    for (std::size_t depth = 0; depth < open.size(); ++depth) {
        const Open& holder = open[depth];
        if (!holder.isList && depth > 0) {
            if (!place.starts_with('.')) return false;
            place.remove_prefix(1);
        }
        const std::string_view part = holder.isList ? "[]" : holder.key;
        if (!place.starts_with(part)) return false;
        place.remove_prefix(part.size());
    }
    return place.empty();
}

const ListBound* BoundAt(std::span<const Open> open, std::span<const ListBound> bounds) {
    const auto bound = std::ranges::find_if(bounds, [&](const ListBound& each) { return Names(each.place, open); });
    return bound == bounds.end() ? nullptr : &*bound;
}

/// Where the text that begins at its opening quote `at` ends: at its closing quote, or at the end of the text.
std::size_t EndOfText(std::string_view text, std::size_t at) {
    for (;;) {
        const auto* quote = static_cast<const char*>(std::memchr(text.data() + at + 1, '"', text.size() - at - 1));
        if (!quote) return text.size();
        at = static_cast<std::size_t>(quote - text.data());
        std::size_t escapes = 0;
        while (text[at - 1 - escapes] == '\\') ++escapes;
        if (escapes % 2 == 0) return at;
    }
}

/// The characters that open, close or divide a list, an object or a text. A file is mostly numbers and keys between
/// them, which the scan steps over.
constexpr std::array<bool, 256> kMarks = [] {
    std::array<bool, 256> marks{};
    for (const unsigned char c : std::string_view("\"[]{},")) marks[c] = true;
    return marks;
}();

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

/// Counts one more entry of a list, and says whether that passes its bound.
bool Passes(Open& list) { return list.bound && ++list.entries > list.bound->most; }

}  // namespace

std::optional<ListBound> FirstListBeyondItsBound(std::string_view text, std::span<const ListBound> bounds) {
    std::vector<Open> open;
    const char* const data = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size; ++at) {
        while (at < size && !kMarks[static_cast<unsigned char>(data[at])]) ++at;
        if (at == size) break;
        const char c = data[at];
        if (c == '"') {
            const std::size_t end = EndOfText(text, at);
            if (!open.empty() && !open.back().isList && std::exchange(open.back().awaitsKey, false))
                open.back().key = text.substr(at + 1, end - at - 1);
            at = end;
        } else if (c == '[' || c == '{') {
            // Deeper than a parse goes, the parse refuses it.
            if (open.size() >= static_cast<std::size_t>(engine::Json::kMaxDepth)) return std::nullopt;
            Open& opened = open.emplace_back(Open{.isList = c == '['});
            if (!opened.isList) continue;
            opened.bound = BoundAt(std::span(open).first(open.size() - 1), bounds);
            std::size_t next = at + 1;
            while (next < size && IsSpace(data[next])) ++next;
            if (next < size && data[next] != ']' && Passes(opened)) return *opened.bound;
        } else if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
        } else if (!open.empty()) {
            Open& holder = open.back();
            if (!holder.isList) {
                holder.awaitsKey = true;
            } else if (Passes(holder)) {
                return *holder.bound;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Quillstep
