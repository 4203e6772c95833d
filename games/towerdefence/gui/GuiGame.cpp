/*
 * Sets up a level's screen, steps it and takes it down. Creation registers the screen as the
 * running one, moves the game and HUD layers onto the level's canvas, and only then builds the
 * popup manager and the level on them. Each update steps the popup manager, then either a popup or
 * the level. DeleteGame frees the level, registers a win and asks the router for the end screen;
 * Free does the final clean-up, with or without a DeleteGame before it.
 */
#include "games/towerdefence/gui/GuiGame.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiEndLevel.h"
#include "games/towerdefence/gui/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasScaler.h"

namespace Kz9Tower {
namespace {
engine::PerLaunch<engine::Ref<GuiGame>> running;
}

GuiGame::GuiGame() : ScreenGame(""), levelId(Global::Current().level) {}

GuiGame::~GuiGame() = default;

engine::Ref<GuiGame> GuiGame::instance() { return running.Exists() ? *running : nullptr; }

engine::Ref<GameKZ9> GuiGame::game() const { return m_game.ref().As<GameKZ9>(); }

void GuiGame::OnCreate() {
    ScreenGame::OnCreate();
    *running = *this;
    // The level scene's own 2D canvas grows to show the whole reference area, whatever the screen's shape.
    if (const engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Find("GameCanvas")) {
        if (const auto scaler = canvas->GetComponent<engine::CanvasScaler>())
            scaler->SetScreenMatch(engine::ScreenMatch::Expand);
    }
    if (const engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Find("HudCanvas")) {
        HangLayersOn(*canvas);
    } else {
        Pavo::SApplication::Warn("GuiGame: the level has no \"HudCanvas\"; its HUD stands on the screen's canvas");
    }
    m_popupManager = std::make_unique<PopupManager>(*this);
    m_game = engine::MakeOwned<GameKZ9>(levelId, m_canvasGame.ref(), m_canvasHud.ref());
}

// The HUD's layer takes the rectangle of the level's canvas, whose origin is its lower left corner. The game's layer
// keeps its place from the middle of the reference area, which is now the middle of that rectangle.
void GuiGame::HangLayersOn(engine::SceneObject& canvas) {
    m_mainCanvas = canvas;
    // The pivot is set before the copy below, so the HUD layer takes over {0, 0} as well.
    canvas.rect().SetPivot({0, 0});
    engine::SceneObject& hud = *m_canvasHud->gameObject();
    CopyRectTransform(hud, canvas.rect());
    hud.transform().SetParent(canvas.transform(), engine::Keep::Local);
    engine::SceneObject& game = *m_canvasGame->gameObject();
    // The place is read before the layer gets its rectangle and new parent, then restored relative
    // to the canvas's middle. On a canvas of 2000 by 1000 the middle is (1000, 500), so a place of
    // (10, 20) ends up at (1010, 520).
    const engine::Vec3 place = game.transform().localPosition();
    game.rect();
    game.transform().SetParent(canvas.transform(), engine::Keep::Local);
    game.transform().SetLocalPosition(LayoutOriginIn(canvas) + place);
}

engine::Vec3 GuiGame::LayoutOriginIn(const engine::SceneObject& layer) {
    const engine::Ref<engine::RectTransform> rect = layer.GetComponent<engine::RectTransform>();
    return rect ? rect->rect().center().WithZ() : engine::Vec3{};
}

void GuiGame::HangScreen(Pavo::SScreen& screen, engine::SceneObject& layer) {
    // The parent comes first, because the local position set next is measured from it.
    screen.SetParent(layer);
    if (const engine::Ref<engine::SceneObject> root = screen.gameObject())
        root->transform().SetLocalPosition(LayoutOriginIn(layer));
}

void GuiGame::CopyRectTransform(engine::SceneObject& obj, const engine::RectTransform& transform) {
    engine::RectTransform& rect = obj.rect();
    rect.SetAnchorMin(transform.anchorMin());
    rect.SetAnchorMax(transform.anchorMax());
    rect.SetAnchoredPosition(transform.anchoredPosition());
    rect.SetSizeDelta(transform.sizeDelta());
    rect.SetPivot(transform.pivot());
}

void GuiGame::ShowTrophyPopup(int trophyId) {
    if (m_popupManager) m_popupManager->ShowTrophyPopup(trophyId);
}

void GuiGame::Update(float dt) {
    SScreen::Update(dt);
    if (m_popupManager) m_popupManager->Update(dt);
    if (m_popup) {
        const engine::Ref<GameKZ9> level = game();
        // A paused level steps by 0: its popups and banners run on real time instead.
        if (level && level->Paused()) {
            // Update counts in milliseconds, so 0.016 s becomes 16. The popup manager already had
            // its step above, but with a paused level that step was 0, so no time is counted
            // twice.
            const float unscaled = engine::Time::UnscaledDelta() * 1000;
            m_popup->Update(unscaled);
            if (m_popupManager) m_popupManager->Update(unscaled);
        }
        // While a popup shows, the level gets no step, whether it is paused or not.
        return;
    }
    if (m_game) m_game->Update(dt);
}

void GuiGame::OnChangeResolution(int width, int height) {
    SScreen::OnChangeResolution(width, height);
    if (const engine::Ref<GameKZ9> level = game()) level->OnResolutionChanged(width, height);
}

void GuiGame::DeleteGame(bool won) {
    // Only the first call counts: a loss reported after a win, or the reverse, changes nothing.
    if (std::exchange(m_deleteGame, true)) return;
    if (m_game) m_game->Free();
    m_game = nullptr;
    if (won)
        if (const engine::Ref<SaveManager> save = SaveManager::instance()) {
            // The result is read from Global and not from the level, which is already freed here.
            // A loss registers nothing.
            const Global::Values& global = Global::Current();
            // Challenges count from 1 here, with 0 for a normal level, but from 0 in the save:
            // challenge 3 is registered as 2. A challenge win passes on no stars.
            if (global.challenge != 0)
                save->RegisterChallengeClear(levelId, global.challenge - 1);
            else
                save->RegisterLevelClear(levelId, global.stars);
        }
    // The router is called last, so the end screen can already find the clear in the save.
    if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen(won ? "GuiEndLevel" : "GuiTryAgain");
}

void GuiGame::Free() {
    // Each step may fail on a level that is half gone; what remains is skipped, and the screen still lets go.
    try {
        // After DeleteGame the level is already gone; this frees it when the screen is left in
        // mid-level.
        if (m_game) m_game->Free();
        m_game = nullptr;
        GuiEndLevel::ClearInstances();
        m_popupManager = nullptr;
        if (const engine::Ref<SaveManager> save = SaveManager::instance()) save->Save();
        // When the application itself is shutting down, scenes, bundles and music are left alone.
        if (!Pavo::SApplication::IsBeingDestroyed()) {
            // For level 4 this looks up "Level4" and "GorvikAttack"; a scene that is not found is
            // skipped. The scenes are told to unload before the bundles below are.
            for (const std::string& name : {"Level" + std::to_string(levelId), std::string("GorvikAttack")})
                if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(name))
                    engine::Scenes::UnloadAsync(scene);
            if (const auto all = engine::Scenes::All(); !all.empty() && all.front())
                engine::Scenes::SetActive(*all.front());
            Pavo::AssetBundleManager::UnloadAssetBundle(Constants::AB_GAME_COMMON_SCENE, true);
            Pavo::AssetBundleManager::UnloadAssetBundle(Constants::AB_GAME_AREA_SCENE + std::to_string(levelId), true);
            Pavo::SApplication::StopSoundsBgs();
            Pavo::SApplication::PlaySound(Constants::MUS_TITLE, 1);
        }
    } catch (const std::exception& failure) {
        Pavo::SApplication::Error(std::string("GuiGame::Free() - ") + failure.what());
    }
    // This stands outside the try, so it also runs after a failed step. The comparison keeps an
    // older screen from clearing the entry of a newer one that has already registered itself.
    if (running.Exists() && running->Get() == this) *running = nullptr;
    ScreenGame::Free();
}

}  // namespace Kz9Tower
