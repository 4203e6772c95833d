/*
 * Routes between the game's screens and owns what they share: the save, the version manager, the
 * camera and the loader background. GotoScreen builds the screen for a name if its content is
 * loaded, and otherwise a loader that asks for the same name again, so a name may pass through
 * here twice. GotoGame works this way too, and prepares the race on the first pass. Configuration
 * and save come into being in StartUp, once the first assets are loaded, and the screens depend on
 * both. Free undoes this in the opposite direction and restores the input settings.
 */
#include "games/kart/screens/GuiManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "container/Platform.h"
#include "frameworks/common/TextLabels.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/tween/Tween.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/race/data/DataManager.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/data/VersionManager.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/screens/GuiCharSelect.h"
#include "games/kart/screens/GuiCupSelect.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/GuiEndLevelTT.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiLeaderboard.h"
#include "games/kart/screens/GuiLoaders.h"
#include "games/kart/screens/GuiMainMenu.h"
#include "games/kart/screens/GuiPopupHelp.h"
#include "games/kart/screens/GuiSelectMode.h"
#include "games/kart/screens/GuiTrackSelect.h"
#include "games/kart/screens/GuiTrophies.h"
#include "games/kart/screens/GuiUpgrades.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using Groups = SLoaderScreen::Groups;
namespace Bundles = Zipwick::BundleNames;

constexpr int kLaunchVariant = 3;
constexpr const char* kLoaderClip = "mcGuiScreenLoader";
constexpr const char* kUpgradesScene = "GuiUpgrades";
constexpr const char* kCharSelectScene = "GuiCharSelect";

// The loader asks for `next` again when the group is in. Callers pass the screen they could not
// build yet, and the second call then finds the group loaded.
engine::Owned<SScreen> GroupLoader(const std::string& next, const std::string& group) {
    return MakeScreen<GuiLoader>(kLoaderClip, Groups{group}, next);
}

/// The label at `path` under `holder`; absent when either is missing.
engine::Ref<engine::Text> LabelAt(const engine::Ref<engine::SceneObject>& holder, std::string_view path) {
    const auto object = holder ? holder->FindChild(path) : nullptr;
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

/// The game's display font, which its content loads under this name.
constexpr std::string_view kDisplayFont = "font";

// With the label or the font missing, nothing changes and the label keeps the font it has.
void UseDisplayFont(const engine::Ref<engine::SceneObject>& holder, std::string_view path) {
    const auto label = LabelAt(holder, path);
    const auto& fonts = SApplication::fonts();
    if (const auto font = fonts.find(kDisplayFont); label && font != fonts.end()) label->font = font->second;
}

}  // namespace

// The input settings are read before the body changes them, so that Free can put them back.
GuiManager::GuiManager()
    : startScene(engine::Scenes::Active()),
      touchAsMouse(engine::Input::TouchAsMouse()),
      multiTouch(engine::Input::MultiTouch()) {
    // The canvas comes first, since container() below is where the background is placed.
    BuildExpandingCanvas();
    m_camera = engine::Camera::Main();
    m_debugCanvas = engine::SceneObject::Find("DebugCanvas");
    m_loaderBg = engine::SceneObject::Find("LoaderBg");
    // The background comes switched off, so as not to cover the start scene; the loaders show and hide its object.
    if (m_loaderBg && container()) {
        m_loaderBg->transform().SetParent(container()->transform(), engine::Keep::Local);
        // The image is switched on and its object off, so that ShowDefaultBg only has to toggle
        // the object.
        if (const auto image = m_loaderBg->GetComponent<engine::RawImage>()) image->SetEnabled(true);
        m_loaderBg->SetActive(false);
    }
    m_fakeLoader = engine::SceneObject::Find("FakeLoader");
    engine::Input::SetTouchAsMouse(false);
    if (m_debugCanvas) m_debugCanvas->SetActive(false);
    // The counters that came before the save: for developers only, who turn on the module's debug console.
    if (OrvantContainer::AppPlatform::Platform::IsDebug()) Global::data() = std::make_unique<DataManager>();
}

engine::Ref<GuiManager> GuiManager::instance() {
    const engine::Ref<SScreenManager> router = SScreenManager::instance();
    // The cast gives null when the current router is of another type, so callers test the result.
    return router ? engine::Ref<GuiManager>(dynamic_cast<GuiManager*>(router.Get())) : nullptr;
}

