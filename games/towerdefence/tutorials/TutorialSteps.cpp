/*
 * Implements the single lessons that level tutorials queue: swipe, zoom, tap, build, dialogue and
 * next wave. Hints mostly appear in ShowTooltip, once the base class's delay has run out, while
 * camera moves and dialogues start in the constructor. The matching Process or On call then ends
 * the step through Finish; the Process filters here return true, so they watch the player's action
 * without blocking it. Tap lessons share TapPointerStep, which asks Anchor for a world point and
 * keeps the finger moving towards it as the view changes.
 */
#include "games/towerdefence/tutorials/TutorialSteps.h"

#include <algorithm>
#include <cmath>

#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"

namespace Kz9Tower {
namespace {

constexpr float kHintX = 0;
constexpr float kHintY = -168;  ///< Where the swipe and tap fingers stand on the canvas.
constexpr float kZoomOutX = 150;
constexpr float kZoomOutY = 300;
constexpr float kArrowLeft = 100;
constexpr float kPointerFollow = 0.02f;  ///< Share of the way to its target that the finger covers per millisecond.
constexpr float kBuildPointZoomShare = 0.25f;
constexpr float kWorldSwipeDelay = 2000;

}  // namespace

// Null while no game or level world exists, so callers test the result and go on without moving
// the camera.
engine::Ref<CameraController> LessonCamera() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    return world ? world->camera() : nullptr;
}

WorldSwipeTutorialStep::WorldSwipeTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                               int id)
    : TutorialStep(next, std::move(canvas), id) {
    // Replaces the default delay of 1000 ms that the base class starts with, so this hint shows
    // after two seconds.
    SetDelay(kWorldSwipeDelay);
}

void WorldSwipeTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_1", false);
    SetTutorialClip("mcTutorialSwipeRight", LayoutPoint(kHintX, kHintY));
}

void WorldSwipeTutorialStep::OnWorldSwipe(float degrees) {
    // The absolute value makes both directions count: 10 degrees one way and 10 back add up to 20.
    // Swipes made before the hint appears count too, and if they suffice the step ends without
    // showing it.
    accumulatedDegrees += std::fabs(degrees);
    if (accumulatedDegrees >= DEGREES_TO_COUNT) Finish();
}

void ZoomInTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_2", false);
    SetTutorialClip("mcTutorialTap", LayoutPoint(kHintX, kHintY));
}

bool ZoomInTutorialStep::ProcessZoomIn(engine::Vec2) {
    Finish();
    return true;
}

void RailSwipeTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_1", false);
    SetTutorialClip("mcTutorialSwipeLeft", LayoutPoint(kHintX, kHintY));
}

void RailSwipeTutorialStep::OnRailSwipe(float frames) {
    // Movement along the rail adds up whatever its direction, so swiping back does not undo
    // progress.
    accumulatedFrames += std::fabs(frames);
    if (accumulatedFrames >= FRAMES_TO_COUNT) Finish();
}

WaitWorldScrollTutorialStep::WaitWorldScrollTutorialStep(std::vector<SequenceData>& next,
                                                         engine::Ref<Pavo::DisplayObject> canvas, int id, float angle)
    : TutorialStep(next, std::move(canvas), id) {
    // The camera gets its target as soon as the step is made, without waiting for the tooltip
    // delay.
    if (const engine::Ref<CameraController> camera = LessonCamera()) camera->SetAutoAngle(angle);
}

WaitRailScrollTutorialStep::WaitRailScrollTutorialStep(std::vector<SequenceData>& next,
                                                       engine::Ref<Pavo::DisplayObject> canvas, int id, float frame)
    : TutorialStep(next, std::move(canvas), id) {
    if (const engine::Ref<CameraController> camera = LessonCamera()) camera->SetAutoFrame(frame);
}

void TapPointerStep::ShowPointer(std::string_view hint) {
    const std::optional<engine::Vec3> anchor = Anchor();
    // The first placement jumps straight to the anchor; with no anchor the last stored position is
    // used.
    if (anchor) mClipPos = CanvasPositionOf(*anchor);
    SetTutorialClip("mcTutorialTap", mClipPos.x, mClipPos.y - kPointerBelow);
    SetTooltipText(hint, false);
}

void TapPointerStep::Update(float dt) {
    // The base update goes first because it can show the pointer or, when a message ends, drop it;
    // the pointer is therefore fetched only afterwards.
    TutorialStep::Update(dt);
    const engine::Ref<Pavo::SAnimation> pointer = Pointer();
    const std::optional<engine::Vec3> anchor = Anchor();
    if (!pointer || !anchor) return;
    // The target is worked out anew on each update, since a moving camera changes where the same
    // world point shows on the canvas.
    const engine::Vec3 target = CanvasPositionOf(*anchor) - engine::Vec3{0, kPointerBelow, 0};
    // At 16 ms the share is 0.32, so a finger 100 units away moves 32 closer. From 50 ms on the
    // clamp holds it at 1, so a long frame lands on the target instead of overshooting it.
    const float t = std::clamp(dt * kPointerFollow, 0.f, 1.f);
    mClipPos = mClipPos + (target - mClipPos) * t;
    pointer->transform().SetLocalPosition({mClipPos.x, mClipPos.y, 0});
}

