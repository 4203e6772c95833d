#pragma once

#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/blocks/shell/data/DataManager.h"

namespace Plinkett {

class SaveManager;
class Settings;

/// The router. A screen whose content is not loaded yet gets a loading screen first, which comes back to the same id.
/// It also owns what lasts for the launch: the canvas, the save and the tuning table.
class GuiManager final : public Pavo::SScreenManager {
public:
    static constexpr const char* SC_MAIN_MENU = "GuiMainMenu";
    static constexpr const char* SC_GAME = "GuiGame";

    GuiManager();

    void GotoScreen(const std::string& id) override;
    void OnAssetsLoadComplete() override;
    void Update(float dt) override;
    void Free() override;

private:
    void ReadSettings();

    engine::Owned<SaveManager> m_saveMan;
    engine::Owned<Settings> m_settings;
    DataManager m_data;
};

}  // namespace Plinkett
