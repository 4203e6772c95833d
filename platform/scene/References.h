#pragma once

#include <unordered_map>

#include "platform/scene/SceneReader.h"

namespace engine {

/// Turns the references of one file into objects. Internal to this folder.
///
/// A reference is a place, then optionally ":Type". The place is "#id", "@asset", "." or nothing (the object being
/// read), or the end of a path. Of several objects with that path, the nearest that has what is wanted is taken; if
/// there is none, the text is tried as an asset's name.
class References final : public Reader {
public:
    explicit References(Ref<ContentSource> source) : source(source) {}

    /// Throws `FormatError` if the id is taken.
    void Add(SceneObject& object, const Json& id);
    void SetReferrer(SceneObject& object) { referrer = object; }

    Object& Resolve(std::string_view reference, const RefKind& kind) override;
    Object& ResolveTarget(std::string_view reference, std::string_view method) override;
    bool IsStrict() const override { return true; }

private:
    using Filter = FunctionRef<bool(const Object&)>;
    enum class Prefer { Object, Component };

    Object* Find(std::string_view reference, const RefKind& assetKind, Filter suits, Prefer prefer) const;
    std::vector<Ref<SceneObject>> ObjectsAt(std::string_view place) const;

    Ref<ContentSource> source;
    Ref<SceneObject> referrer;
    std::unordered_map<std::string, Ref<SceneObject>> byId;
    std::unordered_map<std::string, std::vector<Ref<SceneObject>>> byName;
};

}  // namespace engine