namespace {

std::optional<engine::Vec3> SlotOf(const engine::Ref<TowerPoint>& point) {
    // No value means there is nothing to point at: Update then leaves the finger where it stands.
    if (!point || !point->TowerSlot()) return std::nullopt;
    return point->TowerSlot()->position();
}

}  // namespace

TowerTapTutorialStep::TowerTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                           int id, TowerPoint& point)
    : TapPointerStep(next, std::move(canvas), id), towerPoint(point) {
    point.markedForTutorial = true;
    if (const engine::Ref<CameraController> camera = LessonCamera()) {
        const float min = static_cast<float>(point.MinFrame());
        const float max = static_cast<float>(point.MaxFrame());
        // Zooms to a quarter of the way through the point's frame range: with frames 100 to 200
        // that is 125.
        camera->ZoomIn(min + (max - min) * kBuildPointZoomShare);
    }
}

std::optional<engine::Vec3> TowerTapTutorialStep::Anchor() const { return SlotOf(towerPoint); }

bool TowerTapTutorialStep::ProcessTowerTap(TowerPoint&) {
    // The parameter is unnamed because a tap on any build point completes this step; the mark is
    // taken off the step's own point, whichever was tapped.
    if (towerPoint) towerPoint->markedForTutorial = false;
    Finish();
    return true;
}

OwnPointTapStep::OwnPointTapStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int id,
                                 TowerPoint& point, std::string hint)
    : TapPointerStep(next, std::move(canvas), id), towerPoint(point), hint(std::move(hint)) {}

std::optional<engine::Vec3> OwnPointTapStep::Anchor() const { return SlotOf(towerPoint); }

bool OwnPointTapStep::ProcessTowerTap(TowerPoint& point) {
    // Unlike in TowerTapTutorialStep, a tap on another point goes through but does not complete
    // the lesson.
    if (towerPoint.Get() == &point) Finish();
    return true;
}

TowerTapMoveDownTutorialStep::TowerTapMoveDownTutorialStep(std::vector<SequenceData>& next,
                                                           engine::Ref<Pavo::DisplayObject> canvas, int id,
                                                           MobileTowerPoint& point)
    : OwnPointTapStep(next, std::move(canvas), id, point, "STR_HINT_11_4") {}

std::optional<engine::Vec3> TowerTapMoveDownTutorialStep::Anchor() const {
    // The base step keeps the point as a plain TowerPoint, so it is cast back here to reach
    // EmptySpot. The finger thus points at the free spot rather than at the tower's slot.
    const engine::Ref<MobileTowerPoint> mobile = towerPoint.As<MobileTowerPoint>();
    if (!mobile) return std::nullopt;
    return mobile->EmptySpot();
}

HotspotTapTutorialStep::HotspotTapTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                               int id, Hotspot& hotspot)
    : TapPointerStep(next, std::move(canvas), id), hotspot(hotspot) {}

std::optional<engine::Vec3> HotspotTapTutorialStep::Anchor() const {
    if (!hotspot) return std::nullopt;
    return hotspot->transform().position();
}

bool HotspotTapTutorialStep::ProcessHotspotTap(Hotspot&) {
    // Any hotspot will do; the step's own one only decides where the finger points.
    Finish();
    return true;
}

WaitSheepRescuedTutorialStep::WaitSheepRescuedTutorialStep(std::vector<SequenceData>& next,
                                                           engine::Ref<Pavo::DisplayObject> canvas, int id)
    : TutorialStep(next, std::move(canvas), id) {
    SetDelay(kDelay);
}

TowerBuildConfirmTutorialStep::TowerBuildConfirmTutorialStep(std::vector<SequenceData>& next,
                                                             engine::Ref<Pavo::DisplayObject> canvas, int id,
                                                             std::string towerMsg)
    : TutorialStep(next, std::move(canvas), id), towerMsg(std::move(towerMsg)) {}

void TowerBuildConfirmTutorialStep::ShowTooltip() { SetTooltipText(towerMsg, false); }

// Choosing a tower only swaps the hint and does not end the step; deselecting it brings the first
// hint back.
void TowerBuildConfirmTutorialStep::OnTowerBuildSelected() { SetTooltipText("STR_HINT_3_2", true); }

void TowerBuildConfirmTutorialStep::OnTowerBuildDeselected() { SetTooltipText(towerMsg, false); }

void ZoomOutTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_4", false);
    SetTutorialClip("mcTutorialTap", LayoutPoint(kZoomOutX, kZoomOutY));
}

bool ZoomOutTutorialStep::ProcessZoomOut() {
    Finish();
    return true;
}

DialogueTutorialStep::DialogueTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                           int id, const std::string& clipName, const std::string& textId)
    : TutorialStep(next, std::move(canvas), id) {
    // The dialogue opens at construction, so the tooltip delay does not hold it back. Its end
    // callback, OnEndDialogue, finishes the step unless overridden.
    SetDialogue(clipName, textId);
}

void NextWaveTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_5", false);
    const engine::Ref<HudGame> hud = HudGame::Instance();
    const engine::Ref<Pavo::GuiControl> button = hud ? hud->GetControl("mcGuiBtnAlert") : nullptr;
    // The arrow stands 100 units left of the button, at x 200 for a button at 300, and is placed
    // once without following it. If the HUD or the button is missing, the hint shows alone.
    if (button) SetTutorialClip("mcTutorialBottomArrow", LayoutPoint(button->GetX() - kArrowLeft, button->GetY()));
}

}  // namespace Kz9Tower
