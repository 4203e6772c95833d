#include "platform/scene/References.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

/// By its registered name or alias, or by the last part of its name.
bool IsOfType(const Object& object, std::string_view name) {
    const TypeInfo* type = object.typeInfo();
    if (!type) return false;
    const TypeRegistry::Entry* entry = Use<TypeRegistry>().Find(name);
    return (entry && &entry->type() == type) || ("." + type->name()).ends_with("." + std::string(name));
}

/// The object itself, its transform and its components, with the components first or last.
std::vector<Object*> PartsOf(SceneObject& object, bool componentsFirst) {
    std::vector<Object*> parts;
    for (int i = 0; i < object.ComponentCount(); ++i) parts.push_back(&object.ComponentAt(i));
    parts.insert(componentsFirst ? parts.end() : parts.begin(), {&object, &object.transform()});
    return parts;
}

/// The steps up from `from` to the first ancestor that holds `to`, and then those down to it.
std::pair<int, int> StepsBetween(Ref<Transform> from, Ref<Transform> to) {
    std::pair<int, int> steps;
    for (; from && !to->IsInside(*from); from = from->parent()) ++steps.first;
    for (; to && to != from; to = to->parent()) ++steps.second;
    return steps;
}

}  // namespace

void References::Add(SceneObject& object, const Json& id) {
    byName[object.name()].emplace_back(object);
    if (id.IsNull()) return;
    const std::string key = id.IsString() ? id.AsString() : id.Dump();
    if (!byId.try_emplace(key, object).second)
        throw FormatError("the id \"" + Strings::Excerpt(key) + "\" is used twice");
}

Object& References::Resolve(std::string_view reference, const RefKind& kind) {
    const auto suits = [&](const Object& object) { return kind.accepts(object); };
    if (Object* found = Find(reference, kind, suits, Prefer::Object)) return *found;
    throw FormatError(fmt::format("there is no {} \"{}\"", ContentNameOf(kind.type), Strings::Excerpt(reference)));
}

Object& References::ResolveTarget(std::string_view reference, std::string_view method) {
    const std::string_view name = method.substr(0, method.find('.'));
    const auto suits = [&](const Object& object) { return object.typeInfo() && object.typeInfo()->CanCall(name); };
    if (Object* found = Find(reference, RefKind::Of<Asset>(), suits, Prefer::Component)) return *found;
    throw FormatError(
        fmt::format("there is no \"{}\" with a method \"{}\"", Strings::Excerpt(reference), Strings::Excerpt(method)));
}

Object* References::Find(std::string_view reference, const RefKind& assetKind, Filter suits, Prefer prefer) const {
    const std::size_t colon = reference.rfind(':');
    const std::string_view type = colon == reference.npos ? "" : reference.substr(colon + 1);
    std::string_view place = reference.substr(0, colon);

    const auto fits = [&](const Object* part) { return suits(*part) && (type.empty() || IsOfType(*part, type)); };
    const auto partOf = [&](SceneObject& object) {
        const std::vector<Object*> parts = PartsOf(object, prefer == Prefer::Component);
        const auto found = std::ranges::find_if(parts, fits);
        return found != parts.end() ? *found : nullptr;
    };

    if (place.starts_with('@')) {
        place.remove_prefix(1);
    } else {
        for (const Ref<SceneObject>& object : ObjectsAt(place)) {
            if (Object* part = partOf(*object)) return part;
        }
    }
    if (!source) return nullptr;
    if (const Ref<Template> pattern = source->FindAsset(place, RefKind::Of<Template>()).As<Template>()) {
        if (Object* part = pattern->root() ? partOf(*pattern->root()) : nullptr) return part;
    }
    Asset* asset = source->FindAsset(place, assetKind).Get();
    return asset && fits(asset) ? asset : nullptr;
}

std::vector<Ref<SceneObject>> References::ObjectsAt(std::string_view place) const {
    std::vector<Ref<SceneObject>> objects;
    if (place.empty() || place == ".") {
        objects = {referrer};
    } else if (const auto id = byId.find(std::string(place.substr(1))); place.starts_with('#') && id != byId.end()) {
        objects = {id->second};
    } else if (const auto named = byName.find(std::string(place.substr(place.rfind('/') + 1))); named != byName.end()) {
        objects = named->second;
        std::erase_if(objects, [&](auto& object) { return object && !SceneTree::EndsWithPath(*object, place); });
    }
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
    if (referrer) {
        std::ranges::stable_sort(
            objects, {}, [&](auto& object) { return StepsBetween(referrer->transform(), object->transform()); });
    }
    return objects;
}

}  // namespace engine
