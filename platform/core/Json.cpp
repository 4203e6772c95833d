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
Json::Json(Kind kind, std::int64_t whole) : is(kind), whole(whole) {}
Json::Json(float value) : Json(Widened(value)) {}
Json::Json(double value) : is(Kind::Real), real(value) {}
Json::Json(std::string value) : is(Kind::String), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Vec2 v) : Json(Array({v.x, v.y})) {}
Json::Json(Vec3 v) : Json(Array({v.x, v.y, v.z})) {}
Json::Json(Vec4 v) : Json(Array({v.x, v.y, v.z, v.w})) {}
Json::Json(Quat q) : Json(Array({q.x, q.y, q.z, q.w})) {}
Json::Json(Color c) : Json(Array({c.r, c.g, c.b, c.a})) {}
Json::Json(Rect r) : Json(Array({r.x, r.y, r.width, r.height})) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::initializer_list<Member> members) : is(Kind::Object) {
    for (const auto& [key, value] : members) Set(key, value);
}

Json& Json::operator=(Json other) noexcept {
    is = other.is;
    whole = other.whole;
    real = other.real;
    text.swap(other.text);
    elements.swap(other.elements);
    entries.swap(other.entries);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Kind::Array, 0);
    array.elements = items;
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
    if (text == "Infinity" || text == "-Infinity" || text == "NaN") return *Strings::ToFloat(text);
    ThrowExpected("a number");
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowExpected("a text");
    return text;
}

bool Json::BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }
int Json::IntOr(int fallback) const { return IsNumber() ? AsInt() : fallback; }
float Json::FloatOr(float fallback) const { return IsNumber() ? AsFloat() : fallback; }
std::string Json::StringOr(std::string_view fallback) const { return IsString() ? text : std::string(fallback); }

std::size_t Json::size() const { return IsArray() ? elements.size() : entries.size(); }

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Member::first);
    return found != entries.end() ? &found->second : nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : Null();
}

const Json& Json::operator[](std::size_t index) const { return index < elements.size() ? elements[index] : Null(); }

const Json& Json::At(std::string_view key) const {
    if (!IsObject()) ThrowExpected("an object with \"" + std::string(key) + "\"");
    if (const Json* found = Find(key)) return *found;
    throw FormatError("\"" + std::string(key) + "\" is missing");
}

const Json& Json::At(std::size_t index) const {
    if (!IsArray()) ThrowExpected("a list");
    if (index >= elements.size()) throw FormatError("element " + std::to_string(index) + " is missing");
    return elements[index];
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) is = Kind::Object;
    if (!IsObject()) ThrowExpected("an object");
    if (Json* existing = Find(key)) return *existing = std::move(value);
    return entries.emplace_back(std::string(key), std::move(value)).second;
}

Json& Json::Add(Json value) {
    if (IsNull()) is = Kind::Array;
    if (!IsArray()) ThrowExpected("a list");
    return elements.emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    std::erase_if(entries, [key](const Member& member) { return member.first == key; });
}

Json& Json::Merge(const Json& other) {
    for (const auto& [key, value] : other.entries) Set(key, value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (is != other.is) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    return whole == other.whole && real == other.real && text == other.text && elements == other.elements &&
           entries == other.entries;
}

}  // namespace engine