void GuiManager::OnAssetsLoadComplete() {
    // Assets can finish loading more than once; the game starts up only while there are no
    // Settings.
    if (!Settings::instance()) StartUp();
    if (m_currentScreenName == GUI_LOADER_PRELOAD) {
        // Only the preload screen moves the loader manager on to the common bundle.
        SApplication::loaderManager()->SetSourceBundle(std::string(Bundles::AB_COMMON_ASSETS));
    }
    // Only a developer's scene makes the application a sandbox; the panel then stays across scenes.
    const auto application = SApplication::instance();
    // The test for an existing manager keeps a second panel from being cloned when this runs
    // again.
    if (application && application->isSandbox && !SandboxManager::instance()) {
        if (const auto panel = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::INIT, "SandboxUI")) {
            engine::Scenes::KeepAcrossLoads(engine::Clone(*panel));
        }
    }
    SScreenManager::OnAssetsLoadComplete();
}

// A malformed racing configuration stops the game: nothing can be raced without it.
void GuiManager::StartUp() {
    try {
        // The order matters: the save is built from the configuration and the profile's save id,
        // and the pending highscores are handled once the save exists.
        Settings& settings = Settings::Create();
        m_saveMan = engine::MakeOwned<SaveManager>(Settings::data(), settings.profile.GetSaveId());
        settings.ProcessPendingHighscores();
        SApplication::Warn("Asset Version: " + engine::Strings::Excerpt(Settings::data().version));
        m_versionMan = engine::MakeOwned<VersionManager>(kLaunchVariant, Settings::data());
        UseDisplayFont(m_debugCanvas, "txtFps");
    } catch (const std::exception& error) {
        SApplication::Error(std::string("The kart racer cannot start: ") + error.what());
        // Goes to the base directly, because this class's own GotoScreen would report the empty
        // name as an unknown screen.
        SScreenManager::GotoScreen("");
        return;
    }
    if (const auto provider = engine::SceneObject::Find("ABUrlProvider")) provider->SetActive(false);
}

