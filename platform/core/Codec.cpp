#include "platform/core/Codec.h"

#include "platform/core/Strings.h"
namespace engine {
namespace {

/// The numbers of a list of `fewest` to `most` of them; those that it lacks are taken from `defaults`.
Vec4 ReadNumbers(const Json& json, std::size_t fewest, std::size_t most, Vec4 defaults = {}) {
    const std::size_t count = json.items().size();
    if (count < fewest || count > most) throw FormatError("expected a list of " + std::to_string(most) + " numbers");
    for (std::size_t i = 0; i < count; ++i) defaults[static_cast<int>(i)] = json[i].AsFloat();
    return defaults;
}

Binding ReadBinding(const Json& json, Reader& reader) {
    for (const auto& [key, value] : json.members()) {
        if (key != "target" && key != "method" && key != "argument")
            throw FormatError("unknown key \"" + Strings::Excerpt(key) + "\"");
    }
    Binding binding;
    binding.method = json.At("method").AsString();
    binding.target = reader.ResolveTarget(json.At("target").AsString(), binding.method);
    if (const Json* argument = json.Find("argument")) binding.constant = ReadValue(*argument, reader);
    return binding;
}

}  // namespace

Object& Reader::Resolve(std::string_view reference, const RefKind&) {
    throw FormatError("a plain record cannot refer to \"" + Strings::Excerpt(reference) + "\"");
}

Object& Reader::ResolveTarget(std::string_view reference, std::string_view) {
    return Resolve(reference, RefKind::Of<Object>());
}

void ReadPlain(bool& value, const Json& json) { value = json.AsBool(); }
void ReadPlain(float& value, const Json& json) { value = json.AsFloat(); }
void ReadPlain(double& value, const Json& json) { value = json.AsDouble(); }
void ReadPlain(std::string& value, const Json& json) { value = json.IsNull() ? "" : json.AsString(); }
void ReadPlain(Json& value, const Json& json) { value = json; }
void ReadPlain(Vec2& value, const Json& json) { value = ReadNumbers(json, 2, 2).xyz().xy(); }
void ReadPlain(Vec3& value, const Json& json) { value = ReadNumbers(json, 2, 3, {0, 0, value.z, 0}).xyz(); }
void ReadPlain(Vec4& value, const Json& json) { value = ReadNumbers(json, 4, 4); }

void ReadPlain(Quat& value, const Json& json) {
    const Vec4 numbers = ReadNumbers(json, 3, 4);
    value = json.size() == 3 ? Quat::Euler(numbers.xyz()) : Quat{numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Color& value, const Json& json) {
    const std::optional<Color> color =
        json.IsString() ? Color::Parse(json.AsString()) : Value(ReadNumbers(json, 3, 4, Vec4::One)).To<Color>();
    if (!color) throw FormatError("\"" + Strings::Excerpt(json.AsString()) + "\" is no colour");
    value = *color;
}

void ReadPlain(Rect& value, const Json& json) {
    const Vec4 numbers = ReadNumbers(json, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadAt(std::string_view place, FunctionRef<void()> read) {
    try {
        read();
    } catch (const FormatError& failure) {
        throw FormatError(std::string(place) + ": " + failure.what());
    }
}

void ReadItems(const Json& json, FunctionRef<void(const Json&)> read) {
    if (!json.IsArray() && !json.IsNull()) throw FormatError("expected a list");
    for (std::size_t i = 0; i < json.items().size(); ++i)
        ReadAt("element " + std::to_string(i), [&] { read(json[i]); });
}

void ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read) {
    if (!json.IsObject() && !json.IsNull()) throw FormatError("expected an object");
    for (const auto& [key, value] : json.members()) ReadAt(key, [&] { read(key, value); });
}

Value ReadValue(const Json& json, Reader& reader) {
    switch (json.kind()) {
        case Json::Kind::Null: return {};
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInt64();
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Array: {
            // A list of references ({"ref": ...} each) is a list of objects; any other list is a vector.
            if (json.items().empty() || !json[0].IsObject()) return ReadNumbers(json, 2, 4, {0, 0, 0, 1});
            std::vector<Object*> objects;
            ReadItems(json, [&](const Json& item) {
                objects.push_back(&reader.Resolve(item.At("ref").AsString(), RefKind::Of<Object>()));
            });
            return Value::ListOf(objects);
        }
        case Json::Kind::Object: break;
    }
    return reader.Resolve(json.At("ref").AsString(), RefKind::Of<Object>());
}

Json Codec<Value>::Write(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return value.number() != 0;
        case Value::Kind::Integer: return Math::ToInt64(value.number());
        case Value::Kind::Real: return value.number();
        case Value::Kind::Text: return value.text();
        case Value::Kind::Vector: return value.vector();
        case Value::Kind::None:
        case Value::Kind::Object:
        case Value::Kind::List: break;
    }
    return nullptr;
}

void Codec<Value>::Copy(Value& to, const Value& from, Remap remap) {
    if (from.kind() == Value::Kind::List) {
        std::vector<Object*> objects = from.objects();
        for (Object*& object : objects)
            if (object) object = &remap(*object);
        to = Value::ListOf(objects);
        return;
    }
    to = from.object() ? Value(remap(*from.object())) : from;
}

void Codec<EventBase>::Read(EventBase& event, const Json& json, Reader& reader) {
    event.bindings.clear();
    ReadItems(json, [&](const Json& item) { event.bindings.push_back(ReadBinding(item, reader)); });
}

void Codec<EventBase>::Copy(EventBase& to, const EventBase& from, Remap remap) {
    to.bindings = from.bindings;
    for (Binding& binding : to.bindings) {
        if (binding.target) binding.target = remap(*binding.target);
        if (binding.constant) Codec<Value>::Copy(*binding.constant, *binding.constant, remap);
    }
}

}  // namespace engine
