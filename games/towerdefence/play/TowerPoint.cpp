/*
 * Runs the places in a level where towers stand: fixed ones, ones on a platform that slides
 * between two spots, and ones on a platform that turns over between two faces. Initialize looks up
 * the slots, curves and box renderers by child name, and the other methods work from those
 * references. On the two moving kinds a state and a timer drive the rest: a move request silences
 * the tower, the frame update eases the platform, and the arrival settles the state, lets the
 * tower fire and refreshes the highlights. Those depend on the camera's frame and on whether the
 * slot holds a tower.
 */
#include "games/towerdefence/play/TowerPoint.h"

#include <algorithm>
#include <cmath>

#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Motion.h"
#include "games/towerdefence/core/World.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// Null without a game or a world. A plain point then counts as reachable, while the mobile and
// rotating ones count as out of reach.
engine::Ref<CameraController> LevelCamera() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game && game->world() ? game->world()->camera() : nullptr;
}

constexpr float kHalfTurn = 180;

engine::Ref<QuadraticBezierCurve> CurveOf(const engine::Transform& owner, std::string_view child) {
    const engine::Ref<engine::Transform> found = owner.Find(child);
    return found ? found->object().GetComponent<QuadraticBezierCurve>() : nullptr;
}

}  // namespace

void CameraAccessible::Describe(engine::Type<CameraAccessible>& type) {
    type.Field("minFrame", &CameraAccessible::minFrame).Field("maxFrame", &CameraAccessible::maxFrame);
}

// With minFrame 10 and maxFrame 20, frames 10 to 21 pass, so a camera resting between 20 and 21
// still reaches the point.
bool CameraAccessible::Clickable(float frame) const {
    return static_cast<float>(minFrame) <= frame && frame <= static_cast<float>(maxFrame + 1);
}

void CameraAccessible::OnStart() { outCurve = CurveOf(transform(), "OutCurve"); }

void TowerPoint::Describe(engine::Type<TowerPoint>& type) {
    type.Base<CameraAccessible>()
        .Field("activeEffectEmpty", &TowerPoint::activeEffectEmpty)
        .Field("activeEffectTuto", &TowerPoint::activeEffectTuto)
        .Field("activeEffectTower", &TowerPoint::activeEffectTower)
        .Field("box", &TowerPoint::box);
}

// Only the slot's first child is asked, so a tower has to be parented there as child 0 to be
// found.
engine::Ref<BaseTower> TowerPoint::CurrentTower() const {
    if (!towerSlot || towerSlot->ChildCount() == 0) return nullptr;
    return towerSlot->Child(0).object().GetComponent<BaseTower>();
}

void TowerPoint::Initialize() {
    towerSlot = transform().Find("Tower");
    refPoint = transform().Find("Tower Ref");
    // OnStart looks up the same curve; the test lets the two run in either order.
    if (!outCurve) outCurve = CurveOf(transform(), "OutCurve");
    // The renderer is searched under the box's first child, inactive objects included, so a box
    // that starts hidden is still found.
    if (box && box->transform().ChildCount() > 0)
        boxRenderer = box->transform().Child(0).object().GetComponentInChildren<engine::SkinnedMeshRenderer>(
            engine::Inactive::Include);
    if (boxRenderer) boxRenderer->SetEnabled(false);
    SetActive(activeEffectEmpty, true);
}

// Gives the box's animator behaviours their way back to this point. Without it the end of the
// build animation could not hide the box.
void TowerPoint::OnEnable() {
    if (!box) return;
    for (const engine::Ref<TowerBoxBehavior>& behaviour : box->Behaviours<TowerBoxBehavior>())
        behaviour->towerPoint = *this;
}

// Sets a parameter of the animator and leaves its object's own active state alone.
void TowerPoint::SetActive(const engine::Ref<engine::Animator>& highlight, bool active) {
    if (highlight) highlight->SetBool("Active", active);
}

// At most one of the three highlights is lit: the tower's, the empty one, or the tutorial one in
// place of the empty one. While the camera is zoomed out or on its way out, the point is reachable
// at any frame.
void TowerPoint::UpdateVisibility() {
    const engine::Ref<CameraController> camera = LevelCamera();
    const bool reachable = !camera || camera->ZoomedOrZoomingOut() || Clickable(camera->AnimationFrame());
    const bool hasTower = static_cast<bool>(CurrentTower());
    SetActive(activeEffectTower, reachable && hasTower);
    SetActive(activeEffectEmpty, reachable && !hasTower && !markedForTutorial);
    SetActive(activeEffectTuto, reachable && !hasTower && markedForTutorial);
}

