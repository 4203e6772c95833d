/*
 * Finds the fields and methods of a described class by name and applies them to objects known only
 * by an untyped pointer. Each list holds the base's entries before the class's own, so searching
 * from the back meets the most derived first. An entry remembers the class that declared it, and
 * the object pointer is converted to that class before the entry is used. Reading, writing,
 * copying and `Property` all reach values through `Inspect` and `Change`, which hide whether a
 * field lies in memory or behind a getter and setter.
 */
#include "platform/core/TypeInfo.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

// How a method's parameter suits an argument. Dropped: an argument is given to a method that takes
// none. Defaulted: a method that takes one gets none.
enum class Fit { Exact, Converted, Dropped, Defaulted };

Fit FitOf(const MethodInfo& method, const Value& argument) {
    if (argument.kind() == Value::Kind::None) return method.parameter ? Fit::Defaulted : Fit::Exact;
    if (!method.parameter) return Fit::Dropped;
    return *method.parameter == argument.kind() ? Fit::Exact : Fit::Converted;
}

int ComponentNamed(std::string_view name) {
    if (name.size() != 1) return -1;
    // Both spellings share the four positions: "g" is found at 5, and 5 % 4 = 1, the same as "y".
    const std::size_t index = std::string_view("xyzwrgba").find(name.front());
    return index == std::string_view::npos ? -1 : static_cast<int>(index % 4);
}

}  // namespace

void FieldInfo::Inspect(void* self, FunctionRef<void(const void*)> look) const {
    // The offset counts from the declaring class, so `self` must already point to that part of the
    // object.
    if (!accessors) return look(static_cast<char*>(self) + offset);
    codec->withTemporary([&](void* value) {
        accessors->Get(self, value);
        look(value);
    });
}

void FieldInfo::Change(void* self, FunctionRef<void(void*)> change) const {
    if (!accessors) return change(static_cast<char*>(self) + offset);
    codec->withTemporary([&](void* value) {
        // The getter fills the temporary first, so a change to just part of the value keeps the
        // rest. If `change` throws, the setter is not run.
        accessors->Get(self, value);
        change(value);
        accessors->Set(self, value);
    });
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // From the back, so that a class's own field hides its base's.
    const auto found =
        std::find_if(fieldList.rbegin(), fieldList.rend(), [&](auto& field) { return field.name == name; });
    return found != fieldList.rend() ? &*found : nullptr;
}

// Fields count too, because `CallOrSet` falls back to setting one. Only the name is checked; the
// argument may still not suit.
bool TypeInfo::CanCall(std::string_view name) const {
    return std::ranges::find(methodList, name, &MethodInfo::name) != methodList.end() || FindField(name);
}

Object* TypeInfo::Create() const {
    if (!factory) return nullptr;
    Object* made = factory();
    // The description is attached only after the constructor has run.
    Lifetime::SetType(*made, *this);
    return made;
}

void TypeInfo::Read(void* self, const Json& json, Reader& reader) const {
    if (!json.IsObject() && !json.IsNull()) throw FormatError("expected an object");
    for (const auto& [key, value] : json.members()) ReadField(self, key, value, reader);
}

void TypeInfo::ReadField(void* self, std::string_view name, const Json& json, Reader& reader) const {
    const FieldInfo* field = FindField(name);
    if (!field) {
        if (reader.IsStrict()) throw FormatError(typeName + " has no field \"" + Strings::Excerpt(name) + "\"");
        return;
    }
    ReadAt(name, [&] {
        field->Change(Upcast(self, *field->declaredBy), [&](void* value) { field->codec->read(value, json, reader); });
    });
}

Json TypeInfo::Write(const void* self) const {
    Json json = Json::Object();
    for (const FieldInfo& field : fieldList) {
        // Aliases and derived properties are not stored, which keeps a value from being written
        // twice under two names.
        if (!field.isStored) continue;
        field.Inspect(Upcast(const_cast<void*>(self), *field.declaredBy),
                      [&](const void* value) { json.Set(field.name, field.codec->write(value)); });
    }
    return json;
}

void TypeInfo::Copy(void* to, const void* from, Remap remap) const {
    for (const FieldInfo& field : fieldList) {
        if (!field.isStored) continue;
        field.Inspect(Upcast(const_cast<void*>(from), *field.declaredBy), [&](const void* original) {
            // The target's setters run in list order, those of base classes first.
            field.Change(Upcast(to, *field.declaredBy),
                         [&](void* value) { field.codec->copy(value, original, remap); });
        });
    }
}

