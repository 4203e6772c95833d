/*
 * Runs one level on screen: it turns gestures into moves and zooms of the world, and carries the
 * switch to a mini-game and back. Pans, pinches, inertia and resizes all end in OnScroolMove, the
 * one place that holds the world within m_panLimits. The world and effects canvases share position
 * and scale, so effects stay on the spot where they were made. A mini-game passes through four
 * transition callbacks, and the popup it becomes is what stops gestures, scrolling and the idle
 * voice meanwhile. Update drives everything timed, with dt in milliseconds.
 */
#include "games/hiddenobject/screens/GuiGame.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/components/TrailFX.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Settings.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/level/GameCamera.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/GameTutorial.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/input/Gesture.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

// Inertia ends once the last move is this small on both axes.
constexpr float kInertiaRest = 0.001f;
constexpr float kPanThreshold = 0.05f;
constexpr int kMostTouches = 5;
constexpr float kZoomSpeed = 0.6f;
constexpr float kStartY = 150;
constexpr const char* kSpecialClip = "mcGuiSpecialTransition";

// The open level screen, set in OnCreate and emptied in Free.
engine::PerLaunch<engine::Ref<GuiGame>> running;

constexpr int kTrailAppearMs = 500;
constexpr int kTrailWaitMs = 1000;

engine::Vec3 PivotOfScreen() { return {SApplication::halftWidth(), -SApplication::halfHeight(), 0}; }

}  // namespace

GuiGame::~GuiGame() = default;

engine::Ref<GuiGame> GuiGame::Instance() { return running.Exists() ? *running : nullptr; }

engine::Ref<HiddenGame> GuiGame::game() const { return m_game.ref().As<HiddenGame>(); }

// The order matters: Instance() already answers while the game's OnInit runs, the pan limits are
// read from the world of that game, and the camera is made last, on a world that is already
// placed.
void GuiGame::OnCreate() {
    ScreenGame::OnCreate();
    *running = *this;
    m_game = engine::MakeOwned<HiddenGame>(m_canvasGame.ref(), m_canvasHud.ref(), *this);
    m_game->OnInit();
    m_scale = 1;
    m_pivotScale = PivotOfScreen();
    CreateGestures();
    if (const auto world = game()->world(); world && world->info) m_panLimits = world->info->worldPanLimits;
    const engine::Vec2 screen = engine::Screen::Size();
    // Screen y runs up, so the "min" point is the top left corner and the "max" point the bottom
    // right.
    m_screenMinLimitPoint = {0, screen.y, 0};
    m_screenMaxLimitPoint = {screen.x, 0, 0};
    if (const auto sound = game()->sound()) sound->OnPlayMusicGame();
    // GuiLoader sets this flag after playing the first half of the transition. It is cleared here
    // so that the second half plays once for each such entry.
    if (Global::Current().useTransition) {
        Global::Current().useTransition = false;
        CreateGuiTransition(Global::NORMAL_TRANSITION_OUT, *m_canvasOver, nullptr, "mcGuiNormalTransition");
    }
    ResetPostion();
    m_camera = engine::MakeOwned<GameCamera>(*this, *game());
    counterIdle = 0;
    m_timeIdle = TIME_IDLE_RESET;
}

void GuiGame::CreateGestures() {
    m_tapGesture = engine::MakeOwned<engine::TapGesture>();
    m_panGesture = engine::MakeOwned<engine::PanGesture>();
    m_panGesture->threshold = kPanThreshold;
    m_panGesture->minFingers = 1;
    m_panGesture->maxFingers = kMostTouches;
    m_scaleGesture = engine::MakeOwned<engine::PinchGesture>();
    m_scaleGesture->zoomSpeed = kZoomSpeed;
    m_scaleGesture->threshold = 0;
    m_scaleGesture->maxFingers = kMostTouches;
    // Lets a drag and a pinch run at the same time, so the world can move while it is being
    // zoomed.
    m_panGesture->AllowTogetherWith(*m_scaleGesture);
    m_tapGesture->stateChanged.Add(this, &GuiGame::TapGestureCallback);
    m_panGesture->stateChanged.Add(this, &GuiGame::PanGestureCallback);
    m_scaleGesture->stateChanged.Add(this, &GuiGame::ScaleGestureCallback);
}

