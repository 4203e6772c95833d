/*
 * Parses the unlockables file, indexes it for the launch, and carries the brands' statuses into
 * the save. LoadUnlockablesFromJson turns the embedded text into an UnlockData and hands it to the
 * shared Unlockables, which graph tasks reach through Current. CopyUnlockDataToSave has to run
 * after that load, since it walks the loaded brands and changes nothing when there are none.
 * Brands can be altered in memory between the two, and the copy uses their status as it then
 * stands. The icon table stands apart and fills its own index when it loads.
 */
#include "games/selfie/unlocks/Unlockables.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "platform/core/PerLaunch.h"

namespace Selfie {
namespace {

engine::PerLaunch<Unlockables> current;

// Appends a record only when no earlier one has the same key, so the first wins: keys a, b, a
// leave a, b. Each call may scan the whole list, so the time to fill one grows with the square of
// its length.
template <class Record, class Key>
void AddUnlessKnown(std::vector<Record>& list, const Record& record, Key key) {
    if (std::ranges::none_of(list, [&](const Record& known) { return key(known) == key(record); }))
        list.push_back(record);
}

}  // namespace

void UnlockAsset::Describe(engine::Type<UnlockAsset>& type) {
    type.Field("m_includeInGame", &UnlockAsset::m_includeInGame)
        .Field("m_guid", &UnlockAsset::m_guid)
        .Field("m_assetPackage", &UnlockAsset::m_assetPackage)
        .Field("m_assetBrandID", &UnlockAsset::m_assetBrandID)
        .Field("m_assetCategory", &UnlockAsset::m_assetCategory);
}

void UnlockPackage::Describe(engine::Type<UnlockPackage>& type) {
    type.Field("m_assetPackage", &UnlockPackage::m_assetPackage).Field("m_isUnlocked", &UnlockPackage::m_isUnlocked);
}

void UnlockBrandID::Describe(engine::Type<UnlockBrandID>& type) {
    type.Field("m_brandUnlockStatus", &UnlockBrandID::m_brandUnlockStatus)
        .Field("m_assetBrandName", &UnlockBrandID::m_assetBrandName)
        .Field("m_brandAgeRating", &UnlockBrandID::m_brandAgeRating);
}

void UnlockCamFilters::Describe(engine::Type<UnlockCamFilters>& type) {
    type.Field("m_filterBrand", &UnlockCamFilters::m_filterBrand)
        .Field("m_filterGuid", &UnlockCamFilters::m_filterGuid);
}

void UnlockData::Describe(engine::Type<UnlockData>& type) {
    type.Field("m_assets", &UnlockData::m_assets)
        .Field("m_packages", &UnlockData::m_packages)
        .Field("m_BrandID", &UnlockData::m_BrandID)
        .Field("m_CamFilters", &UnlockData::m_CamFilters)
        .Field("m_exportDate", &UnlockData::m_exportDate);
}

std::optional<UnlockData> UnlockData::TryParseJson(const std::string& text) {
    return Quillstep::SaveStore::TryParseJson<UnlockData>(text);
}

Unlockables& Unlockables::Current() { return *current; }

// Starts from an empty object, so a second load replaces the first instead of mixing with it.
// Pointers and references got from the lookups before the call must not be used after it. Packages
// and brands have to be read before assets, because an asset is filed only under entries that
// already exist.
void Unlockables::PopulateFromJson(const UnlockData& data) {
    *this = {};
    for (const UnlockPackage& package : data.m_packages) {
        AddUnlessKnown(packages, package, [](const UnlockPackage& p) { return p.m_assetPackage; });
        // The bare subscript creates an empty list for the package; for a repeated name it leaves
        // the list as it is.
        packageAssets[package.m_assetPackage];
    }
    for (const UnlockBrandID& brand : data.m_BrandID) {
        AddUnlessKnown(brands, brand, [](const UnlockBrandID& b) { return b.m_assetBrandName; });
        brandAssets[brand.m_assetBrandName];
    }
    for (const UnlockCamFilters& filter : data.m_CamFilters)
        AddUnlessKnown(camFilters, filter, [](const UnlockCamFilters& f) { return f.m_filterGuid; });
    // When a GUID comes twice, first in package A and then in B, both listed, `assets` keeps only
    // the A record, while the lists of A and B get one record each. GetAssetWithGuid then answers
    // with A's.
    for (const UnlockAsset& asset : data.m_assets) {
        AddUnlessKnown(assets, asset, [](const UnlockAsset& a) { return a.m_guid; });
        if (const auto brand = brandAssets.find(asset.m_assetBrandID); brand != brandAssets.end())
            brand->second.push_back(asset);
        if (const auto package = packageAssets.find(asset.m_assetPackage); package != packageAssets.end())
            package->second.push_back(asset);
    }
}

const UnlockPackage* Unlockables::GetPackageWithName(const std::string& packageName) const {
    const auto found = std::ranges::find(packages, packageName, &UnlockPackage::m_assetPackage);
    return found == packages.end() ? nullptr : &*found;
}

const UnlockBrandID* Unlockables::GetBrandWithId(AssetBrand brand) const {
    const auto found = std::ranges::find(brands, brand, &UnlockBrandID::m_assetBrandName);
    return found == brands.end() ? nullptr : &*found;
}

const UnlockAsset* Unlockables::GetAssetWithGuid(const std::string& guid) const {
    const auto found = std::ranges::find(assets, guid, &UnlockAsset::m_guid);
    return found == assets.end() ? nullptr : &*found;
}

const std::vector<UnlockAsset>& Unlockables::AssetsInPackage(const std::string& packageName) const {
    static const std::vector<UnlockAsset> none;  // Never changed, so it may last the whole run.
    const auto found = packageAssets.find(packageName);
    return found == packageAssets.end() ? none : found->second;
}

const std::vector<UnlockAsset>& Unlockables::AssetsInBrand(AssetBrand brand) const {
    static const std::vector<UnlockAsset> none;  // Never changed, so it may last the whole run.
    const auto found = brandAssets.find(brand);
    return found == brandAssets.end() ? none : found->second;
}

bool Unlockables::IsAssetInPackage(const std::string& guid, const std::string& packageName) const {
    const UnlockAsset* asset = GetAssetWithGuid(guid);
    const UnlockPackage* package = GetPackageWithName(packageName);
    return asset && package && asset->m_assetPackage == package->m_assetPackage;
}

bool Unlockables::GetAssetAndPackage(const std::string& guid, const UnlockAsset*& asset,
                                     const UnlockPackage*& package) const {
    // An asset in an unlisted package leaves `asset` set, `package` null and the result false. The
    // package is looked up only for a known asset, so testing it alone covers both.
    asset = GetAssetWithGuid(guid);
    package = asset ? GetPackageWithName(asset->m_assetPackage) : nullptr;
    return package != nullptr;
}

void LoadUnlockablesFromJson::Describe(engine::Type<LoadUnlockablesFromJson>& type) {
    type.Field("url", &LoadUnlockablesFromJson::url).Field("asset", &LoadUnlockablesFromJson::asset);
}

void LoadUnlockablesFromJson::OnExecute() {
    const engine::Ref<engine::TextAsset> embedded = Read(asset);
    if (embedded) {
        const std::string text = embedded->text();
        // A text that does not parse leaves the unlockables as they were and is not cached.
        if (const std::optional<UnlockData> data = UnlockData::TryParseJson(text); UnlockData::TryValidateJson(data)) {
            Unlockables::Current().PopulateFromJson(*data);
            // Keeps the text as it was read, after the unlockables are filled, so a failed write
            // costs only the copy: it is logged, and the launch goes on with the loaded data.
            if (!Quillstep::SaveStore::WriteText(Quillstep::ARSaveUtility::GetPathToUnlockFile(), text))
                Debug::LogFormat("Failed to write Unlockables.json: {0}", "the cache could not be written");
        }
    }
    EndAction(true);
}

}  // namespace Selfie

