#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/kart/screens/GuiLoaders.h"
#include "platform/core/Owned.h"

namespace Zipwick {

class SaveManager;
class VersionManager;

/// The kart racer's router: every screen is entered through it by id. A screen whose content is not loaded gets a
/// loading screen first, which asks for the same id again. It starts races, chooses the computers' racers and
/// remembers where the screens that several others reach should return to.
///
///     GuiManager::instance()->GotoScreen(GuiManager::SC_SEL_MODE);
///
/// It owns the save for the launch, and gives back the engine's touch settings when it is freed.
class GuiManager final : public Pavo::SScreenManager {
public:
    static constexpr const char* SC_MAIN_MENU = "GuiMainMenu";
    static constexpr const char* SC_SEL_MODE = "GuiSelMode";
    static constexpr const char* SC_SEL_CHAR = "GuiSelChar";
    static constexpr const char* SC_SEL_CUP = "GuiSelCup";
    static constexpr const char* SC_SEL_TRACK = "GuiSelTrack";
    static constexpr const char* SC_TIME_TRIAL = "GuiTimeTrial";
    static constexpr const char* SC_UPGRADES = "GuiUpgrades";
    static constexpr const char* SC_TROPHIES = "GuiTrophies";
    static constexpr const char* SC_LEADERBOARD = "GuiLeaderboard";
    static constexpr const char* SC_HELP = "GuiHelp";
    static constexpr const char* SC_END_CUP = "GuiEndCup";
    static constexpr const char* SC_GAME = "GuiGame";
    static constexpr const char* SC_LOADER = "GuiLoader";
    static constexpr const char* SC_SMALL_LOADER = "GuiSmallLoader";
    static constexpr int HANDLE_MUS_MAIN_MENU = 0, HANDLE_SND_CLICK = 1, HANDLE_SND_PLAY_BUTTON = 2;

    /// A screen to come back to.
    struct ScreenState {
        std::string screenName;
    };

    GuiManager();

    static engine::Ref<GuiManager> instance();

    void GotoScreen(const std::string& id) override;
    void OnAssetsLoadComplete() override;
    void Update(float dt) override;
    void UpdateFps(int fps) override;
    void Free() override;

    /// The computers' racers for a race of the player with `playerId`: distinct, drawn from those that may race.
    std::vector<std::string> ChooseRacers(const std::string& playerId) const;
    void GoToPrevScreen();
    void ShowDefaultBg(bool show);
    void SetDebugText(const std::string& text);
    void AddDebugText(const std::string& text);
    engine::Ref<engine::SceneObject> canvasObject() const { return container(); }
    engine::Ref<engine::Camera> Camera() const { return m_camera; }
    /// The scene that the game started in, which holds the interface's camera: no menu lets go of it.
    engine::Ref<engine::Scene> StartScene() const { return startScene; }

    std::string MC_GUI = "mcGuiScreenMainMenu";
    ScreenState prevState;

private:
    void GotoGame();
    std::vector<ABLoadItem> CharSelectLoadItems();
    void ChooseMainMenuClip();
    void StartTutorial();
    void StartUp();

    engine::Owned<SaveManager> m_saveMan;
    engine::Owned<VersionManager> m_versionMan;
    engine::Ref<engine::SceneObject> m_loaderBg, m_fakeLoader, m_debugCanvas;
    engine::Ref<engine::Scene> startScene;
    bool touchAsMouse, multiTouch;  ///< The engine's, given back at the end.
    bool racerPreselected = false;  ///< The character select has opened on its newest racer once this launch.
};

}  // namespace Zipwick
