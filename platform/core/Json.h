#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Rect.h"

namespace engine {

/// Content or saved data that is not what it should be. The text says what is wrong, and where.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in order. A value takes 16 bytes, and a text, list or object keeps what it
/// holds apart from it, so that a tree read from a text takes no more than about a dozen times the text's size.
///
///     Json hero = {{"name", "Pip"}, {"at", Vec2{1, 2}}, {"toys", Json::Array({"ball", "kite"})}};
///     int lives = hero["lives"].IntOr(3);                // A missing key reads as null.
///     for (const Json& toy : hero.At("toys").items()) Give(toy.AsString());  // These throw FormatError.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    static constexpr int kMaxDepth = 256;
    /// The most that a tree takes while it is read from a text of that many bytes: about a dozen times, and twice that
    /// for a moment while a list grows.
    static constexpr std::size_t TreeBytesOf(std::size_t textBytes) { return 24 * textBytes; }

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(Kind::Bool, value) {}
    template <class T>
        requires(!std::same_as<T, bool> && (std::is_integral_v<T> || std::is_enum_v<T>))
    Json(T value) : Json(Kind::Integer, static_cast<std::int64_t>(value)) {}
    Json(float value);  ///< Written in its shortest form: 0.1f as 0.1.
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(std::initializer_list<Member> members);

    // These become arrays of numbers.
    Json(Vec2 value);
    Json(Vec3 value);
    Json(Vec4 value);
    Json(Quat value);
    Json(Color value);
    Json(Rect value);

    template <class T>
        requires std::is_constructible_v<Json, T>
    Json(const std::vector<T>& values) : Json(Kind::Array, 0) {
        for (const T& value : values) Add(Json(value));
    }

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();

    /// Both throw `FormatError` for malformed or too deeply nested input.
    static Json Parse(std::string_view text);
    static Json FromCbor(std::span<const std::uint8_t> bytes);

    /// Compact unless an indent is given. Infinities and NaN become the texts that `AsFloat` reads back.
    std::string Dump(int indent = -1) const;
    std::vector<std::uint8_t> ToCbor() const;

    Kind kind() const { return is; }
    bool IsNull() const { return is == Kind::Null; }
    bool IsBool() const { return is == Kind::Bool; }
    bool IsNumber() const { return is == Kind::Integer || is == Kind::Real; }
    bool IsString() const { return is == Kind::String; }
    bool IsArray() const { return is == Kind::Array; }
    bool IsObject() const { return is == Kind::Object; }

    // Each throws `FormatError` for a value of another kind. Reals become integers by dropping the fraction.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // Each gives `fallback` for a value of another kind.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    float FloatOr(float fallback) const;
    std::string StringOr(std::string_view fallback) const;

    /// The elements of an array, or the members of an object. Empty for any other kind.
    const std::vector<Json>& items() const;
    const std::vector<Member>& members() const;
    std::size_t size() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;  ///< Null if there is none.
    const Json& operator[](std::size_t index) const;     ///< Null if there is none.
    const Json& At(std::string_view key) const;          ///< Throws `FormatError` if there is none.
    const Json& At(std::size_t index) const;             ///< Throws `FormatError` if there is none.

    /// `Set` and `Add` turn a null into an object or an array. They return the stored value.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json value);
    void Remove(std::string_view key);
    /// Sets every member of `other` on this object.
    Json& Merge(const Json& other);

    bool operator==(const Json& other) const;

private:
    friend class JsonParser;

    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    Json(Kind kind, std::int64_t whole);
    [[noreturn]] void ThrowExpected(std::string_view what) const;
    /// Those of an array or an object, made when first needed.
    Items& OwnItems();
    Members& OwnMembers();
    void Release() noexcept;

    Kind is = Kind::Null;
    union {
        std::int64_t whole = 0;  ///< Of a flag or an integer.
        double real;
        // Absent while empty.
        std::string* text;
        Items* elements;
        Members* entries;
    };
};

}  // namespace engine
