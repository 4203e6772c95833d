#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/OrderedMap.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Sprite.h"

namespace Selfie {

enum class UnlockStatus : std::int32_t { LOCKED, UNLOCKED, UNLOCKED_BY_DEFAULT };
enum class AssetCategory : std::int32_t {
    CHARACTERS,
    FILTERS,
    FRAMES,
    STICKERS,
    CAMERA_FILTERS,
    FEATURES,
    PHRASES,
    SCENE_CHARACTERS,
};

struct UnlockAsset {
    static void Describe(engine::Type<UnlockAsset>& type);
    bool m_includeInGame = true;
    std::string m_guid;
    std::string m_assetPackage;
    AssetBrand m_assetBrandID = AssetBrand::SHARED;
    AssetCategory m_assetCategory = AssetCategory::CHARACTERS;
};

struct UnlockPackage {
    static void Describe(engine::Type<UnlockPackage>& type);
    std::string m_assetPackage;
    UnlockStatus m_isUnlocked = UnlockStatus::LOCKED;
};

struct UnlockBrandID {
    static void Describe(engine::Type<UnlockBrandID>& type);
    UnlockStatus m_brandUnlockStatus = UnlockStatus::LOCKED;
    AssetBrand m_assetBrandName = AssetBrand::SHARED;
    Quillstep::BrandGroup m_brandAgeRating = Quillstep::BrandGroup::CHANNEL;
};

struct UnlockCamFilters {
    static void Describe(engine::Type<UnlockCamFilters>& type);
    AssetBrand m_filterBrand = AssetBrand::SHARED;
    std::string m_filterGuid;
};

/// The unlockables file as it is written.
struct UnlockData {
    static void Describe(engine::Type<UnlockData>& type);
    /// Absent, with the warning "Failed to parse JSON: {0}", for a text that is no such record.
    static std::optional<UnlockData> TryParseJson(const std::string& text);
    /// Whether parsing produced a record.
    static bool TryValidateJson(const std::optional<UnlockData>& data) { return data.has_value(); }

    std::vector<UnlockAsset> m_assets;
    std::vector<UnlockPackage> m_packages;
    std::vector<UnlockBrandID> m_BrandID;
    std::vector<UnlockCamFilters> m_CamFilters;
    std::string m_exportDate;
};

/// The unlockables of this launch, indexed: packages, assets, brands and camera filters, the first record of a
/// repeated key winning, all in file order. Each listed package and brand also lists its assets, a repeated GUID
/// once more each time; an asset of a package or brand that the file does not list is found by GUID alone. Empty
/// until the title's graph loads the file.
class Unlockables {
public:
    static Unlockables& Current();

    void PopulateFromJson(const UnlockData& data);

    /// None for an unknown key.
    const UnlockPackage* GetPackageWithName(const std::string& packageName) const;
    const UnlockAsset* GetAssetWithGuid(const std::string& guid) const;
    const UnlockBrandID* GetBrandWithId(AssetBrand brand) const;

    /// Empty for a package or brand that the file does not list.
    const std::vector<UnlockAsset>& AssetsInPackage(const std::string& packageName) const;
    const std::vector<UnlockAsset>& AssetsInBrand(AssetBrand brand) const;
    /// Whether both are known and the asset belongs to the package.
    bool IsAssetInPackage(const std::string& guid, const std::string& packageName) const;
    /// Whether the asset and its package are both known. `asset` is set whenever the asset is, `package` when
    /// its package is too; both start as none.
    bool GetAssetAndPackage(const std::string& guid, const UnlockAsset*& asset, const UnlockPackage*& package) const;

    const std::vector<UnlockPackage>& Packages() const { return packages; }
    const std::vector<UnlockAsset>& Assets() const { return assets; }
    std::vector<UnlockCamFilters> AllCamFilters() const { return camFilters; }
    /// Changed in memory only, as the developer cheats unlock brands.
    std::vector<UnlockBrandID>& BrandIDs() { return brands; }

private:
    std::vector<UnlockPackage> packages;
    std::vector<UnlockAsset> assets;
    std::vector<UnlockBrandID> brands;
    std::vector<UnlockCamFilters> camFilters;
    engine::OrderedMap<std::string, std::vector<UnlockAsset>> packageAssets;
    engine::OrderedMap<AssetBrand, std::vector<UnlockAsset>> brandAssets;
};

/// Fills the launch's unlockables from the file embedded with the app, and keeps a copy in the save folder. The
/// server's copy is never asked for.
class LoadUnlockablesFromJson final : public engine::ActionTask {
public:
    static void Describe(engine::Type<LoadUnlockablesFromJson>& type);

    static constexpr bool LOAD_CMS_FROM_SERVER = false;

    engine::GraphValue<std::string> url;  ///< Not read while the server's copy is off.
    engine::GraphValue<engine::Ref<engine::TextAsset>> asset;

private:
    void OnExecute() override;
};

/// Gives each brand's unlock status to the unlock states of its assets in the save: a locked brand locks them all,
/// an unlocked one offers those still locked as new, and one unlocked from the start marks them all as used.
class CopyUnlockDataToSave final : public engine::ActionTask {
public:
    static void Describe(engine::Type<CopyUnlockDataToSave>&) {}

private:
    void OnExecute() override;
};

/// The tray icon of each unlockable asset, by GUID.
class UnlockIconTable final : public engine::DataAsset {
public:
    static void Describe(engine::Type<UnlockIconTable>& type);

    /// Whether the table holds an icon for the GUID; `icon` gets it, or none.
    bool GetIconForAsset(const std::string& guid, engine::Ref<engine::Sprite>& icon) const;

    std::string m_developerDescription;
    std::vector<std::string> m_keys;
    std::vector<engine::Ref<engine::Sprite>> m_values;

private:
    void OnLoad() override;

    engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> m_guidToIcon;
};

}  // namespace Selfie
