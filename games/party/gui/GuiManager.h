#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/screens/SScreenManager.h"

namespace QEL::Gui {

using LoadItem = Pavo::BundleLoadItem;

/// The party game's router. A screen whose bundles, scene or content groups are missing gets a loader first, which
/// comes back to the same id; leaving a game, or the character selection for a match, unloads on the way. It makes
/// the game's services when the first files have loaded, and installs the screens that the rules call for the launch.
class GuiManager final : public Pavo::SScreenManager {
public:
    static constexpr const char* SC_MAIN_MENU = "GuiMainMenu";
    static constexpr const char* SC_SELECT_MODE = "GuiSelectMode";
    static constexpr const char* SC_PARTYRUSH_MODE = "GuiPartyRushMode";
    static constexpr const char* SC_FREE_MODE = "GuiFreeMode";
    static constexpr const char* SC_SELECT_CHAR = "GuiSelectCharacter";
    static constexpr const char* SC_RANDOM_GAME = "GuiRandomGame";
    static constexpr const char* SC_TROPHIES = "GuiTrophies";
    static constexpr const char* SC_METAMAP = "GuiMetamap";
    static constexpr const char* SC_GAME = "GuiGame";
    static constexpr const char* SC_PARTY_BOARD = "GuiPartyBoard";
    static constexpr const char* SC_LOADER = "GuiLoader";
    static constexpr const char* SC_SMALL_LOADER = "GuiSmallLoader";
    static constexpr const char* SC_SELECT_BOARD = "GuiSelectBoard";

    GuiManager();

    /// Absent before the application made it and after `Free`.
    static engine::Ref<GuiManager> instance();

    /// A match of four in the minigame that `Global` names, with its tutorial and not as practice.
    static void PlayMinigame();
    /// A match of four on the board that `Global` names.
    static void PlayPartyBoard();

    void GotoScreen(const std::string& id) override;
    /// Frees the current screen; true when it has put a loader in place of the change.
    bool UnloadCurrentScreen(const std::string& nextScreen);
    /// Once a split game has ended, the interface over it leaves the main camera's half for the whole screen, drawn by
    /// the UI camera where there is one: the results and the trophies lay out for the screen they cover.
    void JoinSplitInterface();
    void OnAssetsLoadComplete() override;
    void Update(float dt) override;
    void Free() override;

private:
    engine::Owned<Pavo::SScreen> MakeScreenFor(const std::string& id);
    engine::Owned<Pavo::SScreen> MakeGameScreen(const std::string& id);
    void LayOutCameras(int minigameId);
    engine::Owned<Pavo::SScreen> ShowLoader(const std::string& next, std::vector<LoadItem> items,
                                            std::vector<std::string> groups);
    void AttachCurrent();
};

}  // namespace QEL::Gui
