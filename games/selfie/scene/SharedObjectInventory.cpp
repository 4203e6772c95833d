/*
 * Keeps the scene's objects findable by name through one registered inventory per launch. The
 * first inventory created registers itself, a later one only logs an error while that one stands,
 * and static lookups go through the registered one.
 */
#include "games/selfie/scene/SharedObjectInventory.h"

#include "container/Debug.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

/// The registered inventory of this launch's scene.
engine::PerLaunch<engine::Ref<SharedObjectInventory>> registered;

}  // namespace

engine::Ref<SharedObjectInventory> SharedObjectInventory::Instance() { return *registered; }

void SharedObjectInventory::OnCreate() {
    if (*registered) return Debug::LogError("Multiple instances of SharedObjectInventory in the scene");
    *registered = *this;
}

void SharedObjectInventory::OnDestroy() {
    // An inventory that did not register must leave the entry alone, or the scene would lose the
    // one in use.
    if (*registered == this) *registered = nullptr;
}

void SharedObjectInventory::addObject(engine::SceneObject& object) { addObject(object.name(), object); }

void SharedObjectInventory::addObject(const std::string& name, engine::SceneObject& object) {
    // The index operator makes an empty entry for a new name, so a new name and one whose object
    // is gone both take the given object.
    engine::Ref<engine::SceneObject>& entry = m_objectInventory[name];
    if (!entry) entry = object;
}

engine::Ref<engine::SceneObject> SharedObjectInventory::getObject(const std::string& name) const {
    const auto found = m_objectInventory.find(name);
    return found == m_objectInventory.end() ? nullptr : found->second;
}

engine::Ref<engine::SceneObject> SharedObjectInventory::Lookup(const std::string& name) {
    const engine::Ref<SharedObjectInventory> inventory = Instance();
    return inventory ? inventory->getObject(name) : nullptr;
}

void AddObjectToShadredInventory::OnStart() {
    if (const auto inventory = SharedObjectInventory::Instance()) inventory->addObject(object());
}

}  // namespace Selfie
