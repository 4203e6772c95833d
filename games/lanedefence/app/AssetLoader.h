#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class LevelData;

/// One asset that the game keeps at hand, with the path it was authored under.
struct AssetReference {
    static void Describe(engine::Type<AssetReference>& type);

    void OnAssetChange() {}

    engine::Ref<engine::Asset> asset;
    std::string assetPath;
};

/// A list of assets that the game loads from a bundle as it starts.
class AssetList final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AssetList>& type);

    const std::vector<AssetReference>& list() const { return _assetList; }

    std::vector<AssetReference> _assetList;
};

/// Loads the asset list named on it from its bundle, once the controller's start-up asks.
class AssetLoader final : public engine::Component {
public:
    static void Describe(engine::Type<AssetLoader>& type);

    void LoadAssetList();
    void LoadingCompleted(engine::Ref<AssetList> assetList);
    void LoadingError(const std::string& assetName, const std::string& error);

    std::string _assetBundle;
    std::string _assetListName;
    engine::Ref<AssetList> _loadedAssetList;
};

/// Asks the controller of its own object for the saga map once more, as it starts.
class FirstLoader final : public engine::Component {
public:
    static void Describe(engine::Type<FirstLoader>& type);

private:
    void OnStart() override;
};

/// Offers the very first level straight from the map, until it has been played once.
class FirstPlay final : public engine::Component {
public:
    static void Describe(engine::Type<FirstPlay>& type);

    void PlayFirstLevel();

    engine::Ref<LevelData> _firstLevelData;
    bool _isOnlyFirstPlay = false;

private:
    void OnCreate() override;
};

/// A splash whose end goes straight to the game scene.
class SplashScreen final : public engine::Component {
public:
    static void Describe(engine::Type<SplashScreen>& type);

    void GoToGameScene();
};

}  // namespace Wobbletons
