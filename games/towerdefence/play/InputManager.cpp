/*
 * Turns presses, taps, swipes and their release into camera movement, tower menus, hotspot
 * searches, zooms and aimed protocols. A tap is routed by the camera's mode, and each route tries
 * its targets in a fixed order until one uses the tap up. Swipes move the camera at once, while
 * their release and some taps in world mode leave an impulse in `momentumImpulse`, which `Update`
 * spends frame by frame and the next press clears. The tutorial, when there is one, can refuse
 * most actions before they happen and is told of several afterwards.
 */
#include "games/towerdefence/play/InputManager.h"

#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/gui/GuiActionsMenu.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;
using Mode = CameraController::Mode;
using engine::Layers;

// The two swipe factors scale both the drag and the glide after it, so changing one changes both.
// An impulse of 100 over a frame of 0.02 s turns the world camera by 100 * 0.23 * 0.02 = 0.46.
constexpr float kWorldSwipeFactor = 0.23f;
constexpr float kRailSwipeFactor = 0.3f;
constexpr float kRightSwipe = 60;  ///< Degrees either side of straight right.
// Measured from straight right, upward or downward, so left is the band within 60 degrees of
// straight left. Directions between 60 and 120 degrees count as vertical.
constexpr float kLeftSwipe = 120;
// A zoom sphere within these angles of the camera is zoomed into; one farther off makes the camera
// turn towards it instead.
constexpr float kZoomLeftDegrees = 70;
constexpr float kZoomRightDegrees = 30;
// Added to the release momentum in its own direction, so even a very slow release glides a little.
constexpr float kMomentumFloor = 10;
constexpr int kEmotes = 3;

// Starts with every bit set and clears one for each layer given. A layer left out of the mask
// doesn't stop the ray, so objects behind it can still be hit.
engine::LayerMask AllBut(std::initializer_list<int> layers) {
    engine::LayerMask mask = ~engine::LayerMask{0};
    for (const int layer : layers) mask &= ~Layers::Bit(layer);
    return mask;
}

// The initialisers run in the order of declaration and lean on earlier members, so `game` must
// stay before `world`, and `world` before `camera` and `hero`. Any member may be null. Each
// handler builds its own, so nothing is held from one frame to the next.
struct Level {
    engine::Ref<GameKZ9> game = GameKZ9::instance();
    engine::Ref<World> world = game ? game->world() : nullptr;
    engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
    engine::Ref<Tutorial> tutorial = game ? game->tutorial() : nullptr;
    engine::Ref<GorvikActor> hero = world ? world->gorvik() : nullptr;
    engine::Ref<HudGame> hud = HudGame::Instance();
};

// Gives no hit when the camera has no component, so callers treat that the same as a tap on
// nothing.
std::optional<engine::RaycastHit> CastFrom(const CameraController& camera, engine::Vec2 screen,
                                           engine::LayerMask mask) {
    if (!camera.Component()) return std::nullopt;
    return engine::Physics::Raycast(camera.Component()->ScreenPointToRay(screen), engine::Math::kInfinity,
                                    {.layers = mask});
}

engine::Vec2 ScreenOf(const CameraController& camera, engine::Vec3 world) {
    if (!camera.Component()) return {};
    const engine::Vec3 screen = camera.Component()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Looks for a point first and then for a tower, whose point stands in for it, so a tap on a tower
// and one on its base lead to the same place. Null when the object belongs to neither.
engine::Ref<TowerPoint> PointOf(engine::SceneObject& object) {
    if (const auto point = object.GetComponentInParent<TowerPoint>()) return point;
    if (const auto tower = object.GetComponentInParent<BaseTower>()) return tower->GetTowerPoint();
    return nullptr;
}

void PlayClick() { Pavo::SApplication::PlaySound(SND_CLICK, 1); }

/// A platform that turns over has no face up meanwhile: a tap on it is lost.
bool TurningOver(const engine::Ref<TowerPoint>& point) {
    // The cast of a null pointer gives null, so callers may ask this before they have checked the
    // point.
    const auto* platform = dynamic_cast<const RotatingTowerPoint*>(point.Get());
    return platform && platform->Turning();
}

/// Where a tap on an enemy aims a protocol: the ground just under it.
std::optional<engine::Vec3> GroundUnder(const CameraController& camera, engine::Vec2 screen) {
    constexpr float kAbove = 1;
    constexpr float kReach = 2;
    // Blockers are in the mask so that an enemy behind one isn't picked: the blocker is hit first
    // and the layer check rejects it.
    const auto hit = CastFrom(camera, screen, Layers::Bit(LAYER_GAME_ACTORS) | Layers::Bit(LAYER_BLOCKER));
    if (!hit || hit->object().layer() != LAYER_GAME_ACTORS) return std::nullopt;
    const engine::Vec3 from = hit->object().transform().position() + engine::Vec3{0, kAbove, 0};
    // The ray starts above the actor's origin so that ground level with its feet is still found.
    // For an actor at height 5 it runs from 6 down to 4; a road lower than that gives no target.
    const auto ground = engine::Physics::Raycast({from, {0, -1, 0}}, kReach, {.layers = Layers::Bit(LAYER_MNTN_ROAD)});
    return ground ? std::optional(ground->point) : std::nullopt;
}

}  // namespace