void GuiManager::GotoScreen(const std::string& id) {
    const std::string previous = m_currentScreenName;
    SScreenManager::GotoScreen(id);
    // GotoGame turns the menu camera off for a race, so any change of screen turns it on again
    // first.
    if (m_camera) m_camera->object().SetActive(true);
    if (id == GUI_LOADER_PRELOAD) {
        m_currentScreen = MakeScreen<GuiLoader>("", Groups{"preload", "ui_images", "localized"}, SC_MAIN_MENU);
    } else if (id == SC_MAIN_MENU) {
        // The fake loader goes as soon as the main menu is asked for, even if a real loader still
        // has to run before it.
        if (m_fakeLoader) engine::Destroy(*m_fakeLoader);
        if (GroupLoaded("media_content")) {
            // Must come before the menu is built, which takes its clip from MC_GUI.
            ChooseMainMenuClip();
            m_currentScreen = MakeScreen<GuiMainMenu>(MC_GUI);
        } else {
            m_currentScreen = GroupLoader(id, "media_content");
        }
    } else if (id == SC_SEL_MODE) {
        const auto sandbox = SandboxManager::instance();
        // StartTutorial calls GotoScreen itself, so the screen is built and attached by the time
        // it returns. The return keeps the rest from running a second time on it.
        if (!(sandbox && sandbox->SkipTutorials()) && !m_saveMan->TutorialSeen()) return StartTutorial();
        m_currentScreen = MakeScreen<GuiSelectMode>();
    } else if (id == SC_SEL_CHAR) {
        // Both the scene and the group are needed. The loader is given only what is missing, so
        // with the group loaded it gets just the bundles.
        if (SceneLoaded(kCharSelectScene) && GroupLoaded("media_elements")) {
            m_currentScreen = MakeScreen<GuiCharSelect>();
        } else {
            const Groups groups = GroupLoaded("media_elements") ? Groups{} : Groups{"media_elements"};
            m_currentScreen = MakeScreen<GuiABLoader>(id, groups, CharSelectLoadItems());
        }
    } else if (id == SC_UPGRADES) {
        const std::string kart = AssetManager::GetCurrentVehicleBundle(Zipwick::BundleKinds::UI_KART);
        if (SceneLoaded(kUpgradesScene) && AssetBundleManager::IsBundleLoaded(kart)) {
            m_currentScreen = MakeScreen<GuiUpgrades>();
        } else {
            std::vector<ABLoadItem> items;
            // Either the scene or the kart may be there already. Only the missing one is listed,
            // and at least one is missing in this branch.
            if (!SceneLoaded(kUpgradesScene)) {
                items.push_back(
                    {.assetBundle = "zpw_gui_upgrades_scene", .sceneName = kUpgradesScene, .isMainScene = true});
            }
            if (!AssetBundleManager::IsBundleLoaded(kart)) items.push_back({.assetBundle = kart});
            m_currentScreen = MakeScreen<GuiABLoader>(id, Groups{}, items);
        }
    } else if (id == SC_TROPHIES) {
        m_currentScreen = GroupLoaded("media_elements") ? MakeScreen<GuiTrophies>() : GroupLoader(id, "media_elements");
    } else if (id == SC_LEADERBOARD) {
        m_currentScreen =
            GroupLoaded("media_elements") ? MakeScreen<GuiLeaderboard>() : GroupLoader(id, "media_elements");
    } else if (id == SC_HELP) {
        m_currentScreen =
            GroupLoaded("media_elements") ? MakeScreen<GuiPopupHelp>() : GroupLoader(id, "media_elements");
    } else if (id == SC_TIME_TRIAL) {
        m_currentScreen =
            GroupLoaded("media_elements") ? MakeScreen<GuiTimeTrial>() : GroupLoader(id, "media_elements");
    } else if (id == SC_SEL_CUP) {
        m_currentScreen =
            GroupLoaded("media_elements") ? MakeScreen<GuiCupSelect>() : GroupLoader(id, "media_elements");
    } else if (id == SC_SEL_TRACK) {
        m_currentScreen =
            GroupLoaded("media_elements") ? MakeScreen<GuiTrackSelect>() : GroupLoader(id, "media_elements");
    } else if (id == SC_GAME) {
        GotoGame();
    } else {
        SApplication::Error("GuiManager::GotoScreen() - Screen not found: '" + engine::Strings::Excerpt(id) + "'.");
    }
    // Reached by every branch but the tutorial's; a loader is attached in the same way as a
    // screen.
    if (m_currentScreen) m_currentScreen->SetParent(container());
}

// The character select's scene, and the menu bundles of the racer that it opens on and of a racer still to unlock
// there. The first time in a launch it opens on the last configured racer, or else the last unlocked one; later on
// the child's own choice, which would otherwise be lost each time, since the screen lets go of its scene.
std::vector<ABLoadItem> GuiManager::CharSelectLoadItems() {
    // Comes back empty when the scene is loaded, in which case only the content group was missing.
    std::vector<ABLoadItem> items;
    if (!SceneLoaded(kCharSelectScene)) {
        items.push_back(
            {.assetBundle = "zpw_gui_character_select_scene", .sceneName = kCharSelectScene, .isMainScene = true});
        const std::vector<DataVehicle>& vehicles = Settings::data().GetAllVehicles();
        // exchange marks the preselection as done in the same step that tests it. An empty
        // configuration is tested first and does not use it up.
        if (!vehicles.empty() && !std::exchange(racerPreselected, true)) {
            using State = DataVehicle::State;
            // The search runs from the end. With A and B unlocked and C locked last, C is passed
            // over and B is chosen; with no racer unlocked, the first one is taken.
            const auto unlocked =
                std::ranges::find(vehicles.rbegin(), vehicles.rend(), State::Unlocked, &DataVehicle::state);
            const DataVehicle& chosen = vehicles.back().state != State::Locked ? vehicles.back()
                                        : unlocked != vehicles.rend()          ? *unlocked
                                                                               : vehicles.front();
            // This replaces the saved choice, so the bundle looked up below is that of the
            // preselected racer.
            m_saveMan->SetRacerId(chosen.vehicleId);
        }
        // The upgrades keep the chosen racer's bundle: another load would hold it twice.
        const std::string kart = AssetManager::GetVehicleBundle(Zipwick::BundleKinds::UI_KART, m_saveMan->RacerId());
        if (!AssetBundleManager::IsBundleLoaded(kart)) items.push_back({.assetBundle = kart});
        for (const DataVehicle& racer : vehicles) {
            const RacerState* state = m_saveMan->GetRacerState(racer.vehicleId);
            // Locked now and unlocked next means just earned. The loop stops at the first such
            // racer, whether or not its bundle still has to be fetched.
            if (state && state->currState == DataVehicle::State::Locked &&
                state->nextState == DataVehicle::State::Unlocked) {
                const std::string earned =
                    AssetManager::GetVehicleBundles(Zipwick::BundleKinds::UI_KART, {racer.vehicleId}).at(0);
                if (!AssetBundleManager::IsBundleLoaded(earned)) items.push_back({.assetBundle = earned});
                break;
            }
        }
    }
    return items;
}