// Gives the point in the units of the world canvas, or the screen point unchanged when there is no
// router.
engine::Vec3 GuiGame::ToWorld(engine::Vec2 screen) const {
    const engine::Ref<GuiManager> router = GuiManager::instance();
    return router ? router->ScreenToCanvasPosition({screen.x, screen.y, 0}, *m_canvasGame->gameObject())
                  : engine::Vec3{screen.x, screen.y, 0};
}

void GuiGame::TapGestureCallback(engine::Gesture& gesture) {
    if (IgnoresGestures()) return;
    if (gesture.HasEnded()) {
        if (const auto router = GuiManager::instance())
            router->RegisterTapGesture(gesture.focus().x, gesture.focus().y);
    }
    m_timeIdle = TIME_IDLE_RESET;
}

// Moves the world along with the finger. The last move stays in m_lastDeltaPosition, from which
// UpdateInertia goes on once the pan is over.
void GuiGame::PanGestureCallback(engine::Gesture& gesture) {
    if (IgnoresGestures()) return;
    if (gesture.IsExecuting()) {
        const engine::Vec3 before = ToWorld(gesture.focus() - gesture.delta());
        const engine::Vec3 now = ToWorld(gesture.focus());
        // World units become the parent's units here: a drag over 10 world units at zoom 1.5 and
        // fit 1.2 moves the canvas by 18.
        m_lastDeltaPosition = (now - before) * (m_scale * m_fitScale);
        OnScroolMove(m_lastDeltaPosition.x, m_lastDeltaPosition.y);
    } else if (gesture.HasEnded()) {
        if (const auto tutorial = game()->tutorials()) tutorial->OnEndDragMove();
    }
}

void GuiGame::ScaleGestureCallback(engine::Gesture& gesture) {
    if (IgnoresGestures()) return;
    if (gesture.HasEnded()) {
        if (const auto tutorial = game()->tutorials()) tutorial->OnEndPinchZoom();
        return;
    }
    if (!gesture.IsExecuting()) return;
    const Settings::Values& settings = Settings::values();
    // The multiplier applies to the present zoom: 1.2 pinched by 1.1 asks for 1.32. The inner max
    // keeps the upper bound from falling under the lower one, for which std::clamp is undefined.
    const float scale = m_scale * m_scaleGesture->scaleMultiplier();
    ScaleWorld(std::clamp(scale, settings.gestureMinScaleNoTouching,
                          std::max(settings.gestureMinScaleNoTouching, settings.gestureMaxScaleNoTouching)));
}

// Takes any scale as given; the range is applied by the pinch callback alone. The closing move by
// zero pulls the world back within its limits, since shrinking around the pivot may have bared an
// edge. Under a popup that move does nothing.
void GuiGame::ScaleWorld(float scale) {
    m_scale = scale;
    for (DisplayObject* canvas : {m_canvasGame.Get(), m_canvasEffects.Get()})
        if (canvas) canvas->ScaleAround(m_pivotScale, m_scale * m_fitScale);
    OnScroolMove(0, 0);
}