// The box stays visible until its animator leaves "BuildEnd", which calls BoxDisappear through
// TowerBoxBehavior.
void TowerPoint::BoxAppear() {
    if (box) box->SetTrigger("Build");
    if (boxRenderer) boxRenderer->SetEnabled(true);
}

void TowerPoint::BoxDisappear() {
    if (boxRenderer) boxRenderer->SetEnabled(false);
}

void MobileTowerPoint::Describe(engine::Type<MobileTowerPoint>& type) {
    type.Base<TowerPoint>()
        .Field("box2", &MobileTowerPoint::box2)
        .Field("minFrame2", &MobileTowerPoint::minFrame2)
        .Field("maxFrame2", &MobileTowerPoint::maxFrame2);
}

// Does not call the base version, because here the slot hangs under "TowerPoint" and each spot has
// its own reference point and curve.
void MobileTowerPoint::Initialize() {
    state = State::DOWN;
    pointTransform = transform().Find("TowerPoint");
    downTransform = transform().Find("Down");
    upTransform = transform().Find("Up");
    towerSlot = pointTransform ? pointTransform->Find("Tower") : nullptr;
    // The platform starts at "Down" whatever pose the scene gave it, to agree with the state set
    // above.
    if (pointTransform && downTransform) {
        pointTransform->SetPosition(downTransform->position());
        pointTransform->SetRotation(downTransform->rotation());
    }
    refPoint = downTransform ? downTransform->Find("Tower Ref") : nullptr;
    refPoint2 = upTransform ? upTransform->Find("Tower Ref") : nullptr;
    const auto rendererOf = [](const engine::Ref<engine::Animator>& which) -> engine::Ref<engine::SkinnedMeshRenderer> {
        if (!which || which->transform().ChildCount() == 0) return nullptr;
        return which->transform().Child(0).object().GetComponentInChildren<engine::SkinnedMeshRenderer>(
            engine::Inactive::Include);
    };
    boxRenderer = rendererOf(box);
    boxRenderer2 = rendererOf(box2);
    for (const auto& renderer : {boxRenderer, boxRenderer2})
        if (renderer) renderer->SetEnabled(false);
    outCurve = downTransform ? CurveOf(*downTransform, "OutCurve") : nullptr;
    outCurve2 = upTransform ? CurveOf(*upTransform, "OutCurve") : nullptr;
    const auto markerOf = [](const engine::Ref<engine::Transform>& spot) -> engine::Ref<engine::SceneObject> {
        const engine::Ref<engine::Transform> marker = spot ? spot->Find("aniFxTowerSpot") : nullptr;
        return marker ? engine::Ref<engine::SceneObject>(marker->object()) : nullptr;
    };
    fxSpot1 = markerOf(downTransform);
    fxSpot2 = markerOf(upTransform);
    // The platform stands at "Down", so that spot's marker is hidden from the start.
    if (fxSpot1) fxSpot1->SetActive(false);
}

void MobileTowerPoint::OnEnable() {
    TowerPoint::OnEnable();
    if (!box2) return;
    for (const engine::Ref<TowerBoxBehavior>& behaviour : box2->Behaviours<TowerBoxBehavior>())
        behaviour->towerPoint = *this;
}

// While the platform moves, both bounds are 0 and RefPoint and OutCurve are null, so callers need
// to test for a move first.
int MobileTowerPoint::MinFrame() const { return state == State::DOWN ? minFrame : state == State::UP ? minFrame2 : 0; }

int MobileTowerPoint::MaxFrame() const { return state == State::DOWN ? maxFrame : state == State::UP ? maxFrame2 : 0; }

engine::Ref<engine::Transform> MobileTowerPoint::RefPoint() const {
    return state == State::DOWN ? refPoint : state == State::UP ? refPoint2 : nullptr;
}

engine::Ref<QuadraticBezierCurve> MobileTowerPoint::OutCurve() const {
    return state == State::DOWN ? outCurve : state == State::UP ? outCurve2 : nullptr;
}

// Ignores the state: a frame that sees the empty spot passes too. Unlike the base version it adds
// no extra frame, so with a maximum of 20, frame 20.5 fails.
bool MobileTowerPoint::Clickable(float frame) const {
    const auto within = [frame](int from, int to) {
        return static_cast<float>(from) <= frame && frame <= static_cast<float>(to);
    };
    return within(minFrame, maxFrame) || within(minFrame2, maxFrame2);
}

bool MobileTowerPoint::ClickableThisFrame(float frame) const {
    if (Moving()) return false;
    // With the moving states ruled out, anything that is not UP is DOWN.
    const bool up = state == State::UP;
    return static_cast<float>(up ? minFrame2 : minFrame) <= frame &&
           frame <= static_cast<float>(up ? maxFrame2 : maxFrame);
}

