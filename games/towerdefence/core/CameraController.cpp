/*
 * Places the level camera from one of two values: the angle on the circle in the world view, or
 * the rail frame in the point view. OnStart measures the circle from the pose that the scene gave
 * the camera. ZoomIn and ZoomOut only record a start and an end pose; UpdateTransition blends them
 * over the next updates and switches the mode on arrival. An automatic ride to a rail frame is a
 * chain of such steps: a slide along the rail if the frame is near, otherwise a zoom out, a turn
 * and a zoom in.
 */
#include "games/towerdefence/core/CameraController.h"

#include <utility>

#include "games/towerdefence/gui/GuiProtocolManager.h"

#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

constexpr float kHeroInside = 100;  ///< The hero's circle lies this much inside the camera's.
constexpr float kHeroBelow = 45;
constexpr float kFarAutoFrames = 200;
constexpr float kZoomOutEaseKnee = 0.3297f;

engine::Ref<QuadraticBezierCurve> CurveNamed(const engine::Transform& owner, std::string_view name) {
    const engine::Ref<engine::Transform> found = owner.Find(name);
    return found ? found->object().GetComponent<QuadraticBezierCurve>() : nullptr;
}

// Callers pass the z offset first and x second, so 0 degrees lies on +x and 90 on +z, as
// GetPosition expects.
float Degrees(float y, float x) { return std::atan2(y, x) * engine::Math::kRadToDeg; }

// A cubic start joined to a smoothstep. Both parts give about 0.054 at the knee, so the camera
// does not jump there, and t = 1 gives 1.
float ZoomOutEase(float t) {
    if (t <= kZoomOutEaseKnee) return 1.5f * t * t * t;
    const float m = (t - 0.22f) / 0.78f;
    return m * m * (3 - 2 * m);
}

engine::Ref<Tutorial> LevelTutorial() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->tutorial() : nullptr;
}

void TellHudZoom(bool zoomedIn) {
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->OnChangeZoom(zoomedIn);
}

}  // namespace

void CameraController::Describe(engine::Type<CameraController>& type) {
    // ZoomOut is overloaded, so the cast picks the form without an angle.
    type.Field("rotationAxis", &CameraController::rotationAxis)
        .Method("ZoomOut", static_cast<void (CameraController::*)()>(&CameraController::ZoomOut));
}

engine::Vec3 CameraController::CamAxis() const { return rotationAxis ? rotationAxis->position() : engine::Vec3{}; }

// The height is absolute, not measured from the axis. Angle 90 and distance 10 give a point 10
// beyond the axis along z.
engine::Vec3 CameraController::GetPosition(float angle, float distance, float atHeight) const {
    const engine::Vec3 axis = CamAxis();
    const float radians = angle * engine::Math::kDegToRad;
    return {axis.x + distance * std::cos(radians), atHeight, axis.z + distance * std::sin(radians)};
}

// Only the yaw comes from the direction to the axis. Pitch and roll come from firstRotation, whose
// own yaw is cleared in OnStart so that it does not count twice. On the axis itself there is no
// direction, and firstRotation is used alone.
engine::Quat CameraController::CameraRotation(engine::Vec3 position) const {
    engine::Vec3 look = CamAxis() - position;
    look.y = 0;
    if (look.Length() <= 0) return engine::Quat::Euler(firstRotation);
    const engine::Vec3 yaw = engine::Quat::LookRotation(look).EulerAngles();
    return engine::Quat::Euler(yaw + firstRotation);
}

engine::Vec3 CameraController::GorvikWorldPosition(float angle) const {
    return GetPosition(angle, radius - kHeroInside, height - kHeroBelow);
}

float CameraController::DistanceToAxis() const {
    const engine::Vec3 offset = transform().position() - CamAxis();
    return std::hypot(offset.x, offset.z);
}

