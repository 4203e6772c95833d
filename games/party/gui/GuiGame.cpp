/*
 * Hosts the running board or minigame: it makes the canvases, looks up the game and its music by
 * id, starts both and passes updates on to the game. A static registry ties each minigame id to a
 * factory and a music handle, while the board is handled apart from it. Creation runs canvases,
 * music id, game, intro, and Free undoes it in reverse. The screen publishes itself through a
 * per-launch instance so that other code can reach the running game.
 */
#include "games/party/gui/GuiGame.h"

#include <array>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/minigames/bakery/BakeryDashMinigame.h"
#include "games/party/minigames/balloon/BalloonExplosionMinigame.h"
#include "games/party/minigames/bumpercups/BumperCupsMinigame.h"
#include "games/party/minigames/countreact/CountReact2Minigame.h"
#include "games/party/minigames/dive/DiveMinigame.h"
#include "games/party/minigames/fishing/FishingMinigame.h"
#include "games/party/minigames/gates/CloseGatesMinigame.h"
#include "games/party/minigames/gemroulette/GemRouletteMinigame.h"
#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"
#include "games/party/minigames/kayak/KayakRaceMinigame.h"
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/pizza/PizzaMinigame.h"
#include "games/party/minigames/rollingballs/RollingBallsMinigame.h"
#include "games/party/minigames/shell/ShellMinigame.h"
#include "games/party/minigames/timejump/TimeJumpMinigame.h"
#include "games/party/minigames/zpw/ZPWMinigame.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using Canvas = engine::Ref<Pavo::DisplayObject>;
using Factory = engine::Owned<BaseMinigame> (*)(Canvas, Canvas, int);

// Each instantiation has the same signature whatever the game's constructor looks like from
// outside, so its address fits in a Factory and games of different types can share one table.
template <class Game>
engine::Owned<BaseMinigame> Make(Canvas canvas, Canvas hud, int humans) {
    return engine::MakeOwned<Game>(canvas, hud, humans);
}

// One minigame as the registry knows it: the id it is found by, the function that makes it and the
// music handle played with it.
struct RegistryRow {
    int id;
    Factory create;
    int music;
};

// A new minigame needs a row here and a matching array size. A size larger than the number of rows
// would still compile and leave a zeroed row at the end, whose id is 0 and whose create is null.
const std::array<RegistryRow, 17> kRegistry{{
    {Global::MINIGAME_TIME_JUMP, Make<TimeJump::TimeJumpMinigame>, SoundDemo::HANDLE_MUS_GAME_TIME},
    {Global::MINIGAME_GEMROULETTE, Make<GemRoulette::GemRouletteMinigame>, SoundDemo::HANDLE_MUS_GAME_GEM},
    {Global::MINIGAME_CLOSEGAP, Make<Gates::CloseGatesMinigame>, SoundDemo::HANDLE_MUS_GAME_CLOSE},
    {Global::MINIGAME_FISHING, Make<Fishing::FishingMinigame>, SoundDemo::HANDLE_MUS_GAME_FISHING},
    {Global::MINIGAME_ZPW, Make<ZPW::ZPWMinigame>, SoundDemo::HANDLE_MUS_GAME_ZPW},
    {Global::MINIGAME_DIVE, Make<Dive::DiveMinigame>, SoundDemo::HANDLE_MUS_GAME_DIVE},
    {Global::MINIGAME_PIZZA, Make<Pizza::PizzaMinigame>, SoundDemo::HANDLE_MUS_GAME_PIZZA},
    {Global::MINIGAME_KAYAKRACE, Make<Kayak::KayakRaceMinigame>, SoundDemo::HANDLE_MUS_GAME_KAYAK},
    {Global::MINIGAME_COUNTREACT, Make<CountReact::CountReact2Minigame>, SoundDemo::HANDLE_MUS_GAME_COUNT},
    {Global::MINIGAME_BALLOONEXPLOSION, Make<Balloon::BalloonExplosionMinigame>, SoundDemo::HANDLE_MUS_GAME_BALLOON},
    {Global::MINIGAME_SHELL, Make<Shell::ShellMinigame>, SoundDemo::HANDLE_MUS_GAME_SHELL},
    {Global::MINIGAME_OBSTACLECOURSE, Make<ObstacleCourse::ObstacleCourseMinigame>,
     SoundDemo::HANDLE_MUS_GAME_OBSTACLE},
    {Global::MINIGAME_BUMPERCUPS, Make<BumperCups::BumperCupsMinigame>, SoundDemo::HANDLE_MUS_GAME_BUMPERCUPS},
    {Global::MINIGAME_BAKERYDASH, Make<Bakery::BakeryDashMinigame>, SoundDemo::HANDLE_MUS_GAME_BAKERYDASH},
    {Global::MINIGAME_LIGHTINGGEMSHOP, Make<GemsHop::LightingGemsHopMinigame>,
     SoundDemo::HANDLE_MUS_GAME_LIGHTINGGEMSHOP},
    {Global::MINIGAME_MOONSTRUCK, Make<Moonstruck::MoonstruckMinigame>, SoundDemo::HANDLE_MUS_GAME_MOONSTRUCK},
    {Global::MINIGAME_ROLLINGBALLS, Make<RollingBalls::RollingBallsMinigame>, SoundDemo::HANDLE_MUS_GAME_ROLLINGBALLS},
}};

