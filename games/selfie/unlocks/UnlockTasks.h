#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/flow/Blackboard.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Sprite.h"

namespace Quillstep {
class GuidTable;
}

// The graph tasks that read the launch's unlockables and the save's unlock states, and move those states on. A state
// that the save has never held reads as locked, and is recorded so.

namespace Selfie {

/// `saveAs` := the names of the packages that were unlocked since the child last saw them, in the file's order.
class GetNewlyUnlockedPackages final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetNewlyUnlockedPackages>& type);

    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// A newly unlocked package becomes merely unlocked; any other state stays.
class MarkPackageAsUnlocked final : public engine::ActionTask {
public:
    static void Describe(engine::Type<MarkPackageAsUnlocked>& type);

    engine::GraphValue<std::string> packageName;

private:
    void OnExecute() override;
};

/// `saveAs` := the GUIDs of a package's assets, in the file's order; none for a package the file does not list.
class GetAssetsInPackage final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAssetsInPackage>& type);

    engine::GraphValue<std::string> packageName;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `state` := the asset's unlock state in the save.
class GetAssetUnlockState final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAssetUnlockState>& type);

    engine::GraphValue<std::string> guid;
    engine::GraphValue<Quillstep::ItemUnlockStates> state;

private:
    void OnExecute() override;
};

/// An asset that was unlocked and not yet used is now used; any other state stays.
class MarkAssetAsUsed final : public engine::ActionTask {
public:
    static void Describe(engine::Type<MarkAssetAsUsed>& type);

    engine::GraphValue<std::string> guid;

private:
    void OnExecute() override;
};

/// `unlockedOutfits` := the outfits of `allOutfits`, in order, that the table knows and the child has unlocked.
class GetAllUnlockedOutfits final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAllUnlockedOutfits>& type);

    engine::GraphValue<engine::Ref<Variables::GameStateArrayVariable>> allOutfits;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<engine::ObjectList> unlockedOutfits;  ///< Game states.

private:
    void OnExecute() override;
};

/// `saveAs` := the GUIDs of the assets of one tray that belong to the brand being played or to every brand, in the
/// file's order.
class GetGuidsForCategory final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGuidsForCategory>& type);

    engine::GraphValue<AssetCategory> assetCategory;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `saveAs` := the GUID of each template of `target` that the table knows, in order.
class GetGuidsForPrefabs final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGuidsForPrefabs>& type);

    engine::GraphValue<engine::Ref<Variables::PrefabArrayVariable>> target;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `saveAs` := the GUID of each texture of `target` that the table knows, the new ones first.
class GetGuidsForTextures final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGuidsForTextures>& type);

    engine::GraphValue<engine::Ref<Variables::Texture2DArrayVariable>> target;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> lookupTable;
    engine::GraphValue<std::vector<std::string>> saveAs;

private:
    void OnExecute() override;
};

/// `unlockIcon` := the tray icon of an asset, or none; `didFindIcon` says which.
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
