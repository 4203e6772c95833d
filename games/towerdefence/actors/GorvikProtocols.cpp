/*
 * Plays the hero's protocols: a cutscene starts, the camera flies along a rail, and an effect on
 * the level goes off partway. ProtocolAction::Update steps from the opening through the running
 * timeline to the end, while the frames in ProtocolTimeline decide when the level thaws and when
 * PerformAction runs. SetToEnd makes up for whichever of the two is still due, so a cutscene cut
 * short keeps its effect. Actions based on ZoomOutProtocolAction first give the hero time to fly
 * out of the world view. Update does nothing before Start or after Finish, except that the
 * firewall's box keeps its own clock.
 */
#include "games/towerdefence/actors/GorvikProtocols.h"

#include <algorithm>
#include <utility>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/Factories.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

// Gives an empty list when the game, world or manager is absent, so callers can loop without
// checks. The vector is the caller's own: a hit that changes the manager's list does not disturb a
// loop over this one. Entries can still be null, so the loops test them.
std::vector<engine::Ref<BaseEnemy>> LevelEnemies() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    const engine::Ref<EnemyManager> enemies = world ? world->enemyManager() : nullptr;
    return enemies ? enemies->Enemies() : std::vector<engine::Ref<BaseEnemy>>{};
}

void SetFade(const engine::Ref<engine::Animator>& fade, bool active) {
    if (fade) fade->SetBool("Active", active);
}

constexpr float kRailBow = 0.75f;   ///< Where along the rail its bend lies.
constexpr float kRailSideways = 5;  ///< How far the bend lies to the camera's left.
constexpr float kBoxTurn = 180;     ///< A target marker turns its back to the camera.
constexpr float kMarkerTilt = -10;  ///< Its sign leans back a little.
constexpr float kWallQuarterTurn = 90;

engine::Ref<GameKZ9> Level() { return GameKZ9::instance(); }

engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = Level();
    return game ? game->world() : nullptr;
}

engine::Ref<CameraController> LevelCamera() {
    const engine::Ref<World> world = LevelWorld();
    return world ? world->camera() : nullptr;
}

engine::Ref<Tutorial> LevelTutorial() {
    const engine::Ref<GameKZ9> game = Level();
    return game ? game->tutorial() : nullptr;
}

/// The level's menus close, and the protocol's selection with them.
void CloseMenus() {
    const engine::Ref<GameKZ9> game = Level();
    if (const engine::Ref<InputManager> input = game ? game->inputManager() : nullptr) input->CloseActiveMenus(true);
}

/// A protocol's target marker, at its point, with its back to the camera and its sign leaning towards it.
void PlaceMarker(const char* name, engine::Vec3 at) {
    // The position has to be set before the turn, since LookAt aims from where the marker stands.
    // The half turn then leaves its back to the camera. Without a camera it only gets the half
    // turn, and without a child there is no sign to lean.
    const engine::Ref<engine::SceneObject> marker = engine::SceneObject::Find(name);
    if (!marker) return;
    engine::Transform& place = marker->transform();
    place.SetPosition(at);
    if (const engine::Ref<CameraController> camera = LevelCamera()) place.LookAt(camera->transform().position());
    place.Rotate({0, kBoxTurn, 0});
    if (place.ChildCount() == 0) return;
    engine::Transform& sign = place.Child(0);
    sign.SetRotation(engine::Quat::Identity);
    sign.LookAt(place.position());
    sign.Rotate({kMarkerTilt, 0, 0});
}

engine::Ref<engine::SceneObject> CommonAsset(const char* name) {
    return Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, name);
}

// The pointer refers into the scene object and outlives the local Ref, so it is meant to be read
// at once and not kept. Null means that no object has this name; callers then use the hero's own
// position and rotation.
const engine::Transform* SourceOf(const char* name) {
    const engine::Ref<engine::SceneObject> source = engine::SceneObject::Find(name);
    return source ? &source->transform() : nullptr;
}

}  // namespace

// The frame fields are compared with the timeline's time multiplied by kTimelineFrameRate, so they
// count frames at that rate and not rendered frames.
void ProtocolTimeline::Describe(engine::Type<ProtocolTimeline>& type) {
    type.Field("cameraRail", &ProtocolTimeline::cameraRail)
        .Field("zoomInStartFrame", &ProtocolTimeline::zoomInStartFrame)
        .Field("zoomInEndFrame", &ProtocolTimeline::zoomInEndFrame)
        .Field("actionFrame", &ProtocolTimeline::actionFrame)
        .Field("unfreezeFrame", &ProtocolTimeline::unfreezeFrame)
        .Field("zoomOutStartFrame", &ProtocolTimeline::zoomOutStartFrame)
        .Field("zoomOutEndFrame", &ProtocolTimeline::zoomOutEndFrame);
}

