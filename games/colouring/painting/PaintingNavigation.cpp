// How the painting scene routes fingers: strokes, taps, pinches and pans, and the region feedback after each.
#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/data/DataConfig.h"
#include "games/colouring/magic/MagicReveal.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/paint/ScreenCameraController.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/painting/TutorialManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointers.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

// The wait gives a second finger time to land: EnableDrawing runs after it and starts a stroke if
// exactly one finger is down. The longer release keeps paintingActive set for a moment after the
// lift, so the tap callback that ends with a stroke returns early instead of filling or stamping.
constexpr float kStrokeWaitSeconds = 0.2f;
constexpr float kStrokeReleaseSeconds = 0.3f;
constexpr float kNearestHalfHeight = 100;
constexpr float kFarthestHalfHeight = 760;
constexpr float kZoomedHalfHeight = 380;
constexpr Vec2 kCentre{0, -120};
// VisibleArea grows as the view narrows. At a half-height of 760, t is (660 - 660) * 0.878 = 0 and
// the area is 920 by 600; at 380, t is 380 * 0.878 = 333.64 and it is about 1254 by 934.
constexpr float kAreaGrowth = 0.878f;
constexpr Vec2 kAreaAtFarthest{920, 600};

void Progress(std::string_view step) {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->ProgressTutorial(std::string(step));
}

}  // namespace

void PaintingScene::OnUpdate() { UpdateTouches(); }

// Finger 0 alone drives strokes; other fingers matter here just through the touch count that
// EnableDrawing reads. Both ends of a stroke are delayed calls, so fingerDown tells the later call
// whether the touch still stands.
void PaintingScene::UpdateTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != 0) continue;
        if (touch.IsLifted()) {
            fingerDown = false;
            Timer::After(kStrokeReleaseSeconds, {this, &PaintingScene::DisableDrawing}, "DisableDrawing");
            Progress("Brushes,draw");
        } else if (touch.phase == TouchPhase::Began) {
            // A finger that lands before DisableDrawing has run, such as 0.1 seconds after the
            // last lift, starts no stroke.
            if (paintingActive) return;
            fingerDown = true;
            fingerDownPos = touch.position;
            Timer::After(kStrokeWaitSeconds, {this, &PaintingScene::EnableDrawing}, "EnableDrawing");
        }
    }
}

void PaintingScene::EnableDrawing() {
    // A pinch or drag that began during the wait has cleared fingerDown, so it paints nothing.
    if (!fingerDown || Input::TouchCount() != 1) return;
    BlockDrawing(false);
    // The stroke begins where the finger landed, not where it has moved to during the wait.
    if (camController) camController->BeginStroke(fingerDownPos);
    HandleUIStateChange();
    dirtyFlag = true;
    ColorFeedback();
    paintingActive = true;
}

void PaintingScene::DisableDrawing() {
    BlockDrawing(true);
    paintingActive = false;
}

// Looks up the colour of the region under the stroke's first point and lets dataConfig judge it.
// The number overlay, when there is one, takes the result; otherwise it goes to the magic wand.
void PaintingScene::ColorFeedback() {
    if (!colorFeedbackEnabled || !dataConfig || !dataConfig->fileData() || !camController) return;
    const Ref<MainManager> main = MainManager::Instance();
    if (!main) return;
    const ColorResult result =
        dataConfig->CheckIsRegionComplete(main->GetRegionColorOfPoint(camController->firstPointPixel));
    if (colorByNumbersOverlay)
        HandleCBNRegionComplete(result.complete, result.color, result.key);
    else
        HandleWandRegionComplete(result.complete, result.color, result.key);
}

void PaintingScene::TapGestureCallback(Gesture& gesture) {
    if (paintingActive || drawingGesturesDisabled || !gesture.HasEnded()) return;
    // A tap on a revealed thing plays it, and leaves the magic shown.
    if (mode == Mode::MAGIC) {
        const Ref<SceneObject> hit = Pointers::ObjectAt(gesture.startFocus());
        if (hit && hit->GetComponentInParent<MagicElement>()) return;
    }
    Progress("FirstPage,fillshape");
    dirtyFlag = true;
    HandleUIStateChange();
    if (currentStyle == Style::STAMP)
        PlaySound("BrushStamp");
    else if (currentStyle == Style::BUCKET)
        PlaySound("FillColor");
    // A tap off the page, as on a button beside it, starts no stroke: the feedback would read the last stroke's first
    // point, and hide the number or count the region of a place the finger never touched.
    const bool onThePage = camController && camController->Tap(gesture.startFocus());
    if (onThePage && canvasController && canvasController->regionTexture()) ColorFeedback();
}

// Clearing fingerDown cancels a stroke whose wait is still running, so the first finger of a pinch
// leaves no mark.
void PaintingScene::ScaleGestureCallback(Gesture& gesture) {
    if (paintingActive || drawingGesturesDisabled) return;
    fingerDown = false;
    if (gesture.state() == GestureState::Began) BlockDrawing(true);
    if (gesture.HasEnded()) Progress("FirstPage,zoomin");
    const float multiplier = scaleGesture ? scaleGesture->scaleMultiplier() : 1;
    if (gesture.IsExecuting() && multiplier != 1) Zoom(multiplier, true);
}