// Finds the smallest growth, never under 1, at which the limits cover the screen both ways. It
// measures in the parent's units, which the world's own zoom does not change. Without a router, a
// parent or limits of positive size the old fit stays.
void GuiGame::FitToScreen() {
    const engine::Ref<GuiManager> router = GuiManager::instance();
    const engine::Ref<engine::Transform> stage =
        m_canvasGame ? m_canvasGame->gameObject()->transform().parent() : nullptr;
    const float limitsWide = m_panLimits.pxMaxBase - m_panLimits.pxMinBase;
    const float limitsTall = m_panLimits.pyMaxBase - m_panLimits.pyMinBase;
    if (!router || !stage || limitsWide <= 0 || limitsTall <= 0) return;
    // The screen's size in the units that the world canvas moves in, where its scale 1 draws the world at its own.
    const engine::Vec3 topLeft = router->ScreenToCanvasPosition(m_screenMinLimitPoint, stage->object());
    const engine::Vec3 bottomRight = router->ScreenToCanvasPosition(m_screenMaxLimitPoint, stage->object());
    // With limits of 1000 by 800 and a screen of 1200 by 1000, the ratios are 1.2 and 1.25, so the
    // fit is 1.25.
    m_fitScale = std::max(
        {1.f, std::abs(bottomRight.x - topLeft.x) / limitsWide, std::abs(topLeft.y - bottomRight.y) / limitsTall});
}

void GuiGame::OnScroolMove(float dx, float dy) {
    if (m_popup || !m_canvasGame || !m_canvasEffects) return;
    const engine::Vec3 topLeft = ToWorld({m_screenMinLimitPoint.x, m_screenMinLimitPoint.y});
    const engine::Vec3 bottomRight = ToWorld({m_screenMaxLimitPoint.x, m_screenMaxLimitPoint.y});
    const float a = topLeft.x, b = topLeft.y, c = bottomRight.x, d = bottomRight.y;
    const float x = m_canvasGame->x(), y = m_canvasGame->y();
    // The corners are in the world's units, the canvas moves in its parent's: a world unit is `scale` of those.
    const float scale = m_canvasGame->scaleX();
    // Unlike std::clamp, this stays defined when low exceeds high, which happens when the screen
    // shows more than the limits hold.
    const auto clampTo = [](float value, float low, float high) { return value < low ? low : std::min(value, high); };
    // Say x is 0, the scale 2, the screen's left edge at 100 and pxMinBase 80: only 20 world units
    // remain on the left, so a dx of 50 is cut to 40.
    const float newX =
        clampTo(x + dx, x - (m_panLimits.pxMaxBase - c) * scale, x - (m_panLimits.pxMinBase - a) * scale);
    // The canvas and the limits count y downward while ToWorld counts it upward, hence the minus
    // before dy and the sums. With d at -600, pyMaxBase 750 and scale 2, the canvas may still rise
    // by 300.
    const float newY =
        clampTo(y - dy, y - (d + m_panLimits.pyMaxBase) * scale, y - (b + m_panLimits.pyMinBase) * scale);
    m_canvasGame->SetPosition(newX, newY);
    m_canvasEffects->SetPosition(newX, newY);
    // Inertia and ScaleWorld come through here too, so they also put off the idle voice.
    m_timeIdle = TIME_IDLE_RESET;
}

// The corner points must be renewed first, as FitToScreen and OnScroolMove both read them. The
// child's zoom is kept; only the fit changes.
void GuiGame::OnChangeResolution(int width, int height) {
    m_screenMinLimitPoint = {0, static_cast<float>(height), 0};
    m_screenMaxLimitPoint = {static_cast<float>(width), 0, 0};
    FitToScreen();
    ScaleWorld(m_scale);
    ScreenGame::OnChangeResolution(width, height);
}

void GuiGame::SetParent(engine::Ref<engine::SceneObject> parent, bool worldPositionStays) {
    ScreenGame::SetParent(parent, worldPositionStays);
    // How much of the world the screen shows is known once the screen stands on the router's canvas.
    FitToScreen();
    ResetPostion();
}

