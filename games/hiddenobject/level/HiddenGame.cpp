/*
 * Builds a country's level, steps it and takes it down again. OnInit makes the parts in a fixed
 * order and ends by starting the intro, and OnGameComplete hands over to the outro. Both scenes
 * share their state with the actors through IsLook. Free releases the parts before the base class
 * and clears each pointer, which is what the null tests in Update rely on.
 */
#include "games/hiddenobject/level/HiddenGame.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/GameTutorial.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"

namespace TrvHidden {

HiddenGame::HiddenGame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                       GuiGame& screen)
    : SGame(canvas, canvasHud),
      country(Global::Current().country),
      map("map" + std::to_string(country)),
      guiGame(screen) {
    // Read once: when OnGameComplete raises the saved level, this member keeps the number that is
    // being played.
    level = DataManager::GetLevelCountry(country);
}

void HiddenGame::OnInit() {
    CreateWorld();
    CreateHud();
    m_gameSound = engine::MakeOwned<GameSound>();
    CreateScenes();
    // Comes last because the intro starts at once and may use the world, the HUD and the sound.
    m_gameIntro->Init();
}

void HiddenGame::CreateWorld() { m_world = HiddenWorld::Make(*this, *m_canvas, map); }

void HiddenGame::CreateHud() {
    m_hud = Pavo::MakeScreen<HudGame>("mcGuiHud", *this);
    m_hud->SetParent(m_canvasHud->gameObject());
}

void HiddenGame::CreateScenes() {
    m_gameIntro = engine::MakeOwned<GameIntro>(*this);
    m_gameOutro = engine::MakeOwned<GameOutro>(*this);
    // Left null once the progress no longer asks for the tutorial, so users of tutorials() have to
    // test it.
    if (DataManager::progress().showTutorial) m_tutorials = engine::MakeOwned<GameTutorial>(*this);
}

engine::Ref<GameScene> HiddenGame::intro() const { return m_gameIntro.ref(); }
engine::Ref<GameScene> HiddenGame::outro() const { return m_gameOutro.ref(); }
engine::Ref<GameTutorial> HiddenGame::tutorials() const { return m_tutorials.ref(); }
engine::Ref<GameSound> HiddenGame::sound() const { return m_gameSound.ref(); }
engine::Ref<HudGame> HiddenGame::hudGame() const { return hud().As<HudGame>(); }

bool HiddenGame::IsLook() const {
    return (m_gameIntro && m_gameIntro->state != GameScene::ST_NONE) ||
           (m_gameOutro && m_gameOutro->state != GameScene::ST_NONE);
}

void HiddenGame::OnGameComplete() {
    DataManager::NextLevelCountry(country);
    m_gameOutro->Init();
}

void HiddenGame::Update(float dt) {
    SGame::Update(dt);
    if (m_gameSound) m_gameSound->Update(dt);
    if (m_gameIntro) m_gameIntro->Update(dt);
    if (m_tutorials) m_tutorials->Update(dt);
    if (m_gameOutro) m_gameOutro->Update(dt);
    if (m_world) m_world->Update(dt);
}

void HiddenGame::Free() {
    // The scenes go first, while the world, HUD and sound they were built on still exist.
    for (engine::Owned<GameScene>* scene : {&m_gameIntro, &m_gameOutro}) {
        if (*scene) (*scene)->Free();
        *scene = nullptr;
    }
    if (m_tutorials) m_tutorials->Free();
    m_tutorials = nullptr;
    if (m_world) m_world->Free();
    m_world = nullptr;
    if (m_gameSound) m_gameSound->Free();
    m_gameSound = nullptr;
    SGame::Free();
}

}  // namespace TrvHidden
