#include "platform/core/Json.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Strings.h"

namespace engine {
namespace {

const Json& Null() {
    static const Json null;
    return null;
}

/// The double that prints as the float does.
double Widened(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    return widened;
}

std::string_view NameOf(Json::Kind kind) {
    constexpr std::string_view kNames[] = {"null", "a flag", "a number", "a number", "a text", "a list", "an object"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::int64_t whole) : is(kind), whole(whole) {
    if (kind == Kind::Array || kind == Kind::Object) elements = nullptr;
}
Json::Json(float value) : Json(Widened(value)) {}
Json::Json(double value) : is(Kind::Real), real(value) {}
Json::Json(std::string value) : is(Kind::String), text(value.empty() ? nullptr : new std::string(std::move(value))) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Vec2 v) : Json(Array({v.x, v.y})) {}
Json::Json(Vec3 v) : Json(Array({v.x, v.y, v.z})) {}
Json::Json(Vec4 v) : Json(Array({v.x, v.y, v.z, v.w})) {}
Json::Json(Quat q) : Json(Array({q.x, q.y, q.z, q.w})) {}
Json::Json(Color c) : Json(Array({c.r, c.g, c.b, c.a})) {}
Json::Json(Rect r) : Json(Array({r.x, r.y, r.width, r.height})) {}

Json::Json(const Json& other) : is(other.is), whole(other.whole) {
    switch (is) {
        case Kind::String: text = other.text ? new std::string(*other.text) : nullptr; break;
        case Kind::Array: elements = other.elements ? new Items(*other.elements) : nullptr; break;
        case Kind::Object: entries = other.entries ? new Members(*other.entries) : nullptr; break;
        default: break;
    }
}

Json::Json(Json&& other) noexcept : is(std::exchange(other.is, Kind::Null)), whole(std::exchange(other.whole, 0)) {}

Json::~Json() { Release(); }

void Json::Release() noexcept {
    switch (is) {
        case Kind::String: delete text; break;
        case Kind::Array: delete elements; break;
        case Kind::Object: delete entries; break;
        default: break;
    }
    is = Kind::Null;
    whole = 0;
}

Json::Json(std::initializer_list<Member> members) : is(Kind::Object) {
    entries = nullptr;
    for (const auto& [key, value] : members) Set(key, value);
}

Json& Json::operator=(Json other) noexcept {
    Release();
    is = std::exchange(other.is, Kind::Null);
    whole = std::exchange(other.whole, 0);
    return *this;
}

Json::Items& Json::OwnItems() {
    if (!elements) elements = new Items();
    return *elements;
}

Json::Members& Json::OwnMembers() {
    if (!entries) entries = new Members();
    return *entries;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Kind::Array, 0);
    if (items.size() > 0) array.elements = new Items(items);
    return array;
}

Json Json::Object() { return Json(Kind::Object, 0); }

void Json::ThrowExpected(std::string_view what) const {
    throw FormatError("expected " + std::string(what) + ", found " + std::string(NameOf(is)));
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowExpected("a flag");
    return whole != 0;
}

int Json::AsInt() const { return Math::ToInt(static_cast<double>(AsInt64())); }

std::int64_t Json::AsInt64() const {
    if (!IsNumber()) ThrowExpected("a number");
    return is == Kind::Integer ? whole : Math::ToInt64(real);
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
    if (IsNumber()) return is == Kind::Real ? real : static_cast<double>(whole);
    const std::string_view written = IsString() ? std::string_view(AsString()) : std::string_view();
    if (written == "Infinity" || written == "-Infinity" || written == "NaN") return *Strings::ToFloat(written);
    ThrowExpected("a number");
}

const std::string& Json::AsString() const {
    static const std::string empty;
    if (!IsString()) ThrowExpected("a text");
    return text ? *text : empty;
}

bool Json::BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }
int Json::IntOr(int fallback) const { return IsNumber() ? AsInt() : fallback; }
float Json::FloatOr(float fallback) const { return IsNumber() ? AsFloat() : fallback; }
std::string Json::StringOr(std::string_view fallback) const { return IsString() ? AsString() : std::string(fallback); }

const std::vector<Json>& Json::items() const {
    static const Items none;
    return IsArray() && elements ? *elements : none;
}

const std::vector<Json::Member>& Json::members() const {
    static const Members none;
    return IsObject() && entries ? *entries : none;
}

std::size_t Json::size() const { return IsArray() ? items().size() : members().size(); }

const Json* Json::Find(std::string_view key) const {
    const Members& all = members();
    const auto found = std::ranges::find(all, key, &Member::first);
    return found != all.end() ? &found->second : nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : Null();
}

const Json& Json::operator[](std::size_t index) const { return index < size() ? items()[index] : Null(); }

const Json& Json::At(std::string_view key) const {
    if (!IsObject()) ThrowExpected("an object with \"" + std::string(key) + "\"");
    if (const Json* found = Find(key)) return *found;
    throw FormatError("\"" + std::string(key) + "\" is missing");
}

const Json& Json::At(std::size_t index) const {
    if (!IsArray()) ThrowExpected("a list");
    if (index >= items().size()) throw FormatError("element " + std::to_string(index) + " is missing");
    return items()[index];
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) *this = Object();
    if (!IsObject()) ThrowExpected("an object");
    if (Json* existing = Find(key)) return *existing = std::move(value);
    return OwnMembers().emplace_back(std::string(key), std::move(value)).second;
}

Json& Json::Add(Json value) {
    if (IsNull()) *this = Json(Kind::Array, 0);
    if (!IsArray()) ThrowExpected("a list");
    return OwnItems().emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    if (IsObject() && entries) std::erase_if(*entries, [key](const Member& member) { return member.first == key; });
}

Json& Json::Merge(const Json& other) {
    for (const auto& [key, value] : other.members()) Set(key, value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (is != other.is) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    switch (is) {
        case Kind::Null: return true;
        case Kind::Bool:
        case Kind::Integer: return whole == other.whole;
        case Kind::Real: return real == other.real;
        case Kind::String: return AsString() == other.AsString();
        case Kind::Array: return items() == other.items();
        case Kind::Object: return members() == other.members();
    }
    return false;
}

}  // namespace engine