void CameraController::OnStart() {
    cameraComponent = GetComponent<engine::Camera>();
    shaker = GetComponent<Shaker>();
    if (const auto curve = engine::SceneObject::Find("PointCurve"))
        pointCurve = curve->GetComponent<QuadraticBezierCurve>();
    introCurve = CurveNamed(transform(), "IntroCurve");
    outroCurve = CurveNamed(transform(), "OutroCurve");
    accessibleCurve = CurveNamed(transform(), "AccessibleCurve");
    if (const auto rail = engine::SceneObject::Find("Rail_Camera"))
        railAnimation = rail->GetComponentInChildren<engine::Animator>();
    if (const auto bone = engine::SceneObject::Find("Bone_Camera")) railBone = bone->transform();
    if (railAnimation && !railAnimation->Clips().empty()) {
        const engine::AnimationClip& rail = *railAnimation->Clips().front();
        // Seconds times frames per second: a 10 s clip at 30 gives 300. Without a clip it stays 0,
        // which holds MoveRail at frame 0 and keeps SetRailCamera from dividing by it.
        maxFrame = rail.length * rail.frameRate;
    }
    Pavo::SApplication::Assert(static_cast<bool>(rotationAxis), "Rotation axis not set, camera error.");
    rotationAxis->object().SetActive(false);
    firstRotation = transform().eulerAngles();
    firstRotation.y = 0;
    height = transform().position().y;
    radius = DistanceToAxis();
    mode = Mode::WORLD;
    // The starting angle is read from the camera's place in the scene, so that Rotate(0) puts it
    // back on the same spot, now turned to the axis.
    const engine::Vec3 offset = transform().position() - CamAxis();
    rotationAngle.Value(Degrees(offset.z, offset.x));
    Rotate(0);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->OnWorldReady();
    // Comes after OnWorldReady, so a protocol queued during that call is dropped.
    queuedProtocol = -1;
}

// Zero degrees is a useful call: it places the camera again after the angle was set directly.
void CameraController::Rotate(float degrees) {
    rotationAngle.Value(rotationAngle.Value() + degrees);
    const engine::Vec3 position = CameraPosition();
    transform().SetPosition(position);
    transform().SetRotation(CameraRotation(position));
}

void CameraController::RefreshTowerPoints() const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (!game || !game->world()) return;
    for (const engine::Ref<TowerPoint>& point : game->world()->towerPoints())
        if (point) point->UpdateVisibility();
}

// A delta of 0 clamps and applies a frame that was written directly, as SetImmediateFrame does.
void CameraController::MoveRail(float delta) {
    animationFrame = std::clamp(animationFrame + delta, 0.f, maxFrame);
    SetRailCamera();
    RefreshTowerPoints();
    if (const engine::Ref<SandboxManager> sandbox = SandboxManager::instance()) sandbox->SetKeyFrame(animationFrame);
}

// Blends the level's camera rows at the current rail frame. All five offsets stay 0 when there are
// no tables, no entry for the level or no rows.
void CameraController::RailOffsets(float& x, float& y, float& z, float& yaw, float& pitch) const {
    x = y = z = yaw = pitch = 0;
    const DemoData* tables = Settings::data();
    if (!tables) return;
    const std::vector<DataCamera>* keys = nullptr;
    try {
        keys = &tables->GetDataCamera(Global::Current().level);
    } catch (const std::out_of_range&) {
        return;
    }
    if (keys->empty()) return;
    // Becomes the index of the first row beyond the current frame. Row k - 1 is then at or before
    // that frame and row k after it, so the division below is by more than 0. Before the first row
    // or after the last, that row counts in full.
    std::size_t k = 0;
    while (k < keys->size() && static_cast<float>((*keys)[k].frame) <= animationFrame) ++k;
    const auto take = [&](const DataCamera& key, float weight) {
        x += key.cameraX * weight, y += key.cameraY * weight, z += key.cameraZ * weight;
        yaw += key.yaw * weight, pitch += key.pitch * weight;
    };
    if (k == 0) return take(keys->front(), 1);
    if (k == keys->size()) return take(keys->back(), 1);
    const DataCamera& before = (*keys)[k - 1];
    const DataCamera& after = (*keys)[k];
    // The nearer row weighs more: between rows at 100 and 200, frame 125 gives 0.75 to the first
    // and 0.25 to the second.
    const float s = (static_cast<float>(after.frame) - animationFrame) / static_cast<float>(after.frame - before.frame);
    take(before, s);
    take(after, 1 - s);
}

void CameraController::SetRailCamera() {
    if (railAnimation && maxFrame > 0) {
        // The clip is sampled by its fraction, not played. This must come before the bone is read
        // below, since the bone's pose is what places the camera.
        railAnimation->Play("Rail", 0, animationFrame / maxFrame);
        railAnimation->Update(0);
    }
    if (!railBone) return;
    float x, y, z, yaw, pitch;
    const engine::Ref<SandboxManager> sandbox = SandboxManager::instance();
    if (sandbox && sandbox->ManualCamera()) {
        x = sandbox->CamX(), y = sandbox->CamY(), z = sandbox->CamZ();
        yaw = sandbox->CamYaw(), pitch = sandbox->CamPitch();
    } else {
        RailOffsets(x, y, z, yaw, pitch);
        // Hands the table's values to the panel, so that it holds the offsets in use until manual
        // control is turned on.
        if (sandbox) sandbox->SetCamera(x, y, z, yaw, pitch);
    }
    // The position restarts from the bone each time, so repeated calls at one frame do not pile up
    // the offsets.
    transform().SetPosition(railBone->position());
    const engine::Vec3 forward = railBone->forward();
    if (forward.Length() > 0) transform().SetRotation(engine::Quat::LookRotation(forward));
    transform().Translate({x, y, z});
    // Multiplying from the left turns the camera about the world's up, however the bone is tilted.
    // The pitch is applied after it.
    transform().SetRotation(engine::Quat::AngleAxis(yaw, engine::Vec3::Up) * transform().rotation());
    transform().Rotate({pitch, 0, 0});
}