// A child who has not seen the tutorial races it before the mode select opens.
void GuiManager::StartTutorial() {
    // GotoGame reads the mode and the track, so both are set before the screen is asked for.
    auto& race = Global::Race();
    race.gameMode = RaceMode::Tutorial;
    race.track = Settings::data().GetTrackIds().at(0);
    GotoScreen(SC_GAME);
}

void GuiManager::ChooseMainMenuClip() {
    const ConfigZazuvIvadad& config = Settings::data();
    const auto today = engine::Time::Date();
    for (const DataSplashScreen& splash : config.GetSplashScreens(DataSplashScreen::TrackState::Available)) {
        // There is no break, so of several splash screens that are due the last in the list wins.
        // The comparison is strict: one dated today waits until tomorrow. If none is due, MC_GUI
        // keeps its value.
        if (splash.newDate < today) MC_GUI = splash.strNameInKinetra;
    }
    SApplication::Info("Set SplashScreen: " + MC_GUI);
}

// Usually runs twice for a race. The first pass finds no scene, settles difficulty and racers, and
// starts a loader; the loader then asks for this screen again, and the second pass finds the scene
// and opens the race with the choices already made.
void GuiManager::GotoGame() {
    auto& race = Global::Race();
    const std::string scene = "Track" + race.track;
    // The scene keeps the track's spelling while the bundle name is in lower case: a track "Abc"
    // gives the scene "TrackAbc" and the bundle "zpw_gameplay_track_abc_scene".
    const std::string trackBundle = "zpw_gameplay_track_" + engine::Strings::Lower(race.track) + "_scene";
    if (SceneLoaded(scene)) {
        // The menu camera is switched off for the race; GotoScreen switches it on again at the
        // next change.
        if (m_camera) m_camera->object().SetActive(false);
        m_currentScreen = MakeScreen<GuiGame>();
        return;
    }
    if (const auto sandbox = SandboxManager::instance()) race.difficulty = sandbox->Difficulty();
    // Comes after the sandbox's choice and overrides it: the tutorial runs at difficulty 0.
    if (race.gameMode == RaceMode::Tutorial) race.difficulty = 0;

    Groups groups{"media_gameplay"};
    for (const char* group : {"media_content", "media_elements"}) {
        if (!GroupLoaded(group)) groups.emplace_back(group);
    }
    const ConfigZazuvIvadad& config = Settings::data();
    std::string playerId =
        race.gameMode == RaceMode::Cup && race.cupMan ? race.cupMan->PlayerId() : m_saveMan->RacerId();
    // The tutorial is driven with the first configured racer, whatever the save or a cup says. The
    // id must be final before ChooseRacers, which leaves that racer out of the opponents.
    if (race.gameMode == RaceMode::Tutorial) playerId = config.GetAllVehicles().at(0).vehicleId;
    // A cup keeps its own opponents from race to race, while other modes choose them anew here.
    race.racers = race.gameMode == RaceMode::Cup && race.cupMan ? race.cupMan->OpponentIds() : ChooseRacers(playerId);

    std::vector<ABLoadItem> items{{.assetBundle = trackBundle, .sceneName = scene, .isMainScene = true}};
    const std::string playerKart = AssetManager::GetVehicleBundles(Zipwick::BundleKinds::GAME_KART, {playerId}).at(0);
    items.push_back({.assetBundle = playerKart});
    // The record's ghost drives the kart of the racer who set it, who may be another than the child's.
    if (race.gameMode == RaceMode::Time && race.ttMode == TimeTrialMode::Ghost) {
        if (const GhostData* record = m_saveMan->GetGhostData(race.track); record && !record->racerId.empty()) {
            const std::string ghostKart =
                AssetManager::GetVehicleBundle(Zipwick::BundleKinds::GAME_KART, record->racerId);
            // The same racer means the same bundle, which is already listed for the player.
            if (ghostKart != playerKart) items.push_back({.assetBundle = ghostKart});
        }
    }
    for (const std::string& bundle : AssetManager::GetVehicleBundles(Zipwick::BundleKinds::GAME_KART, race.racers)) {
        items.push_back({.assetBundle = bundle});
    }
    // media_gameplay is listed without a test, so the list may hold only loaded groups. In that
    // case the loader gets none.
    if (GroupsLoaded(groups)) groups.clear();
    // The base has stored the name of the screen being opened, so the loader comes back to this
    // method.
    m_currentScreen = MakeScreen<GuiABLoader>(m_currentScreenName, groups, items);
}