InputManager::InputManager() { engine::Input::SetMultiTouch(false); }

// Touching the screen stops a running glide, even while input is disabled.
void InputManager::OnPress(engine::Vec2, int) { momentumImpulse = 0; }

void InputManager::OnTap(engine::Vec2 position) {
    if (disabled) return;
    const Level level;
    if (!level.camera) return;
    switch (level.camera->CurrentMode()) {
        case Mode::POINT: OnPointTap(position); break;
        case Mode::WORLD: OnWorldTap(position); break;
        // Taps during a camera transition are dropped, not kept for later.
        case Mode::TRANSITION: break;
    }
}

// Needs a camera, which `OnTap` has checked.
void InputManager::OnPointTap(engine::Vec2 position) {
    const Level level;
    const bool aiming = level.hud && level.hud->IsAwaitingSelection();
    // While a protocol is aimed, the ray passes through everything but road and blockers, so
    // towers don't catch the tap meant for the ground behind them.
    const engine::LayerMask mask =
        aiming ? Layers::Bit(LAYER_MNTN_ROAD) | Layers::Bit(LAYER_BLOCKER)
               : AllBut({LAYER_IGNORE_RAY, LAYER_ENVIRONMENT, LAYER_GAME_ACTORS, LAYER_ZOOM_SPHERE, LAYER_BULLETS});
    if (const auto hit = CastFrom(*level.camera, position, mask)) {
        OnInteractiveObjectTap(hit->object(), ScreenOf(*level.camera, hit->point), hit->point);
        return;
    }
    // A tap on nothing first closes what is open and zooms out just when there was nothing to
    // close, so leaving with a menu open takes two taps.
    if ((level.tutorial && level.tutorial->DialogActive()) || CloseActiveMenus(true)) return;
    ProcessZoomOut(position);
}

// Returns true when the tap is used up, even if no menu opens, and false to let the caller try the
// zoom sphere under the same position.
bool InputManager::TryTowerPoint(engine::SceneObject& object) {
    const Level level;
    // A spot of a moving platform stands for its platform; the one where it does not stand only moves it.
    const engine::Ref<MobileTowerPointSpot> spot = object.GetComponentInParent<MobileTowerPointSpot>();
    const engine::Ref<TowerPoint> point = spot ? engine::Ref<TowerPoint>(spot->towerPoint) : PointOf(object);
    // A platform on its way between spots swallows the tap; returning false here would let the tap
    // zoom in behind it.
    if (spot && (!spot->towerPoint || spot->towerPoint->Moving())) return true;
    if (TurningOver(point)) return true;
    const bool moveOnly = spot && !spot->IsActive();
    if (!point || !point->TowerSlot()) return false;
    if (level.hero && !level.hero->CanOpenTowerMenu(*point)) return false;
    // `ProcessTowerTap` is reached once everything else has agreed, and `OnTowerTap` follows after
    // the menu was asked for. Keep that order, since the tutorial sees both calls.
    if (level.tutorial && (!level.tutorial->AllowsTowerTap() || !level.tutorial->ProcessTowerTap(*point))) return false;
    // The menu of an empty spot hangs at that spot, not at the platform, which stands elsewhere.
    const engine::Vec3 anchor = moveOnly ? object.transform().position() : point->TowerSlot()->position();
    ShowTowerMenu(ScreenOf(*level.camera, anchor), *point, moveOnly);
    if (level.tutorial) level.tutorial->OnTowerTap(*point);
    return true;
}