void CameraController::ZoomIn(float frame) {
    totalTimer = TIME_FOR_ZOOM_IN;
    timer = 0;
    nextMode = Mode::POINT;
    mode = Mode::TRANSITION;
    // Must be saved before SetRailCamera, which moves the camera itself.
    fromPosition = transform().position();
    fromRotation = transform().rotation();
    animationFrame = frame;
    // The camera is posed at its destination just to read that pose, then put back, so the view
    // does not jump before the blend starts.
    SetRailCamera();
    toPosition = transform().position();
    toRotation = transform().rotation();
    transform().SetPosition(fromPosition);
    transform().SetRotation(fromRotation);
    RefreshTowerPoints();
    if (const engine::Ref<SandboxManager> sandbox = SandboxManager::instance()) sandbox->SetKeyFrame(animationFrame);
}

void CameraController::ZoomIn(const ZoomSphere& sphere) { ZoomIn(sphere.AnimationFrame()); }

void CameraController::ZoomOut() {
    // On the circle the camera looks inwards, so its place is opposite to its view. A rail view
    // along +z gives -90 degrees, the -z side, from where it looks along +z again.
    const engine::Vec3 d = railBone ? railBone->forward() : transform().forward();
    ZoomOut(Degrees(-d.z, -d.x));
}

void CameraController::ZoomOut(float angle) {
    // Set first, because CameraPosition below reads it to find the end pose.
    rotationAngle.Value(angle);
    totalTimer = TIME_FOR_ZOOM_OUT;
    timer = 0;
    nextMode = Mode::WORLD;
    mode = Mode::TRANSITION;
    fromPosition = transform().position();
    fromRotation = transform().rotation();
    toPosition = CameraPosition();
    toRotation = CameraRotation(toPosition);
    RefreshTowerPoints();
}

void CameraController::StopMomentum() const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (game && game->inputManager()) game->inputManager()->OnSwipeFinish({});
}

void CameraController::SetAutoAngle(float angle) {
    automatic = true;
    // A negative frame marks a ride that ends in the world view, without a zoom in.
    targetFrame = -1;
    autoTimer = 0;
    targetAngle = angle;
    autoFirstAngle = rotationAngle;
    StopMomentum();
}

void CameraController::SetAutoFrame(float frame) {
    targetFrame = frame;
    automatic = true;
    autoTimer = 0;
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<ZoomSphere> sphere = game && game->world() ? game->world()->ZoomSphereAt(frame) : nullptr;
    // The angle is needed even when the ride starts on the rail, since a far target leads through
    // the world view. Without a sphere at that frame the current angle is kept.
    targetAngle = sphere ? sphere->Degrees() : rotationAngle.Value();
    // During a transition neither start is recorded here; UpdateTransition records it on arrival.
    if (mode == Mode::WORLD) autoFirstAngle = rotationAngle;
    if (mode == Mode::POINT) autoFirstFrame = animationFrame;
    StopMomentum();
}

void CameraController::CancelAuto() {
    automatic = false;
    if (mode == Mode::TRANSITION) mode = Mode::WORLD;
}

void CameraController::SetImmediateFrame(float frame) {
    automatic = false;
    animationFrame = frame;
    mode = Mode::POINT;
    MoveRail(0);
    TellHudZoom(true);
}

void CameraController::SetImmediateAngle(float angle) {
    mode = Mode::WORLD;
    automatic = false;
    rotationAngle.Value(angle);
    Rotate(0);
    TellHudZoom(false);
}

// Leaves the mode and the rail frame alone, so HideSheepCamera can return the camera to the rail
// pose from that frame.
void CameraController::ShowSheepCamera() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (!game) return;
    game->SetFrozen(true);
    if (game->inputManager()) game->inputManager()->CloseActiveMenus(false);
    if (const engine::Ref<engine::Transform> view = game->world() ? game->world()->sheepCamera() : nullptr) {
        transform().SetPosition(view->position());
        transform().SetRotation(view->rotation());
    }
}

void CameraController::HideSheepCamera() {
    SetRailCamera();
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetFrozen(false);
}

