#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace Selfie {

/// The scene's named objects, which templates and tasks find by name. The first made is the scene's.
class SharedObjectInventory final : public engine::Component {
public:
    static void Describe(engine::Type<SharedObjectInventory>&) {}
    /// Absent when the scene has none.
    static engine::Ref<SharedObjectInventory> Instance();
    /// Under the object's own name as it is now.
    void addObject(engine::SceneObject& object);
    /// The first object of a name keeps it while it lives; once it is gone the name can be given again.
    void addObject(const std::string& name, engine::SceneObject& object);
    engine::Ref<engine::SceneObject> getObject(const std::string& name) const;
    /// The scene inventory's object of that name; absent without an inventory.
    static engine::Ref<engine::SceneObject> Lookup(const std::string& name);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> m_objectInventory;
};

/// Puts its object into the scene's inventory as it is made.
class AddObjectToShadredInventory final : public engine::Component {
public:
    static void Describe(engine::Type<AddObjectToShadredInventory>&) {}

private:
    void OnStart() override;
};

}  // namespace Selfie
