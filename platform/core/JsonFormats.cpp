// Json as text and as CBOR. This is the only file that pays for the JSON library's header.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

namespace engine {

using LibraryJson = nlohmann::ordered_json;

namespace {

/// The line and column of a byte of a JSON text, as the library writes places.
std::string PlaceOf(std::string_view text, std::size_t at) {
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 when there is no earlier line.
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, at - lineStart + 1);
}

/// Where a JSON text first holds more arrays and objects open than it may.
std::string PlaceOfDepth(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && ++depth > Json::kMaxDepth) {
            return " at " + PlaceOf(text, at);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

/// The library's message without its own code, and with no more of the input than its excerpt: the token that it
/// quotes can be the whole rest of a text.
std::string MessageOf(const LibraryJson::exception& failure) {
    constexpr std::string_view kQuote = "last read: '";
    std::string_view message = failure.what();
    message.remove_prefix(message.find(' ') + 1);  // The code is in brackets.
    const std::size_t quote = message.find(kQuote);
    if (quote == message.npos) return std::string(message);
    const std::size_t from = quote + kQuote.size();
    const std::string_view token = message.substr(from, message.rfind('\'') - from);
    return fmt::format("{}{}'", message.substr(0, from), Strings::Excerpt(token));
}

/// The library takes a NUL byte for the end of the text, but in JSON it can be no more than content after the value.
void RefuseNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == text.npos) return;
    throw FormatError(fmt::format("parse error at {}: a NUL byte follows the value", PlaceOf(text, nul)));
}

}  // namespace

/// Builds a `Json` from the library's stream of parse events, whose names it has to use.
class JsonParser {
public:
    /// `text` is the input when it is JSON text, so that an error can say where.
    template <class Input>
    static Json Read(const Input& input, LibraryJson::input_format_t format, std::string_view text = {}) {
        JsonParser parser;
        parser.text = text;
        LibraryJson::sax_parse(input.data(), input.data() + input.size(), &parser, format);
        return std::move(parser.root);
    }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(LibraryJson::binary_t&) { throw FormatError("raw bytes are no JSON value"); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        open.back()->OwnMembers().emplace_back(std::move(name), Json());
        return true;
    }

    bool end_object() {
        if (open.back()->entries) MergeRepeatedKeys(*open.back()->entries);
        return Close();
    }

    bool parse_error(std::size_t, const std::string&, const LibraryJson::exception& failure) {
        throw FormatError(MessageOf(failure));
    }

private:
    /// The last value of a key wins, in the place of the first.
    static void MergeRepeatedKeys(std::vector<Json::Member>& members) {
        if (members.size() < 2) return;
        std::unordered_map<std::string_view, std::size_t> places;
        std::vector<Json::Member> merged;
        merged.reserve(members.size());
        for (auto& [key, value] : members) {
            const auto [place, isNew] = places.try_emplace(key, merged.size());
            if (isNew) merged.emplace_back(key, Json());
            merged[place->second].second = std::move(value);
        }
        members = std::move(merged);
    }

    Json& NextPlace() {
        if (open.empty()) return root;
        Json& container = *open.back();
        return container.IsArray() ? container.OwnItems().emplace_back() : container.entries->back().second;
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (open.size() >= Json::kMaxDepth) throw FormatError("nested too deeply" + PlaceOfDepth(text));
        open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    /// Gives back the room that a list or object grew into and did not fill.
    bool Close() {
        Json& closed = *open.back();
        if (closed.IsArray() && closed.elements) closed.elements->shrink_to_fit();
        if (closed.IsObject() && closed.entries) closed.entries->shrink_to_fit();
        open.pop_back();
        return true;
    }

    std::string_view text;
    Json root;
    std::vector<Json*> open;
};

namespace {

LibraryJson ToLibrary(const Json& json) {
    switch (json.kind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInt64();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Real:
            if (std::isfinite(json.AsDouble())) return json.AsDouble();
            return Strings::Of(json.AsDouble());
        case Json::Kind::Array: {
            LibraryJson::array_t items;
            for (const Json& item : json.items()) items.push_back(ToLibrary(item));
            return LibraryJson(std::move(items));
        }
        case Json::Kind::Object: break;
    }
    LibraryJson object = LibraryJson::object();
    for (const auto& [key, value] : json.members()) object[key] = ToLibrary(value);
    return object;
}

/// The library reads a text of indefinite length by recursion, which nesting such texts would run without bound.
/// We write none, so this steps from the head of one item to the next, and looks for one.
bool HasIndefiniteText(std::span<const std::uint8_t> bytes) {
    constexpr int kBytes = 2, kText = 3;
    constexpr int kOneByteFollows = 24, kEightBytesFollow = 27, kIndefinite = 31;
    for (std::size_t at = 0; at < bytes.size();) {
        const int major = bytes[at] >> 5;
        const int minor = bytes[at++] & 0x1F;
        std::uint64_t length = minor;
        if (minor >= kOneByteFollows && minor <= kEightBytesFollow) {
            length = 0;
            const std::size_t end = std::min(bytes.size(), at + (1u << (minor - kOneByteFollows)));
            while (at < end) length = length << 8 | bytes[at++];
        }
        if (major != kBytes && major != kText) continue;
        if (minor == kIndefinite) return true;
        at += std::min<std::uint64_t>(length, bytes.size() - at);
    }
    return false;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Json json = JsonParser::Read(text, LibraryJson::input_format_t::json, text);
    RefuseNul(text);
    return json;
}

Json Json::FromCbor(std::span<const std::uint8_t> bytes) {
    if (HasIndefiniteText(bytes)) throw FormatError("a text has no stated length");
    return JsonParser::Read(bytes, LibraryJson::input_format_t::cbor);
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

std::vector<std::uint8_t> Json::ToCbor() const { return LibraryJson::to_cbor(ToLibrary(*this)); }

}  // namespace engine
