/*
 * Fits a scene and its graphs to what the save has unlocked and which brand is being played: a
 * task sorts GUIDs by their saved state, one component reports whether a template is unlocked, and
 * another hides objects of other brands. The components look when they are enabled or created, and
 * do not watch for later changes.
 */
#include "games/selfie/unlocks/UnlockedContent.h"

#include <algorithm>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

using Quillstep::ItemUnlockStates;

ItemUnlockStates SavedStateOf(const std::string& guid) { return Quillstep::ARSaveUtility::Save().GetUnlockState(guid); }

}  // namespace

void SortGuidsByUnlockStatus::Describe(engine::Type<SortGuidsByUnlockStatus>& type) {
    type.Field("guids", &SortGuidsByUnlockStatus::guids);
}

void SortGuidsByUnlockStatus::OnExecute() {
    std::vector<std::string> sorted = Read(guids);
    // Sorts a copy; the graph's own list changes only at the write below.
    std::ranges::sort(sorted, Quillstep::GuidComparer{});
    Write(guids, sorted);
    EndAction(true);
}

void SetBoolIfPrefabUnlocked::Describe(engine::Type<SetBoolIfPrefabUnlocked>& type) {
    type.Field("m_isPrefabUnlocked", &SetBoolIfPrefabUnlocked::m_isPrefabUnlocked)
        .Field("m_prefab", &SetBoolIfPrefabUnlocked::m_prefab)
        .Field("m_lookupTable", &SetBoolIfPrefabUnlocked::m_lookupTable);
}

void SetBoolIfPrefabUnlocked::OnEnable() {
    const engine::Ref<engine::SceneObject> prefab = m_prefab.Value();
    const std::optional<std::string> guid =
        prefab && m_lookupTable ? m_lookupTable->GetGuidForObject(*prefab) : std::nullopt;
    // Without a GUID the result is false and the save is not asked, so an unknown template leaves
    // no record there. New and used both count as unlocked.
    Variables::Write(m_isPrefabUnlocked, guid && SavedStateOf(*guid) != ItemUnlockStates::LOCKED);
}

void ShowForBrand::Describe(engine::Type<ShowForBrand>& type) { type.Field("m_brand", &ShowForBrand::m_brand); }

void ShowForBrand::OnCreate() {
    // An exact match: SHARED gets no exception here, unlike in GetGuidsForCategory. The object is
    // only switched off, not back on, so a later change of brand does not show it.
    if (static_cast<int>(m_brand) != Quillstep::App::Of("ARSelfieApp").currentBrand) object().SetActive(false);
}

// OnExecute ends at once and reads none of these values.
void SendIPAnalytics::Describe(engine::Type<SendIPAnalytics>& type) {
    type.Field("ConcatIP", &SendIPAnalytics::ConcatIP)
        .Field("GlobalID", &SendIPAnalytics::GlobalID)
        .Field("EventID", &SendIPAnalytics::EventID)
        .Field("BrandtoKey", &SendIPAnalytics::BrandtoKey);
}

}  // namespace Selfie