// Starts and stops with zero slope, so the camera does not jerk at either end of the rail. For
// example 0.25 gives 0.1875 - 0.03125 = 0.15625, and 0.5 gives 0.5. The clamp lets callers pass
// shares from before the start or after the end of a move.
float RailEase(float s) {
    s = std::clamp(s, 0.f, 1.f);
    return 3 * s * s - 2 * s * s * s;
}

ProtocolAction::ProtocolAction(GorvikActor& gorvik, std::string cutsceneName)
    : GorvikAction(gorvik), cutsceneName(std::move(cutsceneName)) {
    if (const engine::Ref<engine::SceneObject> blackFade = engine::SceneObject::Find("BlackFade"))
        fade = blackFade->GetComponentInChildren<engine::Animator>();
}

Destination ProtocolAction::GetDestination(engine::Ref<TowerPoint>&, engine::Ref<Hotspot>&) const {
    return Destination::POINT_CENTER;
}

void ProtocolAction::Update() {
    if (!started || finished) return;
    switch (state) {
        case STATE_BEGIN: BeginCutscene(); break;
        case STATE_CUTSCENE: {
            const float frame = timeline ? static_cast<float>(timeline->time()) * kTimelineFrameRate : 0;
            const engine::Ref<GameKZ9> game = GameKZ9::instance();
            // Thaw and Act are tested with >=, because a slow step can jump past the exact frame.
            // Frozen() and acted keep them from repeating on later steps. Without a
            // ProtocolTimeline neither fires here, and both are left to SetToEnd.
            if (game && game->Frozen() && protocol && frame >= static_cast<float>(protocol->unfreezeFrame)) Thaw();
            if (!acted && protocol && frame >= static_cast<float>(protocol->actionFrame)) Act();
            FlyRail(frame);
            break;
        }
        // Reached on the step after SetToEnd. The hero is shown again before Finish, because the
        // overrides of Finish start his next movement or animation.
        case STATE_END:
            gorvik.Show(true);
            Finish();
            break;
    }
}

void ProtocolAction::BeginCutscene() {
    gorvik.Show(false);
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (game) {
        game->SetFrozen(true);
        game->SetCutscenePlaying(true);
    }
    SetFade(fade, true);
    if (const engine::Ref<GameplayListener> listener = engine::FindComponent<GameplayListener>())
        timeline = listener->SetCutscene(cutsceneName);
    if (const engine::Ref<engine::SceneObject> cutscene = engine::SceneObject::Find(cutsceneName))
        protocol = cutscene->GetComponent<ProtocolTimeline>();
    // The rail starts where the camera is, and bows out to the camera's left on its way.
    const engine::Ref<CameraController> camera = LevelCamera();
    if (protocol && protocol->cameraRail && camera) {
        QuadraticBezierCurve& rail = *protocol->cameraRail;
        rail.transform().SetPosition(camera->transform().position());
        rail.transform().SetRotation(camera->transform().rotation());
        if (rail.bezier && rail.point1 && rail.point2) {
            // The bend lies three quarters of the way from point1 to point2, and is then pushed
            // sideways. With the points 40 apart it lies 30 along and 5 to the side. Position
            // before Translate: the other way round, the sideways push would be overwritten.
            rail.bezier->SetPosition(rail.point1->position() +
                                     (rail.point2->position() - rail.point1->position()) * kRailBow);
            rail.bezier->Translate({-kRailSideways, 0, 0});
        }
    }
    // Has to come before SetToEnd, which sets STATE_END; set afterwards, it would send a protocol
    // without a timeline back to waiting for a cutscene that never runs.
    state = STATE_CUTSCENE;
    // Without its cutscene the protocol still acts, and ends at once.
    if (!timeline) SetToEnd();
}

