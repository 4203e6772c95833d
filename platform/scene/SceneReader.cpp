#include "platform/scene/SceneReader.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/References.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

const TypeRegistry::Entry& RegisteredTypeOf(const Json& json) {
    const std::string& name = json.At("type").AsString();
    if (const TypeRegistry::Entry* entry = Use<TypeRegistry>().Find(name)) return *entry;
    throw FormatError("there is no type \"" + Strings::Excerpt(name) + "\"");
}

int LayerOf(const Json& json) {
    const int layer = json.IsString() ? Layers::Named(json.AsString()) : json.AsInt();
    if (Layers::Bit(layer) == 0) throw FormatError("there is no layer " + Strings::Excerpt(json.Dump()));
    return layer;
}

template <class T>
T Over(T value, const Json& json) {
    ReadPlain(value, json);
    return value;
}

/// Reads one file: first the shape of its trees, and then, when all that a reference can name exists, the fields.
class FileReader {
public:
    explicit FileReader(const FileOrigin& origin) : file(origin.file), references(origin.source) {}

    /// Logs what `read` throws, with the file and the place.
    void Attempt(const Object* place, FunctionRef<void()> read) const {
        try {
            read();
        } catch (const std::exception& failure) {
            Log::Error("{}: {}{}", Strings::Excerpt(file), place ? place->Path() + ": " : "", failure.what());
        }
    }

    void ReadLayerNames(const Json& json) const {
        Attempt(nullptr, [&] {
            ReadMembers(json["layers"], [](auto& name, const Json& layer) { Layers::SetName(LayerOf(layer), name); });
        });
    }

    void ReadShape(SceneObject& object, const Json& json) {
        Attempt(&object, [&] {
            if (!json.IsObject()) throw FormatError("expected an object");
            object.SetName(json["name"].StringOr(""));
            references.Add(object, json["id"]);
        });
        for (const auto& [key, value] : json.members()) {
            if (key != "children") AttemptKey(object, key, value);
        }
        // Last, wherever the file has them, because they take the object's layer.
        AttemptKey(object, "children", json["children"]);
    }

    void ReadComponentFields() {
        for (const auto& [component, json, presets] : unread) {
            if (!component) continue;
            references.SetReferrer(component->object());
            ReadFields(*component, *presets);
            ReadFields(*component, *json);
        }
    }

    void ReadFields(Object& target, const Json& json) {
        void* self = dynamic_cast<void*>(&target);
        for (const auto& [key, value] : json.members()) {
            if (key == "type") continue;
            const std::string field = key == ".type" ? "type" : key;
            Attempt(&target, [&] { target.typeInfo()->ReadField(self, field, value, references); });
        }
    }

private:
    struct UnreadComponent {
        Ref<Component> component;
        const Json* json;
        const Json* presets;
    };

    void AttemptKey(SceneObject& object, std::string_view key, const Json& value) {
        Attempt(&object, [&] { ReadAt(key, [&] { ReadKey(object, key, value); }); });
    }

    void ReadKey(SceneObject& object, std::string_view key, const Json& value) {
        Transform& transform = object.transform();
        if (key == "name" || key == "id") return;
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "tag") return object.SetTag(value.AsString());
        if (key == "layer") return object.SetLayer(LayerOf(value));
        if (key == "rotation") return transform.SetLocalRotation(Over(Quat::Identity, value));
        if (key == "scale") return transform.SetLocalScale(Over(Vec3::One, value));
        if (key == "position") return SceneTree::SetOffset(transform, Over(Vec3::Zero, value));
        if (key == "components") return ReadItems(value, [&](const Json& item) { AddComponent(object, item); });
        if (key == "children") return ReadItems(value, [&](const Json& item) { ReadShape(object.AddChild({}), item); });
        throw FormatError("an object has no such key");
    }

    void AddComponent(SceneObject& object, const Json& json) {
        Attempt(&object, [&] {
            const TypeRegistry::Entry& entry = RegisteredTypeOf(json);
            unread.push_back({SceneTree::Attach(object, entry.type()), &json, &entry.presets});
        });
    }

    std::string file;
    References references;
    std::vector<UnreadComponent> unread;
};

}  // namespace

std::vector<Ref<SceneObject>> ReadObjects(Scene& scene, const Json& json, const FileOrigin& origin) {
    FileReader reader(origin);
    reader.ReadLayerNames(json);
    std::vector<SceneObject*> roots;
    reader.Attempt(nullptr, [&] {
        ReadItems(json.At("objects"),
                  [&](const Json& item) { reader.ReadShape(*roots.emplace_back(&SceneTree::MakeObject({})), item); });
    });
    reader.ReadComponentFields();

    std::erase_if(roots, [](const SceneObject* root) { return !root->IsPresent(); });
    for (SceneObject* root : roots) SceneTree::Link(*root, scene);
    SceneTree::UpdateActivity(roots);
    return {roots.begin(), roots.end()};
}

void ReadTemplate(Template& target, const Json& json, const FileOrigin& origin) {
    FileReader reader(origin);
    reader.ReadLayerNames(json);
    reader.Attempt(nullptr, [&] {
        const Json* objects = json.Find("objects");
        if (objects && objects->items().size() != 1) throw FormatError("a template has exactly one root object");
        reader.ReadShape(*target.root(), objects ? (*objects)[0] : json);
    });
    if (target.root()->name().empty()) target.root()->SetName(target.name());
    reader.ReadComponentFields();
}

Owned<Asset> CreateAssetFor(const Json& json) {
    const TypeInfo& type = RegisteredTypeOf(json).type();
    std::unique_ptr<Object> made(type.Create());
    if (!dynamic_cast<Asset*>(made.get())) throw FormatError(type.name() + " is no asset that can be read from a file");
    return Owned<Asset>(static_cast<Asset*>(made.release()));
}

void ReadAsset(Asset& target, const Json& json, const FileOrigin& origin) {
    if (!target.typeInfo()) throw std::invalid_argument(target.Path() + " has no description");
    FileReader reader(origin);
    if (const TypeRegistry::Entry* entry = Use<TypeRegistry>().Find(json["type"].StringOr(""))) {
        reader.ReadFields(target, entry->presets);
    }
    reader.ReadFields(target, json);
    target.FinishLoading();
}

}  // namespace engine