// Undoes zoom, position and any pivot set through SetPivotScale, but keeps the fit. Both canvases
// must exist.
void GuiGame::ResetPostion() {
    m_pivotScale = PivotOfScreen();
    m_scale = 1;
    for (DisplayObject* canvas : {m_canvasGame.Get(), m_canvasEffects.Get()}) {
        canvas->SetScale(1);
        canvas->SetPosition(0, kStartY);
    }
    // The world opens within its limits, grown to its fit, so no edge of it shows.
    ScaleWorld(m_scale);
}

// Without an actor the tap is a miss, which gets its own effect and sound.
void GuiGame::OnTapEventResolved(HiddenActor* actor, engine::Vec3 point) {
    if (m_popup) return;
    if (actor) return actor->OnProcessPointerClick(point);
    CreateGameEffect("FxTap", point, false);
    SApplication::PlaySound(Sounds::HANDLE_SND_GLOBAL_TAP);
}

engine::Ref<NanoEffect> GuiGame::CreateGameEffect(const std::string& fxName, engine::Vec3 screenPoint, bool isTrail) {
    if (fxName.empty() || !m_canvasEffects) return nullptr;
    const engine::Ref<GuiManager> router = GuiManager::instance();
    const engine::Vec3 at =
        router ? router->ScreenToCanvasPosition(screenPoint, *m_canvasEffects->gameObject()) : screenPoint;
    // Canvas positions count y upward and effects count it downward, so the sign is turned.
    const engine::Ref<NanoEffect> effect = CreateNanoEffectIn(m_canvasEffects->gameObject(), fxName, at.x, -at.y, true);
    if (isTrail) CreateTrailEffect(screenPoint);
    return effect;
}

// Sends a trail from the point towards the HUD's counter of hidden items; without a HUD, counter
// or router there is none. The trail is owned by m_fxTrails until UpdateTrails or Free lets it go.
void GuiGame::CreateTrailEffect(engine::Vec3 screenPoint) {
    const engine::Ref<HudGame> hud = game() ? game()->hudGame() : nullptr;
    const engine::Ref<GuiControl> counter = hud ? hud->ControlHidden() : nullptr;
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!counter || !router) return;
    const engine::Vec3 from = router->ScreenToCanvasPosition(screenPoint, *m_canvasEffects->gameObject());
    m_fxTrails.push_back(engine::MakeOwned<TrailFX>(
        kTrailAppearMs, kTrailWaitMs, from, engine::Vec3{counter->GetX() - 200, 200 - counter->GetY(), 0}, *this));
}

// After a pan, repeats its last move each frame, a little smaller every time. A 16 ms frame takes
// off 0.08, so a move of 10 becomes 9.2; a frame of 200 ms or more stops it at once.
void GuiGame::UpdateInertia(float dt) {
    if (!m_panGesture || m_panGesture->IsExecuting()) return;
    if (std::abs(m_lastDeltaPosition.x) <= kInertiaRest && std::abs(m_lastDeltaPosition.y) <= kInertiaRest) return;
    const float t = std::clamp(SPEED_FACTOR * dt, 0.f, 1.f);
    m_lastDeltaPosition = m_lastDeltaPosition * (1 - t);
    OnScroolMove(m_lastDeltaPosition.x, m_lastDeltaPosition.y);
}

// Speaks a line after 30 seconds without activity. The countdown stands still under a popup and
// during the tutorial.
void GuiGame::UpdateIdleVoice(float dt) {
    if (m_popup || DataManager::progress().showTutorial) return;
    if ((m_timeIdle -= dt) >= 0) return;
    const int choices[] = {counterIdle >= kFindsForLaterIdleLines ? 1 : 0, 2};
    GameSound::OnIdleVO(choices[Common::RandomInt(0, 1)]);
    m_timeIdle = TIME_IDLE_RESET;
}

void GuiGame::UpdateTrails(float dt) {
    for (auto trail = m_fxTrails.begin(); trail != m_fxTrails.end();) {
        if ((*trail)->isAwaitingDelete) {
            (*trail)->Free();
            // Erasing gives the next trail, so the loop must not step forward as well.
            trail = m_fxTrails.erase(trail);
            continue;
        }
        (*trail)->Update(dt);
        ++trail;
    }
}