// The origin also comes back when the other spot's transform was not found.
engine::Vec3 MobileTowerPoint::EmptySpot() const {
    if (state == State::UP && downTransform) return downTransform->position();
    if (state == State::DOWN && upTransform) return upTransform->position();
    return {};
}

// A call during a move changes neither its direction nor its timer; it only repeats the
// cease-fire, which Arrive lifts.
void MobileTowerPoint::MovePlatform() {
    if (!Moving()) {
        state = state == State::DOWN ? State::MOVING_UP : State::MOVING_DOWN;
        timer = 0;
    }
    if (const engine::Ref<BaseTower> tower = CurrentTower()) tower->CeaseFire(true);
}

void MobileTowerPoint::OnUpdate() {
    // Arrive dereferences these three transforms without tests of its own and relies on this
    // guard.
    if (!Moving() || !pointTransform || !downTransform || !upTransform) return;
    timer += engine::Time::Delta();
    if (timer >= TIME_TO_MOVE) return Arrive();
    // The raw timer serves as the eased fraction only because TIME_TO_MOVE is 1; another duration
    // would need a division here.
    const float s = Easings::SmootherStep(timer);
    // u runs from Down at 0 to Up at 1 in both directions. With s at 0.25 the platform is a
    // quarter of the way up when rising, and at 0.75 when descending.
    const float u = std::clamp(state == State::MOVING_DOWN ? 1 - s : s, 0.f, 1.f);
    pointTransform->SetPosition(downTransform->position() + (upTransform->position() - downTransform->position()) * u);
    pointTransform->SetRotation(engine::Slerp(downTransform->rotation(), upTransform->rotation(), u));
}

void MobileTowerPoint::Arrive() {
    const bool up = state == State::MOVING_UP;
    // The state settles first, since UpdateVisibility below treats a moving platform as
    // unreachable.
    state = up ? State::UP : State::DOWN;
    const engine::Transform& spot = up ? *upTransform : *downTransform;
    // The last eased step falls short of the end, so the exact pose of the spot is set here.
    pointTransform->SetPosition(spot.position());
    pointTransform->SetRotation(spot.rotation());
    // The marker shows at the spot left empty.
    if (fxSpot1) fxSpot1->SetActive(up);
    if (fxSpot2) fxSpot2->SetActive(!up);
    if (const engine::Ref<BaseTower> tower = CurrentTower()) tower->CeaseFire(false);
    UpdateVisibility();
}

// Stricter than the plain point: it needs a camera in POINT mode, at a frame that sees the spot
// where the platform stands.
void MobileTowerPoint::UpdateVisibility() {
    const engine::Ref<CameraController> camera = LevelCamera();
    const bool reachable = camera && camera->CurrentMode() == CameraController::Mode::POINT &&
                           ClickableThisFrame(camera->AnimationFrame());
    const bool hasTower = static_cast<bool>(CurrentTower());
    SetActive(activeEffectTower, reachable && hasTower);
    SetActive(activeEffectEmpty, reachable && !hasTower && !markedForTutorial);
    SetActive(activeEffectTuto, reachable && !hasTower && markedForTutorial);
}

void MobileTowerPoint::BoxAppear() {
    if (Moving()) return;
    const bool up = state == State::UP;
    if (const engine::Ref<engine::Animator>& which = up ? box2 : box) which->SetTrigger("Build");
    if (const engine::Ref<engine::SkinnedMeshRenderer>& renderer = up ? boxRenderer2 : boxRenderer)
        renderer->SetEnabled(true);
}

// Hides both boxes, so it need not know at which spot the build began.
void MobileTowerPoint::BoxDisappear() {
    for (const auto& renderer : {boxRenderer, boxRenderer2})
        if (renderer) renderer->SetEnabled(false);
}

void MobileTowerPointSpot::Describe(engine::Type<MobileTowerPointSpot>& type) {
    type.Field("towerPoint", &MobileTowerPointSpot::towerPoint).Field("down", &MobileTowerPointSpot::down);
}

// During a move neither spot is active.
bool MobileTowerPointSpot::IsActive() const {
    if (!towerPoint) return false;
    const MobileTowerPoint::State state = towerPoint->MobileState();
    return down ? state == MobileTowerPoint::State::DOWN : state == MobileTowerPoint::State::UP;
}