// Casts twice: the first ray ignores zoom spheres so that a tower point inside or behind one still
// wins, and the second sees nothing but the spheres.
void InputManager::OnWorldTap(engine::Vec2 position) {
    const Level level;
    const engine::LayerMask mask = AllBut(
        {LAYER_IGNORE_RAY, LAYER_ENVIRONMENT, LAYER_GAME_ACTORS, LAYER_ZOOM_SPHERE, LAYER_BULLETS, LAYER_BLOCKER});
    if (const auto hit = CastFrom(*level.camera, position, mask))
        if (TryTowerPoint(hit->object())) return;
    if (const auto hit = CastFrom(*level.camera, position, Layers::Bit(LAYER_ZOOM_SPHERE));
        hit && !level.camera->IsAutomatic()) {
        if (const engine::Ref<ZoomSphere> sphere = hit->object().GetComponent<ZoomSphere>()) {
            const CircularFloat& angle = level.camera->CurrentAngle();
            const float at = sphere->Degrees();
            if (angle.IsAtMostDistance(at, CircularFloat::Side::LEFT, kZoomLeftDegrees, true) ||
                angle.IsAtMostDistance(at, CircularFloat::Side::RIGHT, kZoomRightDegrees, true)) {
                ProcessZoomIn(*sphere, position);
                return;
            }
            if (!level.tutorial || level.tutorial->AllowsWorldSwipe()) {
                PlayClick();
                // A sphere to the left gets a negative impulse, the same sign that a tap on the
                // left edge gives, and `Update` then carries the turn out.
                momentumImpulse =
                    angle.NearestSide(at) == CircularFloat::Side::LEFT ? -OUT_OF_RANGE_MOMENTUM : OUT_OF_RANGE_MOMENTUM;
            }
            return;
        }
    }
    PlayClick();
    if (level.tutorial && !level.tutorial->AllowsWorldSwipe()) return;
    // Measured on the screen in pixels, so that a wide screen's middle is no edge.
    if (position.x >= engine::Screen::Size().x - SCREEN_MARGIN_TO_MOVE)
        momentumImpulse = OUT_OF_RANGE_MOMENTUM;
    else if (position.x <= SCREEN_MARGIN_TO_MOVE)
        momentumImpulse = -OUT_OF_RANGE_MOMENTUM;
}

// Tries in turn the tower point, the hotspot, the ground for an aimed protocol and the hero, and
// at last closes menus or zooms out. A tower point that fails a condition doesn't end the tap; it
// falls through to the later steps.
void InputManager::OnInteractiveObjectTap(engine::SceneObject& object, engine::Vec2 screenPosition,
                                          engine::Vec3 worldPosition) {
    const Level level;
    const engine::Ref<MobileTowerPointSpot> spot = object.GetComponentInParent<MobileTowerPointSpot>();
    const engine::Ref<TowerPoint> point = spot ? engine::Ref<TowerPoint>(spot->towerPoint) : PointOf(object);
    // What can be tapped while zoomed in depends on where the camera is along its rail, so the
    // frame is read once and used for each check.
    const float frame = level.camera->AnimationFrame();
    if (TurningOver(point)) return;
    if (point && point->TowerSlot() && point->Clickable(frame) &&
        (!level.hero || level.hero->CanOpenTowerMenu(*point)) &&
        (!level.tutorial || (level.tutorial->AllowsTowerTap() && level.tutorial->ProcessTowerTap(*point)))) {
        engine::Vec3 anchor = point->TowerSlot()->position();
        bool moveOnly = false;
        if (auto* platform = dynamic_cast<MobileTowerPoint*>(point.Get())) {
            if (platform->Moving()) return;
            // From the stretch of rail of the spot where it does not stand, the platform can only be moved.
            moveOnly = !platform->ClickableThisFrame(frame);
            if (moveOnly && spot) anchor = spot->transform().position();
        }
        ShowTowerMenu(ScreenOf(*level.camera, anchor), *point, moveOnly);
        if (level.tutorial) level.tutorial->OnTowerTap(*point);
        return;
    }
    if (OnHotspotTap(object.GetComponentInParent<Hotspot>().Get())) return;
    if (level.hud && level.hud->IsAwaitingSelection()) {
        if (object.layer() == LAYER_MNTN_ROAD && level.hud->OnGroundTap(worldPosition)) return;
        // When the road tap wasn't accepted, the same screen position is tried again for an enemy,
        // and the ground beneath it becomes the target.
        if (const auto ground = GroundUnder(*level.camera, screenPosition); ground && level.hud->OnGroundTap(*ground))
            return;
    }
    if (const auto hero = object.GetComponentInParent<GorvikActor>()) {
        hero->SetAnimatorTrigger("Emote" + std::to_string(Pavo::Common::RandomInt(1, kEmotes)));
        return;
    }
    if ((level.tutorial && level.tutorial->DialogActive()) || CloseActiveMenus(true)) return;
    ProcessZoomOut(screenPosition);
}

