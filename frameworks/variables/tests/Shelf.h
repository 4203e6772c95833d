#pragma once

#include <map>

#include "frameworks/variables/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Variables {

/// Assets written as their files are, made when a scene first names them.
class Shelf final : public engine::ContentSource {
public:
    Shelf& Put(std::string name, engine::Json file) {
        files[std::move(name)] = std::move(file);
        return *this;
    }

    /// The asset of that name, made now if no scene has asked for it yet.
    template <class T>
    T& Get(const std::string& name) {
        return dynamic_cast<T&>(*FindAsset(name, engine::RefKind::Of<T>()));
    }

    engine::Ref<engine::Asset> FindAsset(std::string_view name, const engine::RefKind& kind) override {
        const std::string key(name);
        if (!made.contains(key)) {
            const auto file = files.find(key);
            if (file == files.end()) return nullptr;
            engine::Owned<engine::Asset> asset = engine::CreateAssetFor(file->second);
            asset->SetName(key);
            engine::Asset& kept = *asset;
            made[key] = std::move(asset);
            engine::ReadAsset(kept, file->second, {key + ".asset", this});
        }
        engine::Asset& asset = *made.at(key);
        return kind.accepts(asset) ? engine::Ref<engine::Asset>(asset) : nullptr;
    }

    std::optional<engine::SceneFile> FindScene(std::string_view) override { return std::nullopt; }

private:
    std::map<std::string, engine::Json> files;
    std::map<std::string, engine::Owned<engine::Asset>> made;
};

/// An engine with both copies of the kit registered, the selfie app's without the components that it alone has.
struct KitTest : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, RegisterVarnelCopy,
                          [](engine::TypeRegistry& types) { RegisterCopy(types, kSelfieCopy); }}};
    Shelf shelf;

    std::vector<engine::Ref<engine::SceneObject>> Load(engine::Json objects) {
        std::vector<engine::Ref<engine::SceneObject>> loaded = test.Load({{"objects", std::move(objects)}}, shelf);
        roots.insert(roots.end(), loaded.begin(), loaded.end());
        return loaded;
    }

    /// A loaded root by name, active or not.
    engine::SceneObject& Root(std::string_view name) {
        for (const engine::Ref<engine::SceneObject>& root : roots) {
            if (root && root->name() == name) return *root;
        }
        throw std::out_of_range("no root " + std::string(name));
    }

    std::vector<engine::Ref<engine::SceneObject>> roots;
};

}  // namespace Variables