std::vector<std::string> GuiManager::ChooseRacers(const std::string& playerId) const {
    const auto mode = Global::Race().gameMode;
    // Time trials and the tutorial have no opponents, and so add no further karts to the load.
    if (mode == RaceMode::Time || mode == RaceMode::Tutorial) return {};
    std::vector<std::string> candidates;
    for (const std::string& id : Settings::data().GetRacerIds()) {
        const RacerState* state = m_saveMan->GetRacerState(id);
        // A racer that the child has not unlocked can still be an opponent; only those coming soon
        // or unavailable are left out. One without an entry in the save takes part.
        const bool races = !state || (state->currState != DataVehicle::State::ComingSoon &&
                                      state->currState != DataVehicle::State::Unavailable);
        if (races && id != playerId) candidates.push_back(id);
    }
    std::vector<std::string> chosen;
    const auto sandbox = SandboxManager::instance();
    const int wanted = sandbox ? sandbox->NumOpponents() : Settings::data().VehicleCommon().numberOfOpponents;
    // Draws at random and removes each pick, so nobody appears twice. The loop also ends when the
    // candidates run out: 7 wanted from 5 gives 5.
    while (static_cast<int>(chosen.size()) < wanted && !candidates.empty()) {
        const int index = Pavo::Common::GetRandomArrayIndex(static_cast<int>(candidates.size()), -1);
        chosen.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return chosen;
}

// Whoever opens a screen that has a way back must set prevState before; it is not cleared here.
void GuiManager::GoToPrevScreen() { GotoScreen(prevState.screenName); }

void GuiManager::ShowDefaultBg(bool show) {
    if (m_loaderBg) m_loaderBg->SetActive(show);
}

void GuiManager::SetDebugText(const std::string& text) {
    ::Common::SetText(LabelAt(m_debugCanvas, "txtDebug"), text);
    ::Common::SetText(LabelAt(m_debugCanvas, "txtDebugS"), text);
}

void GuiManager::AddDebugText(const std::string& text) {
    const auto label = LabelAt(m_debugCanvas, "txtDebug");
    if (!label) return;
    // The whole text is built before either label is written, and both get the same string, so the
    // two stay equal.
    const std::string all = label->text + text;
    ::Common::SetText(label, all);
    ::Common::SetText(LabelAt(m_debugCanvas, "txtDebugS"), all);
}

void GuiManager::UpdateFps(int fps) { ::Common::SetText(LabelAt(m_debugCanvas, "txtFps"), fmt::format("FPS {}", fps)); }

void GuiManager::Update(float dt) {
    // Tweens advance before the screens, which then work with this frame's values.
    Tween::TickTweens(dt);
    // The counters exist only in debug mode, where the constructor made them.
    if (Global::data()) DataManager::Update(dt);
    SScreenManager::Update(dt);
}

void GuiManager::Free() {
    // The base goes first, while the save and the settings still exist for a screen that is being
    // closed.
    SScreenManager::Free();
    Global::Race().cupMan = nullptr;
    // The save was built on the configuration, so it is freed before Settings.
    if (m_saveMan) m_saveMan->Free();
    m_saveMan = nullptr;
    if (const auto settings = Settings::instance()) settings->Free();
    if (m_versionMan) m_versionMan->Free();
    m_versionMan = nullptr;
    engine::Input::SetTouchAsMouse(touchAsMouse);
    engine::Input::SetMultiTouch(multiTouch);
}

}  // namespace Zipwick
