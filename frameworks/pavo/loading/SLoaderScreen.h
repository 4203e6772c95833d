#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

/// A screen that shows while the loader manager works, and then moves on. It stretches its control "mcGuiBar", if it
/// has one, with the progress of the groups that it asked for. After a failed load it stays.
///
///     m_currentScreen = MakeScreen<SLoaderScreen>("gui_loader", "GuiMainMenu", SLoaderScreen::Groups{"ui_images"});
class SLoaderScreen : public SScreen {
public:
    using Groups = std::vector<std::string>;

    /// `start` and `end` are for a subclass that shows a percentage.
    SLoaderScreen(std::string clipName, std::string nextScreen, Groups assetsToLoad = {}, float start = 0,
                  float end = 100);

    void Update(float dt) override;
    /// The router calls it when a load completes. By default it goes to the next screen.
    void OnAssetsLoadComplete() override;

protected:
    /// Starts the loading.
    void OnCreate() override;

    std::string m_nextScreen;
    float m_start;
    float m_end;

private:
    void StretchBar();

    Groups m_assetsToLoad;
    bool requestsGroups;
    bool hadNothingToLoad = false;
};

}  // namespace Pavo
