/*
 * Runs small graph steps that draw on two sources: the launch's unlockables, which give lists in
 * file order, and the save, which gives the state of a GUID or package name. A step reads its
 * graph values, does its work and ends with success in the same call, even when a table is missing
 * or nothing is found. Steps that walk the unlockables find nothing until LoadUnlockablesFromJson
 * has filled them. Asking the save for a state can change the save, since a state it never held is
 * recorded as locked.
 */
#include "games/selfie/unlocks/UnlockTasks.h"

#include <algorithm>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/values/ArrayVariable.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

using Quillstep::ItemUnlockStates;
using Quillstep::PackageUnlockStates;

Quillstep::ARSaveData& Save() { return Quillstep::ARSaveUtility::Save(); }

/// The GUIDs that the table gives the elements of an array variable, in order, leaving out those it does not know.
template <class Array>
std::vector<std::string> GuidsOf(const engine::Ref<Array>& elements, const engine::Ref<Quillstep::GuidTable>& table) {
    std::vector<std::string> guids;
    // A missing array or table gives an empty list. Below, empty elements and those without a GUID
    // are dropped, so positions shift: for A, none, B, C with only A and C in the table, the
    // result is A's GUID and then C's, and index 1 no longer means the second element.
    if (!elements || !table) return guids;
    for (const auto& element : elements->m_currentValue)
        if (element)
            if (std::optional<std::string> guid = table->GetGuidForObject(*element)) guids.push_back(std::move(*guid));
    return guids;
}

}  // namespace

void GetNewlyUnlockedPackages::Describe(engine::Type<GetNewlyUnlockedPackages>& type) {
    type.Field("saveAs", &GetNewlyUnlockedPackages::saveAs);
}

void GetNewlyUnlockedPackages::OnExecute() {
    std::vector<std::string> names;
    // Goes by the file's packages, so a package that only the save knows is not reported.
    for (const UnlockPackage& package : Unlockables::Current().Packages())
        if (Save().GetIsPackageUnlocked(package.m_assetPackage) == PackageUnlockStates::NEWLY_UNLOCKED)
            names.push_back(package.m_assetPackage);
    Write(saveAs, names);
    EndAction(true);
}

void MarkPackageAsUnlocked::Describe(engine::Type<MarkPackageAsUnlocked>& type) {
    type.Field("packageName", &MarkPackageAsUnlocked::packageName);
}

void MarkPackageAsUnlocked::OnExecute() {
    const std::string name = Read(packageName);
    // Only the step from new to unlocked is taken: without this test a locked package would be
    // unlocked just by being marked.
    if (Save().GetIsPackageUnlocked(name) == PackageUnlockStates::NEWLY_UNLOCKED)
        Save().SetIsPackageUnlocked(name, PackageUnlockStates::UNLOCKED);
    EndAction(true);
}

void GetAssetsInPackage::Describe(engine::Type<GetAssetsInPackage>& type) {
    type.Field("packageName", &GetAssetsInPackage::packageName).Field("saveAs", &GetAssetsInPackage::saveAs);
}

void GetAssetsInPackage::OnExecute() {
    std::vector<std::string> guids;
    // The list belongs to the launch's unlockables, not to the name read here, so the loop stays
    // valid after that temporary is gone. A GUID that the file repeats in this package comes out
    // once per record.
    for (const UnlockAsset& asset : Unlockables::Current().AssetsInPackage(Read(packageName)))
        guids.push_back(asset.m_guid);
    Write(saveAs, guids);
    EndAction(true);
}

void GetAssetUnlockState::Describe(engine::Type<GetAssetUnlockState>& type) {
    type.Field("guid", &GetAssetUnlockState::guid).Field("state", &GetAssetUnlockState::state);
}

void GetAssetUnlockState::OnExecute() {
    Write(state, Save().GetUnlockState(Read(guid)));
    EndAction(true);
}

void MarkAssetAsUsed::Describe(engine::Type<MarkAssetAsUsed>& type) { type.Field("guid", &MarkAssetAsUsed::guid); }

void MarkAssetAsUsed::OnExecute() {
    const std::string id = Read(guid);
    // A locked asset must stay locked here, and one already used needs no second write.
    if (Save().GetUnlockState(id) == ItemUnlockStates::UNLOCKED_AND_UNUSED)
        Save().SetUnlockState(id, ItemUnlockStates::UNLOCKED_AND_USED);
    EndAction(true);
}