// Sets the camera from the frame alone, with no memory of the last step, so uneven steps cannot
// make it drift. It goes in along the curve and comes back on the straight line between the
// points. Between zoomInEndFrame and zoomOutStartFrame the share stays clamped at 1 and the camera
// holds still.
void ProtocolAction::FlyRail(float frame) const {
    const engine::Ref<CameraController> camera = LevelCamera();
    if (!protocol || !protocol->cameraRail || !camera) return;
    const QuadraticBezierCurve& rail = *protocol->cameraRail;
    if (!rail.point1 || !rail.point2) return;
    // At least 1, so that equal or reversed frames do not divide by zero or flip the direction.
    const auto span = [](int from, int to) { return static_cast<float>(std::max(to - from, 1)); };
    const bool out = frame >= static_cast<float>(protocol->zoomOutStartFrame);
    // Counts down on the way out. With a zoom out from frame 100 to 140, frame 110 gives 30 / 40 =
    // 0.75, eased to 0.84375, so the camera is still about 84% of the way towards point2. At frame
    // 140 it is back at point1.
    const float s = out ? RailEase((static_cast<float>(protocol->zoomOutEndFrame) - frame) /
                                   span(protocol->zoomOutStartFrame, protocol->zoomOutEndFrame))
                        : RailEase((frame - static_cast<float>(protocol->zoomInStartFrame)) /
                                   span(protocol->zoomInStartFrame, protocol->zoomInEndFrame));
    const engine::Vec3 from = rail.point1->position(), to = rail.point2->position();
    camera->transform().SetPosition(out ? from + (to - from) * s : rail.Position(s));
    camera->transform().SetRotation(engine::Slerp(rail.point1->rotation(), rail.point2->rotation(), s));
}

void ProtocolAction::Thaw() {
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetFrozen(false);
    SetFade(fade, false);
}

void ProtocolAction::Act() {
    // Set before the effect runs, so that a call to SetToEnd from within PerformAction would not
    // set it off a second time.
    acted = true;
    PerformAction();
}

// Ends the cutscene from any point. A level still frozen is thawed and an effect still due is
// performed now, in the same order as on the timeline when unfreezeFrame comes first. Finish is
// not called here but by the next Update, through STATE_END.
void ProtocolAction::SetToEnd() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (game && game->Frozen()) Thaw();
    if (!acted) Act();
    // FlyRail moves the camera only when there is a cameraRail, so without one the camera is left
    // alone.
    if (const engine::Ref<CameraController> camera = LevelCamera(); camera && protocol && protocol->cameraRail)
        camera->MoveRail(0);
    if (game) game->SetCutscenePlaying(false);
    state = STATE_END;
}

// Protocols from the world view.

Destination ZoomOutProtocolAction::GetDestination(engine::Ref<TowerPoint>&, engine::Ref<Hotspot>&) const {
    return Destination::WORLD;
}

void ZoomOutProtocolAction::Start() {
    GorvikAction::Start();
    gorvik.LeaveZoomOut();
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance(); game && game->inputManager())
        game->inputManager()->disabled = true;
}

void ZoomOutProtocolAction::Update() {
    if (!started || finished) return;
    // Holds back the whole cutscene, since BeginCutscene hides the hero and would cut off his exit
    // flight. The step in which the wait runs out goes straight on to the cutscene, and left keeps
    // the wait from being repeated.
    if (!left) {
        timer += engine::Time::Delta();
        if (timer < TIME_TO_LEAVE) return;
        left = true;
    }
    ProtocolAction::Update();
}

void ZoomOutProtocolAction::Finish() {
    GorvikAction::Finish();
    gorvik.TeleportToWorld(true);
}

SleepAction2::SleepAction2(GorvikActor& gorvik) : ZoomOutProtocolAction(gorvik, "SleepmodeCutscene1") {}

// Puts the enemies on the ground to sleep and leaves fliers out. Each enemy needs a buff of its
// own, because the move gives ownership away. The level's sleepTimer is taken from the table row,
// so it is set even when no enemy was affected.
void SleepAction2::PerformAction() {
    const DemoData* tables = Settings::data();
    if (!tables) return;
    for (const engine::Ref<BaseEnemy>& enemy : LevelEnemies()) {
        if (!enemy || enemy->IsFlier()) continue;
        std::unique_ptr<Buff> sleep = FactoryBuff(*tables).Create(BUFF_SLEEP, *enemy);
        if (sleep && sleep->fxScaling) sleep->fxScale = enemy->Data().fxScale;
        enemy->AddGenericBuff(std::move(sleep));
    }
    const DataBuff* row = tables->GetDataBuff(BUFF_SLEEP);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance(); game && row) game->sleepTimer = row->duration;
}

// The bombard.

