#pragma once

#include <vector>

#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/core/Cheats.h"

namespace Kz9Tower {

class SandboxManager;
class SaveManager;
class TrophyManager;

/// The game's router. A screen whose content is not loaded yet is preceded by a loading screen, which comes back to
/// the same name; it also owns the save for the launch, and the screens that scenes built, which hear of resolution
/// changes too.
class GuiManager final : public Pavo::SScreenManager {
public:
    static constexpr const char* SC_MAIN_MENU = "GuiMainMenu";
    static constexpr const char* SC_METAMAP = "GuiMetaMap";
    static constexpr const char* SC_GAME = "GuiGame";
    static constexpr const char* SC_END_LEVEL = "GuiEndLevel";
    static constexpr const char* SC_TRY_AGAIN = "GuiTryAgain";
    static constexpr const char* SC_TROPHY = "GuiTrophy";
    static constexpr const char* SC_CUTSCENE = "GuiCutscene";

    GuiManager();
    ~GuiManager() override;

    static engine::Ref<GuiManager> instance();

    void GotoScreen(const std::string& id) override;
    void OnAssetsLoadComplete() override;
    void OnScreenResolutionChanged(int width, int height) override;
    /// The current screen, then the developers' keys.
    void Update(float dt) override;
    void Free() override;

    void AddExtraScreenReference(Pavo::SScreen& screen);
    void RemoveExtraScreenReference(Pavo::SScreen& screen);

private:
    engine::Owned<Pavo::SScreen> MakeScreenFor(const std::string& id);
    /// The developers' panel, while the debug console is on; once.
    void MakeSandbox();
    void ShowDefaultCamera(bool show);

    engine::Owned<SaveManager> m_saveMan;
    engine::Owned<TrophyManager> m_trophyMan;
    Cheats m_cheatMan;
    engine::Owned<SandboxManager> m_sandbox;
    std::vector<engine::Ref<Pavo::SScreen>> m_extraScreens;
};

}  // namespace Kz9Tower
