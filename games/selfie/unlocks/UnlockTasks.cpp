#include "games/selfie/unlocks/UnlockTasks.h"

#include <algorithm>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/MediaFiles.h"

namespace Selfie {
namespace {

using Quillstep::ItemUnlockStates;
using Quillstep::PackageUnlockStates;

Quillstep::ARSaveData& Save() { return Quillstep::ARSaveUtility::Save(); }

bool IsUnlocked(ItemUnlockStates state) {
    return state == ItemUnlockStates::UNLOCKED_AND_UNUSED || state == ItemUnlockStates::UNLOCKED_AND_USED;
}

/// The GUIDs of the objects, in order, that the table knows.
template <class Objects>
std::vector<std::string> GuidsOf(const Objects& objects, const Quillstep::GuidTable* table) {
    std::vector<std::string> guids;
    if (!table) return guids;
    for (const auto& object : objects)
        if (object)
            if (std::optional<std::string> guid = table->GetGuidForObject(*object)) guids.push_back(std::move(*guid));
    return guids;
}

}  // namespace

void GetNewlyUnlockedPackages::Describe(engine::Type<GetNewlyUnlockedPackages>& type) {
    type.Field("saveAs", &GetNewlyUnlockedPackages::saveAs);
}

void GetNewlyUnlockedPackages::OnExecute() {
    std::vector<std::string> names;
    for (const UnlockPackage& package : Unlockables::Current().Packages())
        if (Save().GetIsPackageUnlocked(package.m_assetPackage) == PackageUnlockStates::NEWLY_UNLOCKED)
            names.push_back(package.m_assetPackage);
    Write(saveAs, std::move(names));
    EndAction(true);
}

void MarkPackageAsUnlocked::Describe(engine::Type<MarkPackageAsUnlocked>& type) {
    type.Field("packageName", &MarkPackageAsUnlocked::packageName);
}

void MarkPackageAsUnlocked::OnExecute() {
    const std::string name = Read(packageName);
    if (Save().GetIsPackageUnlocked(name) == PackageUnlockStates::NEWLY_UNLOCKED)
        Save().SetIsPackageUnlocked(name, PackageUnlockStates::UNLOCKED);
    EndAction(true);
}

void GetAssetsInPackage::Describe(engine::Type<GetAssetsInPackage>& type) {
    type.Field("packageName", &GetAssetsInPackage::packageName).Field("saveAs", &GetAssetsInPackage::saveAs);
}

void GetAssetsInPackage::OnExecute() {
    std::vector<std::string> guids;
    for (const UnlockAsset& asset : Unlockables::Current().AssetsInPackage(Read(packageName)))
        guids.push_back(asset.m_guid);
    Write(saveAs, std::move(guids));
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
    engine::ObjectList unlocked;
    const engine::Ref<Variables::GameStateArrayVariable> outfits = Read(allOutfits);
    const engine::Ref<Quillstep::GuidTable> table = Read(lookupTable);
    if (outfits && table)
        for (const engine::Ref<Variables::GameState>& outfit : outfits->m_currentValue) {
            if (!outfit) continue;
            const std::optional<std::string> id = table->GetGuidForObject(*outfit);
            if (id && IsUnlocked(Save().GetUnlockState(*id))) unlocked.emplace_back(outfit.Get());
        }
    Write(unlockedOutfits, std::move(unlocked));
    EndAction(true);
}

void GetGuidsForCategory::Describe(engine::Type<GetGuidsForCategory>& type) {
    type.Field("assetCategory", &GetGuidsForCategory::assetCategory).Field("saveAs", &GetGuidsForCategory::saveAs);
}

void GetGuidsForCategory::OnExecute() {
    const auto brand = static_cast<AssetBrand>(Quillstep::App::Of("ARSelfieApp").currentBrand);
    const AssetCategory category = Read(assetCategory);
    std::vector<std::string> guids;
    for (const UnlockAsset& asset : Unlockables::Current().Assets())
        if (asset.m_assetCategory == category &&
            (asset.m_assetBrandID == brand || asset.m_assetBrandID == AssetBrand::SHARED))
            guids.push_back(asset.m_guid);
    Write(saveAs, std::move(guids));
    EndAction(true);
}

void GetGuidsForPrefabs::Describe(engine::Type<GetGuidsForPrefabs>& type) {
    type.Field("target", &GetGuidsForPrefabs::target)
        .Field("lookupTable", &GetGuidsForPrefabs::lookupTable)
        .Field("saveAs", &GetGuidsForPrefabs::saveAs);
}

void GetGuidsForPrefabs::OnExecute() {
    const engine::Ref<Variables::PrefabArrayVariable> templates = Read(target);
    const engine::Ref<Quillstep::GuidTable> table = Read(lookupTable);
    Write(saveAs, templates ? GuidsOf(templates->m_currentValue, table.Get()) : std::vector<std::string>{});
    EndAction(true);
}

void GetGuidsForTextures::Describe(engine::Type<GetGuidsForTextures>& type) {
    type.Field("target", &GetGuidsForTextures::target)
        .Field("lookupTable", &GetGuidsForTextures::lookupTable)
        .Field("saveAs", &GetGuidsForTextures::saveAs);
}

void GetGuidsForTextures::OnExecute() {
    const engine::Ref<Variables::Texture2DArrayVariable> pictures = Read(target);
    const engine::Ref<Quillstep::GuidTable> table = Read(lookupTable);
    std::vector<std::string> guids =
        pictures ? GuidsOf(pictures->m_currentValue, table.Get()) : std::vector<std::string>{};
    std::ranges::stable_sort(guids, Quillstep::GuidComparer{});
    Write(saveAs, std::move(guids));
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
    const bool found = icons && icons->GetIconForAsset(Read(guid), icon);
    Write(unlockIcon, icon);
    Write(didFindIcon, found);
    EndAction(true);
}

}  // namespace Selfie
