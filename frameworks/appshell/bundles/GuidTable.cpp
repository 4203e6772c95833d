/*
 * Maps GUIDs to objects and back, and orders GUIDs by their unlock state in the save. OnLoad
 * builds both directions from the authored lists, so lookups depend on it having run.
 */
#include "frameworks/appshell/bundles/GuidTable.h"

#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "platform/scene/SceneObject.h"

namespace Quillstep {

using namespace engine;

namespace {

// An object that is neither an asset nor a scene object gets an empty name.
std::string NameOf(const Object& object) {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) return asset->name();
    if (const auto* scene = dynamic_cast<const SceneObject*>(&object)) return scene->name();
    return {};
}

}  // namespace

void GuidTable::Describe(Type<GuidTable>& type) {
    type.Field("m_keys", &GuidTable::m_keys)
        .Field("m_values", &GuidTable::m_values)
        .Field("matchesByName", &GuidTable::matchesByName);
}

void GuidTable::OnLoad() {
    CopyFromListToDictionary(m_keys, m_values, m_guidToObject);
    // Cleared first, so loading again does not pile up old pairs.
    m_objectToGuid.clear();
    for (const auto& [guid, object] : m_guidToObject) m_objectToGuid.emplace_back(object, guid);
}

Ref<Object> GuidTable::GetObjectWithGuid(const std::string& guid) const {
    const auto found = m_guidToObject.find(guid);
    return found != m_guidToObject.end() ? found->second : nullptr;
}

std::optional<std::string> GuidTable::GetGuidForObject(const Object& object) const {
    // The name is tried before identity, so the first registered object with that name wins;
    // identity is the fallback.
    if (matchesByName) {
        const std::string name = NameOf(object);
        for (const auto& [registered, guid] : m_objectToGuid) {
            if (registered && NameOf(*registered) == name) return guid;
        }
    }
    for (const auto& [registered, guid] : m_objectToGuid) {
        if (registered.Get() == &object) return guid;
    }
    return std::nullopt;
}

// Negative puts lhs first: unlocked and unused against any other state gives -1, the reverse 1.
// Two GUIDs on the same side compare equal, so only a stable sort keeps their order.
int GuidComparer::Compare(const std::string& lhs, const std::string& rhs) {
    ARSaveData& save = SaveGame<ARSaveData>::SaveData();
    const bool left = save.GetUnlockState(lhs) == ItemUnlockStates::UNLOCKED_AND_UNUSED;
    const bool right = save.GetUnlockState(rhs) == ItemUnlockStates::UNLOCKED_AND_UNUSED;
    if (left) return right ? 0 : -1;
    return right ? 1 : 0;
}

}  // namespace Quillstep