// True means the tap is used up. A null hotspot gives false, so the caller can pass the result of
// its search unchecked.
bool InputManager::OnHotspotTap(Hotspot* hotspot) {
    const Level level;
    if (!hotspot || !hotspot->Clickable(level.camera->AnimationFrame())) return false;
    if (level.tutorial && (!level.tutorial->AllowsHotspotTap() || !level.tutorial->ProcessHotspotTap(*hotspot)))
        return false;
    // A refusal by the hero still uses up the tap; otherwise it would go on and could zoom the
    // camera out.
    if (level.hero && !level.hero->CanOpenHotspotMenu(*hotspot)) return true;
    CloseActiveMenus(true);
    // The hero sets off just when the scan is accepted; otherwise the player hears a plain click.
    if (level.game && level.game->PreScanObjects(ScreenOf(*level.camera, hotspot->transform().position()))) {
        Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
        if (level.hero) level.hero->GoSearchHotspot(*hotspot);
    } else {
        PlayClick();
    }
    return true;
}

// The selection is set before the menu opens, because the HUD keeps it for the menu's actions. A
// tower that isn't clickable leaves both the selection and the menu as they were.
void InputManager::ShowTowerMenu(engine::Vec2 screenPosition, TowerPoint& point, bool moveOnly) {
    const Level level;
    if (!level.hud) return;
    GuiActionsMenu::MenuType type = GuiActionsMenu::MenuType::BUILD;
    if (const engine::Ref<BaseTower> tower = point.CurrentTower()) {
        if (!tower->IsClickable()) return;
        level.hud->SelectTower(tower.Get());
        type = moveOnly ? GuiActionsMenu::MenuType::MOVE : GuiActionsMenu::MenuType::MODIFY;
    } else {
        level.hud->SelectTowerPoint(&point);
        type = moveOnly ? GuiActionsMenu::MenuType::MOVE : GuiActionsMenu::MenuType::BUILD;
    }
    level.hud->ShowActionsMenu(screenPosition, type);
}

// Tells whether anything was closed, which tap handlers use to stop there. Swipes pass false, so
// moving the camera doesn't cancel a protocol being aimed.
bool InputManager::CloseActiveMenus(bool deselectProtocols) {
    const Level level;
    if (!level.hud) return false;
    bool closed = false;
    if (deselectProtocols && level.hud->IsAwaitingSelection() &&
        (!level.tutorial || level.tutorial->CanDeselectBombard())) {
        level.hud->ResetState();
        closed = true;
    }
    if (level.hud->ActionsMenuEnabled() && (!level.tutorial || level.tutorial->AllowsCloseTowerMenu())) {
        level.hud->SelectTowerPoint(nullptr);
        level.hud->HideActionsMenu();
        return true;
    }
    return closed;
}

void InputManager::ProcessZoomIn(ZoomSphere& sphere, engine::Vec2 position) {
    const Level level;
    if (level.tutorial && !level.tutorial->AllowsZoomIn()) return;
    Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    if (level.hud) {
        level.hud->HideScanBar();
        level.hud->UpdateProtocolsMenu(true);
    }
    // The tutorial may take over here: the sound has played and the HUD is already switched, but
    // the camera stays.
    if (level.tutorial && !level.tutorial->ProcessZoomIn(position)) return;
    level.camera->ZoomIn(sphere);
    if (level.hud) level.hud->OnTriggerZoom(true, position);
    CloseActiveMenus(true);
}

// Without a position the camera still zooms out, but the HUD's zoom effect is skipped. The scan
// bar and protocols are updated even when the tutorial holds the camera back.
void InputManager::ProcessZoomOut(std::optional<engine::Vec2> position) {
    const Level level;
    if ((level.hero && !level.hero->CanZoomOut()) || (level.tutorial && !level.tutorial->AllowsZoomOut())) return;
    Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    if (!level.tutorial || level.tutorial->ProcessZoomOut()) {
        if (level.camera) level.camera->ZoomOut();
        if (position && level.hud) level.hud->OnTriggerZoom(false, *position);
    }
    if (level.hud) {
        level.hud->HideScanBar();
        level.hud->UpdateProtocolsMenu(false);
    }
}