Bombard2Action::Bombard2Action(GorvikActor& gorvik, engine::Vec3 endPosition)
    : ProtocolAction(gorvik, "BombardCutscene1"), endPosition(endPosition) {
    // Read once here, because Start needs the radius to gather its targets. Without tables or a
    // matching row, radius keeps its initial value.
    const DemoData* tables = Settings::data();
    if (const DataBullet* shell = tables ? tables->GetDataBullet(GORVIK_BULLET_ID) : nullptr)
        radius = shell->outerRadius;
}

void Bombard2Action::Start() {
    GorvikAction::Start();
    CloseMenus();
    gorvik.SetAnimatorTrigger("BeforePostBombard");
    targets.clear();
    // The targets are fixed at Start, before the cutscene: enemies that walk into the circle later
    // are not on the list. The collider may sit on a child object, hence the second search among
    // the parents. Enemies without hit points are left out.
    for (const engine::Ref<engine::Collider>& hit : engine::Physics::OverlapSphere(endPosition, radius)) {
        if (!hit) continue;
        engine::Ref<BaseEnemy> enemy = hit->object().GetComponent<BaseEnemy>();
        if (!enemy) enemy = hit->object().GetComponentInParent<BaseEnemy>();
        if (enemy && enemy->Hp() > 0) targets.push_back(enemy);
    }
    PlaceMarker("BombardTarget", endPosition);
}

void Bombard2Action::PerformAction() {
    const engine::Transform* source = SourceOf("Bombard_Source");
    const engine::Vec3 from = source ? source->position() : gorvik.transform().position();
    const engine::Quat turn = source ? source->rotation() : gorvik.transform().rotation();
    const engine::Ref<engine::SceneObject> shell = FactoryBullet::Create(GORVIK_BULLET_ID, from, turn, nullptr);
    const engine::Ref<GorvikBullet> bullet = shell ? shell->GetComponent<GorvikBullet>() : nullptr;
    const DemoData* tables = Settings::data();
    if (!bullet || !tables) return;
    bullet->SetDamageAndType(tables->GameData().bombardDamage, DamageType::SPECIAL);
    bullet->InitMovement(nullptr, endPosition);
    bullet->SetTargets(targets);
}

void Bombard2Action::Finish() {
    GorvikAction::Finish();
    if (const engine::Ref<Tutorial> tutorial = LevelTutorial()) tutorial->OnBombardFinished();
    gorvik.RestartZoomedCamera();
    gorvik.SetAnimatorTrigger("PostBombard");
}

// The firewall.

FirewallAction::FirewallAction(GorvikActor& gorvik, engine::Vec3 target)
    : ProtocolAction(gorvik, "FirewallCutscene1"), firewallPosition(target), firewallRotation(engine::Quat::Identity) {
    // The point is first moved onto the firewall ground, then the nearest edge of the path is
    // looked up from there. Only when both searches succeed is confirmed set; if just the edge is
    // missing, the snapped position stays but the rotation remains Identity.
    const auto ground = engine::NavMesh::SamplePosition(target, kGroundReach, kFirewallGround);
    if (!ground) return;
    firewallPosition = ground->position;
    const auto edge = engine::NavMesh::FindClosestEdge(firewallPosition, kPathGround);
    if (!edge) return;
    // Points from the path's edge to the wall, flattened so that the wall stands upright on
    // sloping ground. A point right on the edge gives length zero and no direction, hence
    // Identity. With the edge at (0, 0, 0) and the wall at (2, 0.5, 0), across is (2, 0, 0), and
    // the quarter turn makes the wall face along z.
    engine::Vec3 across = firewallPosition - edge->position;
    across.y = 0;
    const engine::Quat facing = across.Length() > 0 ? engine::Quat::LookRotation(across) : engine::Quat::Identity;
    firewallRotation = engine::Quat::AngleAxis(kWallQuarterTurn, engine::Vec3::Up) * facing;
    confirmed = true;
}

void FirewallAction::Start() {
    GorvikAction::Start();
    CloseMenus();
    gorvik.SetAnimatorTrigger("BeforePostBombard");
    PlaceMarker("FirewallTarget", firewallPosition);
}

