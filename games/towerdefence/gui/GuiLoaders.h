#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/GroupsLoader.h"
#include "frameworks/pavo/loading/StagedLoader.h"

namespace Kz9Tower {

using ABLoadItem = Pavo::BundleLoadItem;

/// The game's loaders step their screen first, with the framework loader's bar and the word of a load that completed
/// before the router knew of them, and then their phases.
template <class Loader>
class ScreenFirst : public Loader {
public:
    void Update(float dt) override {
        Pavo::SLoaderScreen::Update(dt);
        this->Advance(dt);
    }

protected:
    using Loader::Loader;
};

/// Loads a group of the files manifest, shows the share on its bar "mcGuiBar" (from 67 %), and with a clip of its own
/// rests 30 frames at 100 % before it moves on. A group that fails takes the game back to the main menu.
class GuiLoader final : public ScreenFirst<Pavo::GroupsLoader> {
public:
    GuiLoader(std::string nextScreen, std::string assetsToLoad, std::string clipName);

    /// The rest begins at once.
    void OnAssetsLoadComplete() override;

private:
    void SetPercentLoaded(float percent) override;
    void GiveUp() override;
};

/// Brings in bundles with their scenes, then a group of files; then makes the main scene active and moves on. A
/// bundle or group that fails takes the game back to the main menu, with what the load had brought in unloaded.
class GuiABLoader final : public ScreenFirst<Pavo::StagedLoader> {
public:
    GuiABLoader(std::string nextScreen, std::string assetsToLoad, std::vector<ABLoadItem> loadItems);

private:
    void OnCreate() override;
    void SetPercentLoaded(float percent) override;
    void GiveUp() override;
};

}  // namespace Kz9Tower