void GuiGame::Update(float dt) {
    if (m_camera) m_camera->Update(dt);
    UpdateInertia(dt);
    UpdateTrails(dt);
    UpdateIdleVoice(dt);
    ScreenGame::Update(dt);
}

// Only starts the transition; OnCallMiniGame makes the mini-game. The actor is kept until the end,
// when OnRemoveTransitionOutMinigame tells it of a win.
bool GuiGame::OnCreateMiniGame(HiddenActor* actor) {
    if (m_popup || guiMiniGame) return false;
    m_miniGameSuccess = false;
    m_actorMinigame = actor;
    CreateGuiTransition(Global::SPECIAL_TRANSITION_IN, *m_canvasOver, {this, &GuiGame::OnCallMiniGame}, kSpecialClip);
    return true;
}

void GuiGame::OnCallMiniGame(GuiEffect&) {
    CreateGuiTransition(Global::SPECIAL_TRANSITION_OUT, *m_canvasOver, {this, &GuiGame::OnActiveMiniGame},
                        kSpecialClip);
    // The popup added next holds gestures back by itself, so an earlier pause must not outlast it.
    m_isGesturesPaused = false;
    guiMiniGame = AddPopup(MakeScreen<GuiMiniGame>("")).As<GuiMiniGame>();
    m_canvasGame->SetVisible(false);
    m_canvasHud->SetVisible(false);
    if (guiMiniGame) guiMiniGame->SetParent(m_canvasMiniGame->gameObject());
}

// Play begins only when the second half of the transition is over.
void GuiGame::OnActiveMiniGame(GuiEffect&) {
    if (guiMiniGame) guiMiniGame->Start();
}

// Keeps the result for later: the actor and the intro hear of it only once the level is back in
// view.
void GuiGame::OnDestroyMiniGame(bool success) {
    if (!guiMiniGame) return;
    m_miniGameSuccess = success;
    CreateGuiTransition(Global::SPECIAL_TRANSITION_IN, *m_canvasOver, {this, &GuiGame::OnCallDestroyMiniGame},
                        kSpecialClip);
}

void GuiGame::OnCallDestroyMiniGame(GuiEffect&) {
    CreateGuiTransition(Global::SPECIAL_TRANSITION_OUT, *m_canvasOver, {this, &GuiGame::OnRemoveTransitionOutMinigame},
                        kSpecialClip);
    m_canvasGame->SetVisible(true);
    m_canvasHud->SetVisible(true);
    DropPopup();
    // Lets OnCreateMiniGame accept another mini-game.
    guiMiniGame = {};
}

// The actor hears only of a win, the intro of either result.
void GuiGame::OnRemoveTransitionOutMinigame(GuiEffect&) {
    if (m_miniGameSuccess && m_actorMinigame) m_actorMinigame->OnSuccessMiniGame();
    if (const auto intro = game() ? game()->intro() : nullptr) intro->OnFinishMiniGame(m_miniGameSuccess);
}

void GuiGame::Free() {
    for (auto& trail : m_fxTrails) trail->Free();
    m_fxTrails.clear();
    m_tapGesture = nullptr;
    m_panGesture = nullptr;
    m_scaleGesture = nullptr;
    m_actorMinigame = {};
    // Another level screen may have taken the place by now, and its entry must stay.
    if (running.Exists() && running->Get() == this) *running = {};
    if (m_camera) m_camera->Free();
    m_camera = nullptr;
    // The game is still needed here, so this comes before the base class's Free.
    if (const auto sound = game() ? game()->sound() : nullptr) sound->OnStopMusicGame();
    // Finds of a level left before its end, by quitting or by the host, are kept.
    SaveManager::SaveNow();
    ScreenGame::Free();
}

}  // namespace TrvHidden