void InputManager::OnSwipe(engine::Vec2 direction, engine::Vec2) {
    const Level level;
    if (disabled || !level.camera || level.camera->IsAutomatic()) return;
    const float angle = std::atan2(direction.y, direction.x) * engine::Math::kRadToDeg;
    float sign = 0;  // Only the horizontal part moves the camera.
    // `atan2` gives -180 to 180 degrees, so left needs two tests, one on each side of the jump. A
    // swipe of (10, 5) lies at about 27 degrees and gives -1: the camera moves against the finger.
    // A vertical swipe keeps 0, yet still closes the actions menu.
    if (angle >= -kRightSwipe && angle <= kRightSwipe)
        sign = -1;
    else if (angle >= kLeftSwipe || angle <= -kLeftSwipe)
        sign = 1;
    float s = std::fabs(direction.x);
    if (level.camera->CurrentMode() == Mode::WORLD) {
        if (level.tutorial && !level.tutorial->AllowsWorldSwipe()) return;
        // The limit grows with the frame time, so the top turning speed is the same at any frame
        // rate. Rail movement has no such limit.
        s = std::min(s, engine::Time::Delta() * MAXIMUM_SWIPE_VELOCITY);
        const float amount = sign * kWorldSwipeFactor * s;
        if (amount != 0) level.camera->Rotate(amount);
        CloseActiveMenus(false);
        if (level.tutorial) level.tutorial->OnWorldSwipe(amount);
    } else if (level.camera->CurrentMode() == Mode::POINT) {
        if (level.tutorial && !level.tutorial->AllowsRailSwipe()) return;
        if (level.hud) level.hud->HideScanBar();
        const float amount = sign * kRailSwipeFactor * s;
        if (amount != 0) level.camera->MoveRail(amount);
        CloseActiveMenus(false);
        if (level.tutorial) level.tutorial->OnRailSwipe(amount);
    }
}

void InputManager::OnSwipeFinish(engine::Vec2 momentum) {
    const Level level;
    if (disabled || !level.camera || level.camera->IsAutomatic()) return;
    const Mode mode = level.camera->CurrentMode();
    if (mode == Mode::TRANSITION) return;
    if (level.tutorial &&
        !(mode == Mode::POINT ? level.tutorial->AllowsRailSwipe() : level.tutorial->AllowsWorldSwipe()))
        return;
    const float sign = momentum.x >= 0 ? 1.f : -1.f;
    // Opposite in sign to the finger, as in `OnSwipe`: a momentum of 50 becomes -60 and one of -50
    // becomes 60. Zero counts as rightward and gives -10.
    momentumImpulse = -momentum.x - kMomentumFloor * sign;
    if (std::fabs(momentumImpulse) > MAXIMUM_MOMENTUM) momentumImpulse = -sign * MAXIMUM_MOMENTUM;
}

void InputManager::Update() {
    if (momentumImpulse == 0) return;
    const Level level;
    if (!level.camera) return;
    const float dt = engine::Time::Delta();
    const bool zoomed = level.camera->CurrentMode() == Mode::POINT;
    // While the camera moves by itself the glide doesn't push it, but the impulse goes on fading
    // below.
    if (!level.camera->IsAutomatic()) {
        if (zoomed)
            level.camera->MoveRail(momentumImpulse * kRailSwipeFactor * dt);
        else
            level.camera->Rotate(momentumImpulse * kWorldSwipeFactor * dt);
    }
    // The menu is placed in screen space, so it must be moved again whenever the camera glides
    // under it.
    if (level.hud && level.hud->ActionsMenuEnabled()) level.hud->UpdateActionsMenuPos();
    const float slowing = (zoomed ? MOMENTUM_DEACCEL_ZOOMED : MOMENTUM_DEACCEL) * dt;
    // Slows by a fixed amount per second and ends at exactly 0, which the early return relies on.
    // With a slowing of 4, an impulse of 6 goes to 2 and then to 0; without the test it would go
    // to -2 and swing back and forth.
    momentumImpulse =
        std::fabs(momentumImpulse) <= slowing ? 0 : momentumImpulse - slowing * (momentumImpulse > 0 ? 1 : -1);
}

}  // namespace Kz9Tower
