/*
 * Hosts a race for as long as its screen is open: OnCreate builds it, Update steps it and Free
 * takes it down along with the content loaded for it. A race that cannot be built is only noted in
 * m_noRace, and the next Update routes to the main menu. While the race lasts, the interface
 * canvas draws with a camera from the race, and Free hands it back to the router's camera.
 */
#include "games/kart/screens/GuiGame.h"

#include <utility>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/screens/GuiManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr int kMusicChannel = 1;

// Does nothing if the router, its canvas or the camera is absent, so the canvas then keeps the
// camera it had.
void DrawInterfaceWith(const engine::Ref<engine::Camera>& camera) {
    const auto router = GuiManager::instance();
    const auto holder = router ? router->canvasObject() : nullptr;
    const auto canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
    if (canvas && camera) canvas->SetWorldCamera(*camera);
}

}  // namespace

void GuiGame::OnCreate() {
    ScreenGame::OnCreate();
    engine::Input::SetMultiTouch(true);
    // Registered before the race is made, so that code run while RailsGame is being built can
    // already find this screen.
    BecomeInstance();
    m_noRace = !CreateGame();
    SApplication::StopSound(Global::MUS_MAIN_MENU);
    // Kept as a copy because Free builds the scene and bundle names from it, and Global::Race()
    // may name another track by then.
    trackId = Global::Race().track;
    if (Global::Race().gameMode == RaceMode::Tutorial) return;
    if (const DataTrack* track = Settings::data().GetTrack(trackId)) {
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_TRACK, track->analyticsId);
    }
}

// Only absent objects and malformed data count as a race that cannot start; other exceptions pass
// through to the caller.
bool GuiGame::CreateGame() {
    engine::Owned<RailsGame> race;
    try {
        race = engine::MakeOwned<RailsGame>(canvasGame(), canvasHud(), Global::Race().gameMode);
    } catch (const engine::AbsentObject& missing) {
        SApplication::Error(std::string("The race cannot start: ") + missing.what());
        return false;
    } catch (const engine::FormatError& broken) {
        SApplication::Error(std::string("The race cannot start: ") + broken.what());
        return false;
    }
    // Taken before the move, which leaves the local owner empty. m_game owns the race from then
    // on, and m_race gives access to it as a RailsGame.
    m_race = race.ref();
    m_game = std::move(race);
    if (const engine::Ref<GameCamera> camera = m_race->Camera(); camera && camera->transform().ChildCount() > 0) {
        DrawInterfaceWith(camera->transform().Child(0).object().GetComponent<engine::Camera>());
    }
    // The track's own sounds, a stream or a crowd, start with the race.
    SApplication::soundManager()->InitMultiAudioSources();
    return true;
}

void GuiGame::Update(float dt) {
    SScreen::Update(dt);
    // Reading the flag also clears it, so the route to the main menu is requested once.
    if (std::exchange(m_noRace, false)) {
        if (const auto router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_MAIN_MENU);
        return;
    }
    if (m_race) m_race->Update(dt);
}

void GuiGame::ShowMessage(const std::string& clipName) { AddPopup(MakeScreen<SScreen>(clipName)); }

void GuiGame::DeleteGame(bool /*won*/) {
    // Also covers a race that was never made, which lets Free call this in every case.
    if (!m_game) return;
    m_game->Free();
    m_game.Reset();
}

void GuiGame::Free() {
    // The race ends first, while the scene and bundles it uses are still loaded.
    DeleteGame(false);
    if (const auto router = GuiManager::instance()) {
        router->SetDebugText("");
        DrawInterfaceWith(router->Camera());
    }
    SApplication::StopSoundsBgs();
    // When the whole application is shutting down, the unloading is skipped.
    if (!SApplication::IsBeingDestroyed()) {
        if (const auto scene = engine::Scenes::Find("Track" + trackId)) engine::Scenes::UnloadAsync(scene);
        for (const std::string& bundle : AssetManager::GetAllVehicleBundles(Zipwick::BundleKinds::GAME_KART, false)) {
            AssetBundleManager::UnloadAssetBundle(bundle, false);
        }
        // The scene name keeps the track id's case, but the bundle name needs it in lower case:
        // "Ab1" gives "TrackAb1" and "zpw_gameplay_track_ab1_scene".
        AssetBundleManager::UnloadAssetBundle("zpw_gameplay_track_" + engine::Strings::Lower(trackId) + "_scene",
                                              false);
        SApplication::loaderManager()->Unload({"media_gameplay"});
        // The music channel outlives the race, so a pitch changed during it would carry over to
        // the next screen.
        if (const auto music = SApplication::soundManager()->GetMusicChannel(kMusicChannel)) music->pitch = 1;
    }
    ScreenGame::Free();
    // Comes last so that instance() still finds this screen during the teardown above.
    ClearInstance();
}

}  // namespace Zipwick
