#pragma once

#include <string>
#include <string_view>

namespace fuzz {

/// What a target is fed: a line that says which file this stands in for, and then the file. Only the file is mutated.
struct Input {
    static Input Parse(std::string_view bytes) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) return {"", std::string(bytes)};
        return {std::string(bytes.substr(0, end)), std::string(bytes.substr(end + 1))};
    }
    std::string Dump() const { return place + '\n' + content; }

    std::string place;
    std::string content;
};

}  // namespace fuzz