void PaintingScene::Zoom(float scale, bool invert) {
    // Size and magnification run opposite ways. A gesture multiplier of 1.1 becomes 0.9, which
    // takes a half-height of 760 to 684 and brings the page nearer. The scale button passes false
    // because its factor already applies to the size.
    if (invert) scale = 2 - scale;
    if (!canvasCamera || !canvasCamera->orthographic) return;
    canvasCamera->orthographicSize =
        std::clamp(scale * canvasCamera->orthographicSize, kNearestHalfHeight, kFarthestHalfHeight);
    const float t = (660 - (canvasCamera->orthographicSize - kNearestHalfHeight)) * kAreaGrowth;
    if (VisibleArea) {
        const float z = VisibleArea->transform().localScale().z;
        VisibleArea->transform().SetLocalScale({t + kAreaAtFarthest.x, t + kAreaAtFarthest.y, z});
    }
}

void PaintingScene::ScaleButtonToggle() {
    if (!scaleToggleButton || scaleToggleButton->transform().ChildCount() == 0) return;
    SceneObject& zoomedOut = scaleToggleButton->transform().Child(0).object();
    zoomedOut.SetActive(!zoomedOut.activeSelf());
    if (!canvasCamera || !canvasCamera->orthographic) return;
    const float target = zoomedOut.activeSelf() ? kFarthestHalfHeight : kZoomedHalfHeight;
    // Zoom multiplies the present size, so dividing by it first lands on the target: from 500, 380
    // / 500 = 0.76, and 0.76 * 500 = 380. The first child's active state, flipped above, records
    // which end is shown.
    Zoom(target / canvasCamera->orthographicSize, false);
}

void PaintingScene::DragGestureReceived(Gesture& gesture) {
    if (paintingActive || drawingGesturesDisabled || !canvasCamera) return;
    const float depth = canvasCamera->orthographic ? 0 : 10;
    if (gesture.state() == GestureState::Began) fingerDown = false;
    if (gesture.IsExecuting()) {
        // The difference between two converted points turns a pixel distance into a world distance
        // at the present zoom. The camera moves against the finger, so the page appears to follow
        // it.
        const Vec3 origin = canvasCamera->ScreenToWorldPoint({0, 0, depth});
        const Vec3 moved = canvasCamera->ScreenToWorldPoint({gesture.delta().x, gesture.delta().y, depth});
        canvasCamera->transform().SetPosition(canvasCamera->transform().position() + (origin - moved));
    }
    if (gesture.HasEnded()) {
        const Vec3 low = canvasCamera->ScreenToWorldPoint({0, 0, depth});
        const Vec3 high = canvasCamera->ScreenToWorldPoint({float(Screen::Width()), float(Screen::Height()), depth});
        const float worldWidth = high.x - low.x, worldHeight = high.y - low.y;
        // Dividing by pixels per world unit gives world speed. With 800 pixels showing 1600 units,
        // the ratio is 0.5, and 100 pixels a second becomes -200 units a second. OnLateUpdate then
        // lets the camera coast on it.
        velocity = {gesture.velocity().x / -(Screen::Width() / worldWidth),
                    gesture.velocity().y / -(Screen::Height() / worldHeight), 0};
    }
}

// The camera is pulled back once the view has wholly left the area, not when an edge crosses it.
// If the area ends at 460 and the view's left side is at 500, the camera moves 40 to the left.
// Coasting is added after that, so an overshoot is corrected on the next frame.
void PaintingScene::OnLateUpdate() {
    if (!VisibleArea || !canvasCamera) return;
    const Vec3 middle = VisibleArea->transform().position();
    const Vec3 size = VisibleArea->transform().localScale();
    const float boundsLeft = middle.x - size.x / 2, boundsRight = middle.x + size.x / 2;
    const float boundsBottom = middle.y - size.y / 2, boundsTop = middle.y + size.y / 2;
    const Vec3 low = canvasCamera->ViewportToWorldPoint({0, 0, 0});
    const Vec3 high = canvasCamera->ViewportToWorldPoint({1, 1, 0});
    Vec3 place = canvasCamera->transform().position();
    if (low.x > boundsRight)
        place.x -= low.x - boundsRight;
    else if (high.x < boundsLeft)
        place.x += boundsLeft - high.x;
    if (low.y > boundsTop)
        place.y -= low.y - boundsTop;
    else if (high.y < boundsBottom)
        place.y += boundsBottom - high.y;
    canvasCamera->transform().SetPosition(place + velocity * Time::Delta());
    velocity = velocity * Dampening;
}

void PaintingScene::CenterCamera() {
    if (!canvasCamera) return;
    canvasCamera->orthographicSize = kFarthestHalfHeight;
    const Vec3 place = canvasCamera->transform().position();
    canvasCamera->transform().SetPosition({kCentre.x, kCentre.y, place.z});
}

void PaintingScene::WandButtonPressed() {
    if (mode == Mode::MAGIC) {
        mode = Mode::PAINT;
        if (magicController) magicController->HideMagic();
        return;
    }
    PlaySound("MagicWand");
    mode = Mode::MAGIC;
    if (wandHighlight) wandHighlight->SetActive(false);
    if (wandButtonSparkleAnimation) wandButtonSparkleAnimation->SetActive(false);
    // Regions finished earlier are revealed again on each entry, since completedRegions holds them
    // for the whole visit.
    if (magicController) {
        for (const std::string& key : completedRegions) magicController->RevealRegion(key);
    }
    CenterCamera();
}

void PaintingScene::HandleWandRegionComplete(bool complete, const std::string& /*color*/, const std::string& key) {
    if (!complete) return;
    // The key must be in the list before WandButtonPressed, which reveals the regions from that
    // list when it enters magic mode.
    completedRegions.push_back(key);
    WandButtonPressed();
    if (magicController) magicController->SetColor(currentColor);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) tutorial->CheckForTutorial("MagicWand");
}

}  // namespace VelmoraColoring
