#pragma once

#include <array>
#include <memory>
#include <typeinfo>

#include "platform/core/Event.h"
#include "platform/core/Json.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// What a reference must lead to.
struct RefKind {
    const std::type_info& type;
    bool (*accepts)(const Object&);

    template <class T>
    static RefKind Of() {
        return {typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

/// The surroundings in which JSON is read. This base reads plain records: no references, unknown keys ignored.
class Reader {
public:
    virtual ~Reader() = default;

    /// The object that a reference names. Throws `FormatError` if there is none.
    virtual Object& Resolve(std::string_view reference, const RefKind& kind);
    /// The object that a reference names and that has `method`. Throws `FormatError` if there is none.
    virtual Object& ResolveTarget(std::string_view reference, std::string_view method);
    /// Whether a key that names no field is an error.
    virtual bool IsStrict() const { return false; }
};

/// Gives, for an object inside what is being cloned, its copy; for any other object, that object.
using Remap = FunctionRef<Object&(Object&)>;

/// How a field of type `T` is read, written and cloned. This form serves any class with a `Describe`; the others
/// below serve numbers, enums, texts, maths types, `Json`, `Ref`, `Event` and the standard containers.
template <class T>
struct Codec {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value);
    static void Copy(T& to, const T& from, Remap remap);
};

void ReadPlain(bool& value, const Json& json);
void ReadPlain(float& value, const Json& json);
void ReadPlain(double& value, const Json& json);
void ReadPlain(std::string& value, const Json& json);
void ReadPlain(Json& value, const Json& json);
void ReadPlain(Vec2& value, const Json& json);
void ReadPlain(Vec3& value, const Json& json);
void ReadPlain(Vec4& value, const Json& json);
void ReadPlain(Quat& value, const Json& json);   ///< Four components, or three Euler angles.
void ReadPlain(Color& value, const Json& json);  ///< Three or four components, or "#RRGGBB" or "#RRGGBBAA".
void ReadPlain(Rect& value, const Json& json);

template <class T>
    requires(!std::same_as<T, bool> && (std::is_integral_v<T> || std::is_enum_v<T>))
void ReadPlain(T& value, const Json& json) {
    value = static_cast<T>(json.AsInt64());
}

/// Runs `read`, and puts `place` in front of the text of a `FormatError` that it throws.
void ReadAt(std::string_view place, FunctionRef<void()> read);
/// Calls `read` for each element of an array, or each member of an object. Null counts as empty.
void ReadItems(const Json& json, FunctionRef<void(const Json&)> read);
void ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read);
/// A constant as scene files write one: a flag, number, text, array of numbers, or `{"ref": REFERENCE}`.
Value ReadValue(const Json& json, Reader& reader);

template <class T>
    requires requires(T& value, const Json& json) { ReadPlain(value, json); }
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader&) { ReadPlain(value, json); }
    static Json Write(const T& value) { return value; }
    static void Copy(T& to, const T& from, Remap) { to = from; }
};

template <>
struct Codec<Value> {
    static void Read(Value& value, const Json& json, Reader& reader) { value = ReadValue(json, reader); }
    static Json Write(const Value& value);
    static void Copy(Value& to, const Value& from, Remap remap);
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, Reader& reader) {
        ref = json.IsNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(json.AsString(), RefKind::Of<T>()));
    }
    static Json Write(const Ref<T>&) { return nullptr; }
    static void Copy(Ref<T>& to, const Ref<T>& from, Remap remap) {
        to = from ? dynamic_cast<T*>(&remap(*from.handle().Get())) : nullptr;
    }
};

/// Of an event, only the bindings are read and cloned.
template <>
struct Codec<EventBase> {
    static void Read(EventBase& event, const Json& json, Reader& reader);
    static Json Write(const EventBase&) { return Json::Array(); }
    static void Copy(EventBase& to, const EventBase& from, Remap remap);
};

template <class... Args>
struct Codec<Event<Args...>> : Codec<EventBase> {};

template <class List>
Json WriteItems(const List& list) {
    Json json = Json::Array();
    for (const typename List::value_type& item : list) json.Add(Codec<typename List::value_type>::Write(item));
    return json;
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        list.clear();
        ReadItems(json, [&](const Json& element) {
            T item{};
            Codec<T>::Read(item, element, reader);
            list.push_back(std::move(item));
        });
    }
    static Json Write(const std::vector<T>& list) { return WriteItems(list); }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, Remap remap) {
        to.clear();
        for (const T& original : from) {
            T item{};
            Codec<T>::Copy(item, original, remap);
            to.push_back(std::move(item));
        }
    }
};

/// A shorter list leaves the last elements as they are; a longer one is an error.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& json, Reader& reader) {
        std::size_t next = 0;
        ReadItems(json, [&](const Json& element) {
            if (next == N) throw FormatError("too many elements");
            Codec<T>::Read(list[next++], element, reader);
        });
    }
    static Json Write(const std::array<T, N>& list) { return WriteItems(list); }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, Remap remap) {
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Copy(to[i], from[i], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        value.reset();
        if (!json.IsNull()) Codec<T>::Read(*(value = T{}), json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Remap remap) {
        to.reset();
        if (from) Codec<T>::Copy(*(to = T{}), *from, remap);
    }
};

/// A clone gets a record of its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value) Codec<T>::Read(*value, json, reader);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Remap remap) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) Codec<T>::Copy(*to, *from, remap);
    }
};

/// A map with text keys is a JSON object.
template <class Map>
    requires std::same_as<typename Map::key_type, std::string> && requires { typename Map::mapped_type; }
struct Codec<Map> {
    using Item = Codec<typename Map::mapped_type>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        map.clear();
        ReadMembers(json, [&](const std::string& key, const Json& item) { Item::Read(map[key], item, reader); });
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, item] : map) json.Set(key, Item::Write(item));
        return json;
    }
    static void Copy(Map& to, const Map& from, Remap remap) {
        to.clear();
        for (const auto& [key, item] : from) Item::Copy(to[key], item, remap);
    }
};

}  // namespace engine
