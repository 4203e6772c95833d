#pragma once

#include <string>
#include <vector>

#include "frameworks/variables/values/Field.h"
#include "frameworks/variables/values/Reference.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/Component.h"

namespace Quillstep {
class GuidTable;
}

namespace Selfie {

/// Puts the GUIDs that the child has not yet used (the new ones) before all others, in place. The order within
/// each of the two groups is left open. A GUID that the save has never seen is recorded there as locked.
class SortGuidsByUnlockStatus final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SortGuidsByUnlockStatus>& type);

    engine::GraphValue<std::vector<std::string>> guids;  ///< Read, and written back sorted.

private:
    void OnExecute() override;
};

/// When enabled, tells a bool variable whether the template that it names is unlocked in the save. A template that
/// the brand's GUID table does not know counts as locked.
class SetBoolIfPrefabUnlocked final : public engine::Component {
public:
    static void Describe(engine::Type<SetBoolIfPrefabUnlocked>& type);

    Variables::BoolField m_isPrefabUnlocked;
    Variables::PrefabReference m_prefab;
    engine::Ref<Quillstep::GuidTable> m_lookupTable;  ///< May be absent: then nothing is unlocked.

private:
    void OnEnable() override;
};

/// Hides its object, when it is made, unless the brand being played is its own.
class ShowForBrand final : public engine::Component {
public:
    static void Describe(engine::Type<ShowForBrand>& type);

    AssetBrand m_brand = AssetBrand::SHARED;

private:
    void OnCreate() override;
};

/// A brand's analytics step that graphs still name. It sends nothing, and finishes at once.
class SendIPAnalytics final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SendIPAnalytics>& type);

    engine::GraphValue<bool> ConcatIP{.constant = true};
    engine::GraphValue<std::string> GlobalID;
    engine::GraphValue<std::string> EventID;
    engine::GraphValue<engine::Ref<BrandtoAnalyticKeyword>> BrandtoKey;

private:
    void OnExecute() override { EndAction(true); }
};

}  // namespace Selfie