// Only launches the box; the wall itself comes later from MoveBox. The start position and rotation
// are stored because MoveBox blends from them on each step, and both flag and timer are reset for
// the new box.
void FirewallAction::PerformAction() {
    const engine::Ref<engine::SceneObject> model = CommonAsset("FirewalltBox");
    if (!model) return;
    const engine::Transform* source = SourceOf("Firewall_Source");
    boxFromPos = source ? source->position() : gorvik.transform().position();
    boxFromRot = source ? source->rotation() : gorvik.transform().rotation();
    boxToRot = engine::Quat::Identity;
    engine::SceneObject& box = engine::Clone(*model, {.position = boxFromPos, .rotation = boxFromRot});
    firewallBox = box.GetComponentInChildren<engine::Animator>();
    boxObject = box;
    alreadyMoved = false;
    boxTimer = 0;
}

void FirewallAction::Update() {
    ProtocolAction::Update();
    // Runs after the cutscene's step, so a box made in this step already moves in it. It does not
    // depend on finished: the box carries on after the protocol ends, for as long as Update is
    // called.
    if (boxObject) MoveBox();
}

// Flies the box in a straight line to its place, then builds the wall, then removes the box. The
// timer restarts on landing, so TIME_FOR_FIREWALL and TIME_TO_OPEN_BOX both count from there. The
// wall must not be due later than the removal, since nothing runs here once the box is gone.
void FirewallAction::MoveBox() {
    boxTimer += engine::Time::Delta();
    engine::Transform& box = boxObject->transform();
    if (!alreadyMoved) {
        if (boxTimer < TIME_FOR_BOX_TRAVEL) {
            const float t = boxTimer / TIME_FOR_BOX_TRAVEL;
            box.SetPosition(boxFromPos + (firewallPosition - boxFromPos) * t);
            box.SetRotation(engine::Slerp(boxFromRot, boxToRot, t));
            return;
        }
        // The last step of the flight stops short of t = 1, so the box is put exactly on its
        // target here.
        box.SetPosition(firewallPosition);
        box.SetRotation(boxToRot);
        if (firewallBox) firewallBox->SetTrigger("Build");
        alreadyMoved = true;
        alreadyCreatedFirewall = false;
        boxTimer = 0;
        return;
    }
    if (!alreadyCreatedFirewall && boxTimer >= TIME_FOR_FIREWALL) {
        alreadyCreatedFirewall = true;
        if (const engine::Ref<engine::SceneObject> wall = CommonAsset("GorvikFirewall"))
            engine::Clone(*wall, {.position = firewallPosition, .rotation = firewallRotation});
    }
    if (boxTimer >= TIME_TO_OPEN_BOX) {
        engine::Destroy(*boxObject);
        // Clearing the reference is what stops Update from calling MoveBox again on the destroyed
        // box.
        boxObject = nullptr;
        firewallBox = nullptr;
    }
}

void FirewallAction::Finish() {
    GorvikAction::Finish();
    gorvik.RestartZoomedCamera();
    gorvik.SetAnimatorTrigger("PostBombard");
}

// The air-to-air strike.

AirToAirAction::AirToAirAction(GorvikActor& gorvik) : ZoomOutProtocolAction(gorvik, "A2ACutscene1") {}

void AirToAirAction::PerformAction() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    bool anyFlier = false;
    // Marks each flier with a rocket effect where it is now; the hit itself waits for killTimer.
    // With no flier the timer is not started, and Update has nothing to do.
    for (const engine::Ref<BaseEnemy>& enemy : LevelEnemies()) {
        if (!enemy || !enemy->IsFlier()) continue;
        anyFlier = true;
        if (world) world->CreateEffect("aniFxA2ARocket", enemy->transform().position(), nullptr, false, 1, -1);
    }
    if (anyFlier) killTimer = TIME_TO_KILL;
}

void AirToAirAction::Update() {
    ZoomOutProtocolAction::Update();
    // The hit lands once, in the step where the timer falls to zero or below, since later steps
    // return here. It is dropped if the action finishes first, so TIME_TO_KILL has to fit into
    // what remains of the cutscene after actionFrame.
    if (killTimer <= 0 || finished) return;
    killTimer -= engine::Time::Delta();
    if (killTimer > 0) return;
    // The list is read afresh, so fliers that arrived after the rockets appeared are hit too.
    for (const engine::Ref<BaseEnemy>& enemy : LevelEnemies())
        if (enemy && enemy->IsFlier()) enemy->OnHit(nullptr, 1, DamageType::AIR_TO_AIR, false);
}

void AirToAirAction::Finish() {
    ZoomOutProtocolAction::Finish();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (const engine::Ref<Tutorial> tutorial = game ? game->tutorial() : nullptr) tutorial->OnAirToAirFinished();
}

}  // namespace Kz9Tower