void RotatingTowerPoint::Describe(engine::Type<RotatingTowerPoint>& type) {
    type.Base<TowerPoint>()
        .Field("activeEffectEmpty2", &RotatingTowerPoint::activeEffectEmpty2)
        .Field("activeEffectTower2", &RotatingTowerPoint::activeEffectTower2);
}

void RotatingTowerPoint::Initialize() {
    // The base call comes first because it points towerSlot at "Tower"; the lines below replace
    // that with the top face's slot.
    TowerPoint::Initialize();
    state = State::TOP;
    platform = transform().Find("Platform");
    towerSlot = platform ? platform->Find("Top/Tower") : nullptr;
    towerSlot2 = platform ? platform->Find("Bottom/Tower") : nullptr;
    // Brings the heading into 0 to 360 for angles down to -360: -90 becomes 270.
    yRotation = std::fmod(transform().eulerAngles().y + 360, 360.f);
}

engine::Ref<BaseTower> RotatingTowerPoint::TowerIn(const engine::Ref<engine::Transform>& slot) {
    if (!slot || slot->ChildCount() == 0) return nullptr;
    return slot->Child(0).object().GetComponent<BaseTower>();
}

engine::Ref<engine::Transform> RotatingTowerPoint::TowerSlot() const {
    switch (state) {
        case State::TOP: return towerSlot;
        case State::BOTTOM: return towerSlot2;
        default: return nullptr;
    }
}

engine::Ref<BaseTower> RotatingTowerPoint::CurrentTower() const { return TowerIn(TowerSlot()); }

// Picks the slot from the argument and not from the state, so it finds towers during a turn too,
// when CurrentTower gives none.
engine::Ref<BaseTower> RotatingTowerPoint::GetTower(bool sideUp) const {
    return TowerIn(sideUp ? towerSlot : towerSlot2);
}

void RotatingTowerPoint::RotatePlatform() {
    // Has to come before the state changes: once the platform is turning, CurrentTower is null and
    // the tower would go on firing.
    if (const engine::Ref<BaseTower> up = CurrentTower()) up->CeaseFire(true);
    if (!Turning()) {
        state = state == State::BOTTOM ? State::TO_TOP : State::TO_BOTTOM;
        timer = 0;
    }
    UpdateVisibility();
}

// Each frame rebuilds the rotation from the heading and adds the whole tilt so far, so no error
// builds up from frame to frame.
void RotatingTowerPoint::OnUpdate() {
    if (!Turning() || !platform) return;
    timer += engine::Time::Delta();
    // The heading alone, then the turn about the platform's own horizontal axis.
    platform->SetRotation(engine::Quat::AngleAxis(yRotation, engine::Vec3::Up));
    const bool toBottom = state == State::TO_BOTTOM;
    if (timer < TIME_TO_ROTATE) {
        const float s = std::clamp(Easings::SmootherStep(timer), 0.f, 1.f);
        // Both turns go the same way round: with s at 0.5 the tilt is 90 degrees towards the
        // bottom and 270 towards the top.
        platform->Rotate({toBottom ? kHalfTurn * s : kHalfTurn + kHalfTurn * s, 0, 0});
        return;
    }
    // A turn to the top ends at 360 degrees, which is the heading alone, so it needs no tilt.
    if (toBottom) platform->Rotate({kHalfTurn, 0, 0});
    // Set before CurrentTower is asked, so that the tower now facing up is the one released to
    // fire.
    state = toBottom ? State::BOTTOM : State::TOP;
    if (const engine::Ref<BaseTower> up = CurrentTower()) up->CeaseFire(false);
    UpdateVisibility();
}

// Each face has its own pair of highlights. During a turn the state is neither TOP nor BOTTOM, so
// all four go dark.
void RotatingTowerPoint::UpdateVisibility() {
    const engine::Ref<CameraController> camera = LevelCamera();
    const bool reachable =
        camera && camera->CurrentMode() == CameraController::Mode::POINT && Clickable(camera->AnimationFrame());
    const bool hasTower = static_cast<bool>(CurrentTower());
    SetActive(activeEffectTower, reachable && hasTower && state == State::TOP);
    SetActive(activeEffectEmpty, reachable && !hasTower && state == State::TOP);
    SetActive(activeEffectTower2, reachable && hasTower && state == State::BOTTOM);
    SetActive(activeEffectEmpty2, reachable && !hasTower && state == State::BOTTOM);
}

void TowerBoxBehavior::OnStateExit(engine::Animator&, const engine::StateInfo& state) {
    // Leaving any other state keeps the box. The call is virtual, so a mobile point hides both of
    // its boxes.
    if (state.name == "BuildEnd" && towerPoint) towerPoint->BoxDisappear();
}

}  // namespace Kz9Tower
