#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Asset.h"

namespace Quillstep {

/// The unlockable assets of a brand by GUID, authored with the brand's bundle. Every GUID and every object is in it
/// once. In the selfie app's copy an object also answers to any object of the same name, so that a copy of a template
/// finds the template's GUID.
class GuidTable final : public engine::DataAsset {
public:
    static void Describe(engine::Type<GuidTable>& type);

    bool ContainsGuid(const std::string& guid) const { return m_guidToObject.contains(guid); }
    engine::Ref<engine::Object> GetObjectWithGuid(const std::string& guid) const;
    std::optional<std::string> GetGuidForObject(const engine::Object& object) const;
    bool ContainsObject(const engine::Object& object) const { return GetGuidForObject(object).has_value(); }

    std::vector<std::string> m_keys;
    std::vector<engine::Ref<engine::Object>> m_values;
    bool matchesByName = false;  ///< Preset by the copy's type name.

private:
    void OnLoad() override;

    engine::OrderedMap<std::string, engine::Ref<engine::Object>> m_guidToObject;
    std::vector<std::pair<engine::Ref<engine::Object>, std::string>> m_objectToGuid;
};

/// Orders GUIDs with the ones unlocked and not yet used first, by the selfie app's save.
struct GuidComparer {
    static int Compare(const std::string& lhs, const std::string& rhs);
    bool operator()(const std::string& lhs, const std::string& rhs) const { return Compare(lhs, rhs) < 0; }
};

}  // namespace Quillstep
