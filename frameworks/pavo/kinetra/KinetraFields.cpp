/*
 * Gives checked access to the keys of one JSON object. A default stands in for an absent key only;
 * a value of the wrong kind still throws. Texts and lists come back as references into the JSON,
 * which must therefore outlive their use.
 */
#include "frameworks/pavo/kinetra/KinetraFields.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace Pavo {
using namespace engine;
namespace {

[[noreturn]] void ThrowNot(std::string_view key, std::string_view kind) {
    throw FormatError(fmt::format("\"{}\" is not {}", engine::Strings::Excerpt(key), kind));
}

}  // namespace

KinetraFields::KinetraFields(const Json& object) : object(object) {
    if (!object.IsObject()) throw FormatError("expected an object");
}

float KinetraFields::Float(std::string_view key) const {
    const Json& value = Require(key);
    // A number too large for a 32-bit float, such as 1e39, becomes infinite and is refused too.
    if (!value.IsNumber() || !std::isfinite(value.AsFloat())) ThrowNot(key, "a number");
    return value.AsFloat();
}

const std::string& KinetraFields::Text(std::string_view key) const {
    const Json& value = Require(key);
    if (!value.IsString()) ThrowNot(key, "a text");
    return value.AsString();
}

std::string KinetraFields::Name(std::string_view key, std::string absent) const {
    if (!Has(key)) return absent;
    // An absent key gives `absent`, null gives "", and a number throws in `Text`.
    return object[key].IsNull() ? "" : Text(key);
}

const std::vector<Json>& KinetraFields::List(std::string_view key) const {
    const Json& value = Require(key);
    if (!value.IsArray()) ThrowNot(key, "a list");
    return value.items();
}

const Json& KinetraFields::Require(std::string_view key) const {
    const Json* value = object.Find(key);
    if (!value) throw FormatError(fmt::format("invalid key: {}", engine::Strings::Excerpt(key)));
    return *value;
}

}  // namespace Pavo