void CameraController::StartQueuedProtocol() {
    // The request is cleared before anything can fail, so it is tried once at most. If an
    // automatic ride is still going on, the two powers lose their selection instead of starting.
    const int protocol = std::exchange(queuedProtocol, -1);
    const engine::Ref<HudGame> hud = HudGame::Instance();
    GuiProtocolManager* protocols = hud ? hud->ProtocolManager() : nullptr;
    if (!protocols) return;
    if (automatic) {
        protocols->ResetSelection(GuiProtocolManager::POWER_FLY);
        protocols->ResetSelection(GuiProtocolManager::POWER_SLEEP);
    } else if (protocol == GuiProtocolManager::POWER_FLY || protocol == GuiProtocolManager::POWER_SLEEP) {
        protocols->StartProtocol(protocol);
    }
}

// Holds one request at a time: a second is refused until a finished zoom out has taken the first.
bool CameraController::QueueProtocol(int protocol) {
    if (queuedProtocol >= 0) return false;
    queuedProtocol = protocol;
    return true;
}

void CameraController::OnUpdate() {
    const float dt = engine::Time::Delta();
    if (automatic) autoTimer += dt;
    // Runs before the transition step, so a zoom that it starts makes its first move in the same
    // update.
    if (automatic) UpdateAuto(dt);
    if (mode == Mode::POINT && SandboxManager::instance()) FollowTypedCamera();
    if (mode == Mode::TRANSITION) UpdateTransition(dt);
}

void CameraController::FollowTypedCamera() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<InputManager> input = game ? game->inputManager() : nullptr;
    // Cutscenes and disabled input keep the camera from being placed again here.
    if (!game || game->CutscenePlaying() || (input && input->disabled)) return;
    MoveRail(0);
}

void CameraController::UpdateAuto(float) {
    if (mode == Mode::WORLD) {
        const float p = autoTimer / TIME_FOR_AUTO_SCROLL;
        if (p < 1) {
            rotationAngle.Value(rotationAngle.Lerp(autoFirstAngle, targetAngle, p));
            Rotate(0);
            return;
        }
        automatic = false;
        const engine::Ref<Tutorial> tutorial = LevelTutorial();
        if (targetFrame >= 0) {
            // The tutorial is told of the finished scroll as this zoom starts; OnZoomedIn follows
            // when it lands.
            ZoomIn(targetFrame);
            if (tutorial) tutorial->OnRailScrollFinished();
        } else if (tutorial) {
            tutorial->OnWorldScrollFinished();
        }
        return;
    }
    if (mode != Mode::POINT) return;
    // From frame 50 to 300 is 250 frames, too far to slide. The ride stays automatic through the
    // zoom out, and the world branch above then turns to the target angle and zooms in.
    if (std::fabs(animationFrame - targetFrame) > kFarAutoFrames) {
        ZoomOut();
        TellHudZoom(false);
        return;
    }
    const float p = autoTimer / TIME_FOR_AUTO_MOVE;
    if (p < 1) {
        // From frame 100 to 180, 0.25 s of the 0.5 s gives p = 0.5 and frame 140.
        animationFrame = autoFirstFrame + p * (targetFrame - autoFirstFrame);
        MoveRail(0);
        return;
    }
    automatic = false;
    if (const engine::Ref<Tutorial> tutorial = LevelTutorial()) tutorial->OnRailScrollFinished();
}

void CameraController::UpdateTransition(float dt) {
    timer += dt;
    if (timer < totalTimer) {
        const float t = timer / totalTimer;
        const float e = std::clamp(nextMode == Mode::POINT ? Easings::SmootherStep(t) : ZoomOutEase(t), 0.f, 1.f);
        transform().SetPosition(fromPosition + (toPosition - fromPosition) * e);
        transform().SetRotation(engine::Lerp(fromRotation, toRotation, e));
        return;
    }
    mode = nextMode;
    transform().SetPosition(toPosition);
    transform().SetRotation(toRotation);
    // A ride that goes on after the zoom starts its next leg from zero time, and from the frame or
    // angle recorded below.
    autoTimer = 0;
    const engine::Ref<Tutorial> tutorial = LevelTutorial();
    if (mode == Mode::POINT) {
        autoFirstFrame = animationFrame;
        if (tutorial) tutorial->OnZoomedIn();
        TellHudZoom(true);
        RefreshTowerPoints();
        return;
    }
    autoFirstAngle = rotationAngle;
    if (tutorial) tutorial->OnZoomedOut();
    TellHudZoom(false);
    RefreshTowerPoints();
    // Comes last, once the mode is WORLD and the tutorial, the HUD and the tower points know of
    // it.
    StartQueuedProtocol();
}

}  // namespace Kz9Tower
