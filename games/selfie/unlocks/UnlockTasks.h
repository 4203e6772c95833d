#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/flow/Blackboard.h"

// The graph commands that read the launch's unlockables and the unlock states kept in the save. A state that the save
// does not know yet is recorded there as locked, and read as such.

namespace Selfie {

/// `saveAs` := the names of the packages newly unlocked, in the unlockables' order.
class GetNewlyUnlockedPackages final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetNewlyUnlockedPackages>& type);
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// A package newly unlocked becomes plainly unlocked: it has been shown.
class MarkPackageAsUnlocked final : public engine::ActionTask {
public:
    static void Describe(engine::Type<MarkPackageAsUnlocked>& type);
    engine::GraphValue<std::string> packageName;

private:
    void OnExecute() override;
};

/// `saveAs` := the GUIDs of the package's assets, in file order; none for an unknown package.
class GetAssetsInPackage final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAssetsInPackage>& type);
    engine::GraphValue<std::string> packageName;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `state` := the asset's unlock state.
class GetAssetUnlockState final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAssetUnlockState>& type);
    engine::GraphValue<std::string> guid;
    engine::GraphValue<Quillstep::ItemUnlockStates> state;

private:
    void OnExecute() override;
};

/// An asset unlocked and not yet used becomes used; a locked one stays locked.
class MarkAssetAsUsed final : public engine::ActionTask {
public:
    static void Describe(engine::Type<MarkAssetAsUsed>& type);
    engine::GraphValue<std::string> guid;

private:
    void OnExecute() override;
};

/// `unlockedOutfits` := the outfits of `allOutfits`, in order, that the table knows and that are unlocked.
class GetAllUnlockedOutfits final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAllUnlockedOutfits>& type);
    engine::GraphValue<engine::Ref<Variables::GameStateArrayVariable>> allOutfits;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<engine::ObjectList> unlockedOutfits;

private:
    void OnExecute() override;
};

/// `saveAs` := the GUIDs of the assets of a category that belong to the current brand or to every brand, in the
/// unlockables' order.
class GetGuidsForCategory final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGuidsForCategory>& type);
    engine::GraphValue<AssetCategory> assetCategory;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `saveAs` := the GUIDs of the templates of `target`, in order, leaving out those that the table does not know.
class GetGuidsForPrefabs final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGuidsForPrefabs>& type);
    engine::GraphValue<engine::Ref<Variables::PrefabArrayVariable>> target;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// As `GetGuidsForPrefabs` for pictures, with the ones unlocked and not yet used first.
class GetGuidsForTextures final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGuidsForTextures>& type);
    engine::GraphValue<engine::Ref<Variables::Texture2DArrayVariable>> target;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `unlockIcon` := the table's icon for the GUID, or none; `didFindIcon` says which.
class GetIconForAsset final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetIconForAsset>& type);
    engine::GraphValue<engine::Ref<UnlockIconTable>> table;
    engine::GraphValue<std::string> guid;
    engine::GraphValue<engine::Ref<engine::Sprite>> unlockIcon;
    engine::GraphValue<bool> didFindIcon;

private:
    void OnExecute() override;
};

}  // namespace Selfie