bool TypeInfo::CallMethod(void* self, std::string_view name, const Value& argument) const {
    // The quality of the fit outranks the depth of the class: an exact match in a base beats a
    // converted one in the class itself. Take two methods of one name, one with a Real parameter
    // and one with none. A Vector argument is first tried on the former as a conversion; if
    // `Invoke` refuses it, the search goes on and the latter is called without it.
    for (const Fit fit : {Fit::Exact, Fit::Converted, Fit::Dropped, Fit::Defaulted}) {
        for (auto method = methodList.rbegin(); method != methodList.rend(); ++method) {
            if (method->name != name || FitOf(*method, argument) != fit) continue;
            if (method->invoker->Invoke(Upcast(self, *method->declaredBy), argument)) return true;
        }
    }
    return false;
}

void* TypeInfo::Upcast(void* self, const TypeInfo& ancestor) const {
    // Climbs one base at a time, since each conversion may shift the pointer. `ancestor` must be
    // this class or one of its bases, or the climb runs past the root.
    return this == &ancestor ? self : base->Upcast(toBase(self), ancestor);
}

void TypeInfo::SetName(const std::type_info& type) { typeName = ContentNameOf(type); }

void TypeInfo::Inherit(const TypeInfo& parent, void* (*upcast)(void*)) {
    // A class may inherit twice, first from its family's root and then from the base that it
    // names. The second call throws out what the first brought in and keeps the class's own
    // entries.
    const auto isInherited = [this](const auto& member) { return member.declaredBy != this; };
    std::erase_if(fieldList, isInherited);
    std::erase_if(methodList, isInherited);
    fieldList.insert(fieldList.begin(), parent.fieldList.begin(), parent.fieldList.end());
    methodList.insert(methodList.begin(), parent.methodList.begin(), parent.methodList.end());
    base = &parent;
    toBase = upcast;
    // This overwrites an order set earlier, so a class must name its base before it sets its own.
    order = parent.order;
}

void TypeInfo::AddField(FieldInfo field) {
    field.declaredBy = this;
    fieldList.push_back(std::move(field));
}

void TypeInfo::AddAlias(std::string_view alias, std::string_view name) {
    const FieldInfo* original = FindField(name);
    if (!original) throw std::logic_error(typeName + " gives an alias to the unknown field " + std::string(name));
    // Copied before the list grows, which could move the original. The copy keeps `declaredBy`,
    // because its offset or accessors work on that class even when the field is inherited.
    FieldInfo field = *original;
    field.name = alias;
    field.isStored = false;
    fieldList.push_back(std::move(field));
}

void TypeInfo::AddMethod(MethodInfo method) {
    method.declaredBy = this;
    methodList.push_back(std::move(method));
}

bool CallMethod(Object& object, std::string_view name, const Value& argument) {
    // The cast to `void*` gives the address of the whole object, from which `Upcast` starts.
    return object.typeInfo() && object.typeInfo()->CallMethod(dynamic_cast<void*>(&object), name, argument);
}

bool CallOrSet(Object& object, std::string_view name, const Value& argument) {
    return CallMethod(object, name, argument) || Property::Find(object, name).Set(argument);
}

Property Property::Find(Object& object, std::string_view path) {
    const TypeInfo* type = object.typeInfo();
    if (!type) return {};
    // "tint.g" is split into the field "tint" and component 1. A second dot leaves more than one
    // letter after the first, so nothing is found.
    const std::size_t dot = path.find('.');
    Property found;
    found.field = type->FindField(path.substr(0, dot));
    if (!found.field) return {};
    if (dot != path.npos) {
        found.component = ComponentNamed(path.substr(dot + 1));
        if (found.component < 0 || found.field->codec->kind != Value::Kind::Vector) return {};
    }
    // The owner is set only once all else is found. `Get` and `Set` can therefore test it alone
    // before they use `field` and `self`.
    found.owner = object;
    found.self = type->Upcast(dynamic_cast<void*>(&object), *found.field->declaredBy);
    return found;
}

Value::Kind Property::kind() const {
    if (!field) return Value::Kind::None;
    return component >= 0 ? Value::Kind::Real : field->codec->kind;
}

Value Property::Get() const {
    Value whole;
    if (owner) field->Inspect(self, [&](const void* value) { whole = field->codec->get(value); });
    return owner && component >= 0 ? Value(whole.vector()[component]) : whole;
}

bool Property::Set(const Value& value) const {
    if (!owner || (component >= 0 && !value.IsNumber())) return false;
    bool suits = false;
    // When the value does not suit, the stored one stays as it is, but a field with accessors
    // still has its setter run with what the getter gave.
    field->Change(self, [&](void* stored) {
        if (component < 0) {
            suits = field->codec->set(stored, value);
            return;
        }
        // A component is changed by way of the whole vector, so that the codec converts the result
        // back to the field's own type.
        Vec4 whole = field->codec->get(stored).vector();
        whole[component] = static_cast<float>(value.number());
        suits = field->codec->set(stored, whole);
    });
    return suits;
}

}  // namespace engine