void GetAllUnlockedOutfits::Describe(engine::Type<GetAllUnlockedOutfits>& type) {
    type.Field("allOutfits", &GetAllUnlockedOutfits::allOutfits)
        .Field("lookupTable", &GetAllUnlockedOutfits::lookupTable)
        .Field("unlockedOutfits", &GetAllUnlockedOutfits::unlockedOutfits);
}

void GetAllUnlockedOutfits::OnExecute() {
    const engine::Ref<Variables::GameStateArrayVariable> outfits = Read(allOutfits);
    const engine::Ref<Quillstep::GuidTable> table = Read(lookupTable);
    engine::ObjectList unlocked;
    if (outfits && table) {
        for (const engine::Ref<Variables::GameState>& outfit : outfits->m_currentValue) {
            const std::optional<std::string> id = outfit ? table->GetGuidForObject(*outfit) : std::nullopt;
            // The GUID is tested first, so the save is not asked about an outfit the table does
            // not know. Any state but locked counts, whether the outfit has been used or not.
            if (id && Save().GetUnlockState(*id) != ItemUnlockStates::LOCKED) unlocked.emplace_back(outfit.Get());
        }
    }
    Write(unlockedOutfits, unlocked);
    EndAction(true);
}

void GetGuidsForCategory::Describe(engine::Type<GetGuidsForCategory>& type) {
    type.Field("assetCategory", &GetGuidsForCategory::assetCategory).Field("saveAs", &GetGuidsForCategory::saveAs);
}

void GetGuidsForCategory::OnExecute() {
    const AssetCategory category = Read(assetCategory);
    const auto brand = static_cast<AssetBrand>(Quillstep::App::Of("ARSelfieApp").currentBrand);
    std::vector<std::string> guids;
    // Walks the list that holds each GUID once, so none repeats in the result, unlike in
    // GetAssetsInPackage.
    for (const UnlockAsset& asset : Unlockables::Current().Assets()) {
        const bool ofThisBrand = asset.m_assetBrandID == brand || asset.m_assetBrandID == AssetBrand::SHARED;
        if (asset.m_assetCategory == category && ofThisBrand) guids.push_back(asset.m_guid);
    }
    Write(saveAs, guids);
    EndAction(true);
}

void GetGuidsForPrefabs::Describe(engine::Type<GetGuidsForPrefabs>& type) {
    type.Field("target", &GetGuidsForPrefabs::target)
        .Field("lookupTable", &GetGuidsForPrefabs::lookupTable)
        .Field("saveAs", &GetGuidsForPrefabs::saveAs);
}

void GetGuidsForPrefabs::OnExecute() {
    Write(saveAs, GuidsOf(Read(target), Read(lookupTable)));
    EndAction(true);
}

void GetGuidsForTextures::Describe(engine::Type<GetGuidsForTextures>& type) {
    type.Field("target", &GetGuidsForTextures::target)
        .Field("lookupTable", &GetGuidsForTextures::lookupTable)
        .Field("saveAs", &GetGuidsForTextures::saveAs);
}

void GetGuidsForTextures::OnExecute() {
    std::vector<std::string> guids = GuidsOf(Read(target), Read(lookupTable));
    // The sort does not keep the order of GUIDs that compare equal, so the result cannot be
    // matched by position with `target`.
    std::ranges::sort(guids, Quillstep::GuidComparer{});
    Write(saveAs, guids);
    EndAction(true);
}

void GetIconForAsset::Describe(engine::Type<GetIconForAsset>& type) {
    type.Field("table", &GetIconForAsset::table)
        .Field("guid", &GetIconForAsset::guid)
        .Field("unlockIcon", &GetIconForAsset::unlockIcon)
        .Field("didFindIcon", &GetIconForAsset::didFindIcon);
}

void GetIconForAsset::OnExecute() {
    engine::Ref<engine::Sprite> icon;
    const engine::Ref<UnlockIconTable> icons = Read(table);
    // With no table the lookup is skipped: `icon` stays empty and `found` is false. Both are
    // written below in either case, which clears an icon left from an earlier run.
    const bool found = icons && icons->GetIconForAsset(Read(guid), icon);
    Write(unlockIcon, icon);
    Write(didFindIcon, found);
    EndAction(true);
}

}  // namespace Selfie