// Searches from the front and returns the first match, or null for an unknown id. The pointer goes
// into the constant table, so it stays valid and nobody owns it.
const RegistryRow* RowOf(int id) {
    for (const RegistryRow& row : kRegistry) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Points at the screen without owning it. OnCreate sets it and Free clears it.
engine::PerLaunch<engine::Ref<GuiGame>> s_instance;

}  // namespace

GuiGame::GuiGame(int minigameId) : SScreen(""), m_minigameId(minigameId) {}

engine::Ref<GuiGame> GuiGame::instance() { return s_instance.Exists() ? *s_instance : nullptr; }

int GuiGame::MusicOf(int id) {
    // The board has no row in the registry, so it is answered first; its music depends on the
    // board selected in Global, not on the id alone.
    if (id == PARTY_BOARD_GAME) {
        return SoundDemo::BoardMusic(Global::Shared().boardSelected);
    }
    const RegistryRow* row = RowOf(id);
    // An id without a row gives -1, which CreateGame takes as no music to play.
    return row ? row->music : -1;
}

engine::Owned<BaseMinigame> GuiGame::CreateMinigame(int id, Canvas canvas, Canvas canvasHud, int humans) {
    // The board's id, 100, is caught before the lookup, because the registry would not find it.
    if (id == PARTY_BOARD_GAME) return engine::MakeOwned<PartyBoard::PartyBoardGame>(canvas, canvasHud, humans);
    const RegistryRow* row = RowOf(id);
    if (row) return row->create(canvas, canvasHud, humans);
    // An id without a row runs as the base's empty game.
    return engine::MakeOwned<BaseMinigame>(canvas, canvasHud, humans);
}

void GuiGame::OnCreate() {
    SScreen::OnCreate();
    *s_instance = *this;
    // This comes after the instance is set, so that a game being made or initialised here can
    // already find its screen through instance().
    CreateGame();
}

void GuiGame::CreateGame() {
    m_canvasHud = engine::MakeOwned<Pavo::DisplayObject>("CanvasHud");
    m_canvas->AddChild(*m_canvasHud);
    // A canvas already in the scene is wrapped, so that the game draws among the scene's own
    // objects.
    if (const engine::Ref<engine::SceneObject> scene = engine::SceneObject::Find("CanvasGame")) {
        m_canvasGame = engine::MakeOwned<Pavo::DisplayObject>(*scene);
    } else {
        // A scene without its own canvas still gets one, so that what the game adds has a place.
        m_canvasGame = engine::MakeOwned<Pavo::DisplayObject>("CanvasGame");
    }
    GlobalState& global = Global::Shared();
    // The music is known before the game is made, so the game may read it as it starts.
    global.idMusicGame = MusicOf(m_minigameId);
    m_game = CreateMinigame(m_minigameId, m_canvasGame.ref(), m_canvasHud.ref(), global.numHumans);
    m_game->Init();
    // The intro takes the game by reference, so it can only be made once the game exists.
    m_intro = std::make_unique<GameIntro>(*m_game);
    // The board's intro begins at once. A minigame's waits until StartIntro is called.
    if (m_minigameId == PARTY_BOARD_GAME) m_intro->Init();
    // The title music is stopped before the game's own starts, so the two do not overlap. It stops
    // even when the game has no music.
    Pavo::SApplication::StopSound(SoundDemo::HANDLE_MUS_TITLECARD);
    if (global.idMusicGame >= 0) Pavo::SApplication::PlaySound(global.idMusicGame);
}

void GuiGame::StartIntro() {
    if (m_intro) m_intro->Init();
}

void GuiGame::SetPausedGame(bool value) {
    if (m_game) m_game->SetPaused(value);
}

// The argument is not used: a win and a loss leave by the same path.
void GuiGame::DeleteGame(bool) {
    // The exchange sets the flag on the first call, so a second call returns before it could free
    // the game or change the screen again.
    if (std::exchange(m_deleteGame, true)) return;
    if (m_game) m_game->Free();
    m_game = nullptr;
    // This has to stay last. GotoScreen frees the manager's current screen, which is normally this
    // one, so no member should be touched afterwards.
    Pavo::SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
}

void GuiGame::Update(float dt) {
    SScreen::Update(dt);
    // The game is null after DeleteGame or Free, so the check lets a late update pass without
    // effect.
    if (m_game) m_game->Update(dt);
}

void GuiGame::Free() {
    // Frees in the reverse order of creation: the intro, the game that it was built on, then the
    // canvases on which the game draws, and the base at the end. Each pointer is cleared, so a
    // second call finds nothing left to free.
    if (m_intro) m_intro->Free();
    m_intro = nullptr;
    if (m_game) m_game->Free();
    m_game = nullptr;
    if (m_canvasGame) m_canvasGame->Free();
    m_canvasGame = nullptr;
    if (m_canvasHud) m_canvasHud->Free();
    m_canvasHud = nullptr;
    SScreen::Free();
    // Cleared only while it still names this screen, so that freeing an old screen cannot wipe out
    // the entry of a newer one.
    if (s_instance.Exists() && s_instance->Get() == this) *s_instance = {};
}

}  // namespace QEL::Gui