namespace Selfie {

void CopyUnlockDataToSave::OnExecute() {
    using Quillstep::ItemUnlockStates;
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    Unlockables& unlocks = Unlockables::Current();
    // Assets whose brand the file does not list are not reached, so their saved states stay.
    for (const UnlockBrandID& brand : unlocks.BrandIDs()) {
        for (const UnlockAsset& asset : unlocks.AssetsInBrand(brand.m_assetBrandName)) {
            const UnlockStatus status = brand.m_brandUnlockStatus;
            if (status == UnlockStatus::LOCKED) {
                // Overwrites any progress: an asset already used goes back to locked.
                save.SetUnlockState(asset.m_guid, ItemUnlockStates::LOCKED);
            } else if (status == UnlockStatus::UNLOCKED) {
                // Only locked assets move, so progress survives a repeated run: locked, unused,
                // used become unused, unused, used. An asset the save has never held reads as
                // locked and so becomes new.
                if (save.GetUnlockState(asset.m_guid) == ItemUnlockStates::LOCKED)
                    save.SetUnlockState(asset.m_guid, ItemUnlockStates::UNLOCKED_AND_UNUSED);
            } else if (status == UnlockStatus::UNLOCKED_BY_DEFAULT) {
                // Set without a look at the old state, so these assets are not offered as new.
                save.SetUnlockState(asset.m_guid, ItemUnlockStates::UNLOCKED_AND_USED);
            }
        }
    }
    EndAction(true);
}

void UnlockIconTable::Describe(engine::Type<UnlockIconTable>& type) {
    type.Field("m_developerDescription", &UnlockIconTable::m_developerDescription)
        .Field("m_keys", &UnlockIconTable::m_keys)
        .Field("m_values", &UnlockIconTable::m_values);
}

// GetIconForAsset reads only this index, so later changes to `m_keys` or `m_values` do not show
// until it is built again.
void UnlockIconTable::OnLoad() { Quillstep::CopyFromListToDictionary(m_keys, m_values, m_guidToIcon); }

bool UnlockIconTable::GetIconForAsset(const std::string& guid, engine::Ref<engine::Sprite>& icon) const {
    const auto found = m_guidToIcon.find(guid);
    icon = found != m_guidToIcon.end() ? found->second : nullptr;
    // Tells whether the key exists, so a key listed with an empty icon gives true and a null
    // `icon`.
    return found != m_guidToIcon.end();
}

}  // namespace Selfie
