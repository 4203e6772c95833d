/*
 * Runs the cutscenes before and after a race, on top of shared helpers that find a scene timeline
 * and switch the race and HUD cameras. Each manager's Start finds, places and plays its timeline,
 * and its Update waits for that to stop before moving to the next phase. The intro then charges
 * the karts and asks the HUD for the countdown; the outro adds the end screen. The trigger
 * components are filled in by the managers and act later, when the timeline enables their objects.
 * A missing timeline counts as finished, so the race still goes on.
 */
#include "games/kart/race/cutscenes/TimelineManager.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/ai/AIInstance.h"
#include "games/kart/race/cutscenes/OutroVehicle.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/GuiEndLevelTT.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/world/presentation/MaterialSwapper.h"
#include "games/kart/world/presentation/SfxController.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/track/FakeVehicle.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

// Upgrade level from which ShowBodyOfLevel picks the super-charged body.
constexpr int kTopLevel = 3;

// Looks through all descendants, each child before its own children, so a part is found at
// whatever depth the cutscene keeps it.
engine::Ref<engine::SceneObject> Below(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        if (child->object().name() == name) return child->object();
        if (auto found = Below(child->object(), name)) return found;
    }
    return nullptr;
}

// The HUD is drawn by a camera on the first child of the race camera's rig; null when the rig has
// no child or that child has no camera.
engine::Ref<engine::Camera> HudCamera(const GameCamera& camera) {
    const engine::Transform& rig = camera.transform();
    if (rig.ChildCount() == 0) return nullptr;
    return rig.Child(0).object().GetComponent<engine::Camera>();
}

// Accepts null, so callers can pass the result of a lookup straight in.
void Enable(const engine::Ref<engine::Camera>& camera, bool on) {
    if (camera) camera->SetEnabled(on);
}

}  // namespace

// The intro hides the HUD as well; the outro passes false, because its finish message appears
// while the cutscene runs.
void TimelineManager::DisableGameCamera(bool uiToo) {
    const engine::Ref<GameCamera> camera = race.Camera();
    if (!camera) return;
    Enable(camera->Component(), false);
    if (uiToo) Enable(HudCamera(*camera), false);
}

void TimelineManager::EnableGameCamera(bool uiOnly) {
    const engine::Ref<GameCamera> camera = race.Camera();
    if (!camera) return;
    Enable(HudCamera(*camera), true);
    if (!uiOnly) Enable(camera->Component(), true);
}

// False without a timeline too, which lets each Update pass a missing cutscene instead of waiting
// for it.
bool TimelineManager::IsPlaying() const { return timeline && timeline->IsPlaying(); }

// Enables the named child before taking its player, but does not start it: the caller plays it
// once the scene is placed. The warning covers both a missing child and a child without a player.
void TimelineManager::FindTimeline(const engine::SceneObject& root, const std::string& cutscene) {
    if (const engine::Ref<engine::SceneObject> child = root.FindChild(cutscene)) {
        child->SetActive(true);
        timeline = child->GetComponent<engine::TimelinePlayer>();
    }
    if (!timeline)
        Pavo::SApplication::Warn("The race scene has no cutscene \"" + engine::Strings::Excerpt(cutscene) + "\"");
}

// The intro.

void IntroManager::Start() {
    phase = State::Cutscene;
    DisableGameCamera(true);
    const engine::Ref<Vehicle> player = race.Player();
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("IntroCutscene");
    if (root && player) {
        FindTimeline(*root, player->Data().introCutscene);
        // Hangs the cutscene on the player's kart and clears its local offset, turn and scale, so
        // the timeline plays around the kart wherever it stands on the grid.
        if (player->relativeX) {
            root->transform().SetParent(player->relativeX->transform(), engine::Keep::Local);
            root->transform().SetLocalPosition({});
            root->transform().SetLocalRotation(engine::Quat::Identity);
            root->transform().SetLocalScale(engine::Vec3::One);
        }
    }
    if (timeline) timeline->Play();
    if (root && player && root->transform().ChildCount() > 1) {
        if (const auto trigger = root->transform().Child(1).object().GetComponent<IntroIdleTrigger>()) {
            // IntroIdleTrigger does nothing until it has a kart, so it is given the player's here.
            trigger->charController = player;
        }
    }
    // The child's meter fills again in the start charge, before the countdown.
    if (player) player->EmptyTurbo();
    if (const auto hud = race.Hud()) hud->SetTurbo(0, true);
    startTurboFlag = true;
}

// Goes from cutscene to pause to countdown. The charge begins in the pause's first step, and both
// timers then fall by the same amounts: when the pause of 1 second is over, 0.25 of the charge's
// 1.25 seconds remain, and they run on under the countdown.
void IntroManager::Update(float deltaTime) {
    switch (phase) {
        case State::Cutscene:
            if (IsPlaying()) break;
            phase = State::BeforeReady;
            timer = kPauseBeforeReady;
            EnableGameCamera(false);
            // The whole cutscene is hidden once the game cameras are back, so its objects do not
            // stay on the grid.
            if (const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("IntroCutscene")) {
                root->SetActive(false);
            }
            break;
        case State::BeforeReady:
            timer -= deltaTime;
            if (timer <= 0) {
                phase = State::ReadySet;
                if (const auto hud = race.Hud()) hud->ShowCountdown();
            } else if (timer <= kPauseBeforeReady && startTurboFlag) {
                turboTimer = kStartChargeTime;
                startTurboFlag = false;
                for (const engine::Owned<Vehicle>& vehicle : race.Vehicles()) vehicle->CarStartAnimation(true);
                if (const engine::Ref<Vehicle> player = race.Player()) player->Sfx().ForceEngineStart();
            }
            break;
        case State::ReadySet:
        case State::Finished: break;
    }
    // Outside the switch on purpose of the overlap: the charge outlasts BeforeReady and has to
    // keep advancing in ReadySet.
    if (!startTurboFlag && turboTimer > 0) AdvanceStartCharge(deltaTime);
}

// Turns the time left into a charge from 0 to 1 that fills the HUD's meter, raises every kart's
// speed and sounds a note at each whole step. Halfway, with 0.625 seconds left, the meter is half
// full and the speed is half of `startingSpeed`.
void IntroManager::AdvanceStartCharge(float deltaTime) {
    const DataVehicleCommon& common = race.Config().VehicleCommon();
    const float steps = common.turboCoinsRequired;
    // The step reached before this frame, to compare with the one after it. With 5 steps, going
    // from 1.01 to 0.99 seconds left moves the charge from 0.96 to 1.04 steps, so `now` passes
    // `before` and the first note sounds.
    const auto before = static_cast<int>(std::floor(steps * (1 - turboTimer / kStartChargeTime)));
    // Stopping at exactly 0 is what makes the comparison with 0 below hold.
    turboTimer = std::max(turboTimer - deltaTime, 0.f);
    const float t = turboTimer / kStartChargeTime;
    const auto now = static_cast<int>(std::floor(steps * (1 - t)));
    if (const auto hud = race.Hud()) hud->SetTurbo(1 - t, false);
    for (const engine::Owned<Vehicle>& vehicle : race.Vehicles()) {
        vehicle->currentSpeed = common.startingSpeed * std::clamp(1 - t, 0.f, 1.f);
    }
    // The wheels of those about to make a turbo start spin on the spot.
    for (const std::unique_ptr<AIInstance>& ai : race.AiPlayers()) {
        if (ai->markForTurboStart) ai->Kart().Vfx().SetActive("aniFxWheelSparks", true);
    }
    // One sound a frame at most: a long frame that crosses several steps plays only the last
    // one's. The final step has the coin sound in place of a count.
    if (now > before) {
        Pavo::SApplication::PlaySound(
            now == static_cast<int>(steps) ? Global::CoinSound(6) : Global::IntroCountSound(now), 1);
    }
    // Reached once, since Update stops calling this when the timer is no longer above 0.
    if (turboTimer == 0) {
        if (const engine::Ref<Vehicle> player = race.Player()) player->FillTurbo();
    }
}

// At the start: the wheels stop spinning on the spot.
void IntroManager::Finish() {
    // Ends the start animation that Update switched on for each kart when the charge began.
    for (const engine::Owned<Vehicle>& vehicle : race.Vehicles()) vehicle->CarStartAnimation(false);
}

void IntroIdleTrigger::Describe(engine::Type<IntroIdleTrigger>& type) {
    type.Field("charController", &IntroIdleTrigger::charController);
}

void IntroIdleTrigger::OnEnable() {
    if (charController && charController->Data().vehicleId != "Pemblet") charController->IntroIdleAnimation();
}

// The outro.

OutroManager::OutroManager(RailsGame& race, const DataVehicle& racer, int place, float horizontal, int level)
    : TimelineManager(race), racer(racer), place(place), horizontal(horizontal), level(level) {}

// The racer's kart stands in the cutscene's part "Car"; a winner's, and Tolvy's, a little smaller.
engine::Ref<OutroVehicle> OutroManager::PlaceRacersModel(engine::SceneObject& root) {
    // Needs both the "Car" part and the racer's end-of-level prefab; without either the cutscene
    // plays with no model, and the triggers are handed null.
    const engine::Ref<engine::SceneObject> car = Below(root, "Car");
    const auto prefab = Pavo::AssetManager::LoadVehicleAsset<engine::SceneObject>(
        Zipwick::BundleKinds::GAME_KART, racer.vehicleId, racer.endlevelPrefab);
    if (!car || !prefab) return nullptr;
    engine::SceneObject& model = engine::Clone(*prefab, car->transform());
    model.transform().SetLocalPosition({});
    model.transform().SetLocalRotation(engine::Quat::Identity);
    // `place` counts from 0, so 0 is the winner.
    if (place == 0 || model.name().find("Tolvy") != std::string::npos) {
        model.transform().SetLocalScale(engine::Vec3::One * kWinnersScale);
    }
    ShowBodyOfLevel(model);
    return model.GetComponentInChildren<OutroVehicle>();
}

// The race's model leaves its bodies hidden for the race to choose; the cutscene shows the nearest, super-charged at
// the top level outside the first series, else painted for the racer's level. The cutscene is heard from the kart.
void OutroManager::ShowBodyOfLevel(engine::SceneObject& model) const {
    // Null when the part is missing or has no renderer, so each use below tests it.
    const auto rendererOf = [&](std::string_view part) -> engine::Ref<engine::Renderer> {
        const auto found = Pavo::Common::FindChild(model.transform(), part);
        return found ? found->object().GetComponent<engine::Renderer>() : nullptr;
    };
    const bool hasSuper = racer.vehicleId != "Quorrel";
    const engine::Ref<engine::Renderer> normal = rendererOf("CarNormalLOD0");
    const engine::Ref<engine::Renderer> super = hasSuper ? rendererOf("CarSuperChargeLOD0") : nullptr;
    // At level 3 a racer of series 1 shows the super-charged body, while one of series 0 keeps the
    // normal body painted for level 3. Level 0 leaves the normal body's own material. "Quorrel"
    // takes the normal body at every level.
    if (racer.series != 0 && hasSuper && level >= kTopLevel) {
        if (super) super->SetEnabled(true);
        if (normal) normal->SetEnabled(false);
    } else {
        if (normal) normal->SetEnabled(true);
        if (normal && level >= 1) MaterialSwapper::SwapInModel(normal->object(), racer.vehicleId, level, false, "");
    }
    // Switching off a renderer leaves its object in place, so the listener can sit on the normal
    // body even when the super-charged one is shown.
    if (normal) normal->object().AddComponent<engine::AudioListener>();
}

// A time trial's new record has its own message, with sparkles and a chime.
void OutroManager::ShowFinishMessage() const {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    if (!screen) return;
    // This place counts from 1, unlike the member `place`. Pose reads the same result, so the time
    // trial's figures have to be set before the outro starts.
    const bool record = Global::Race().gameMode == RaceMode::Time && GuiEndLevelTT::Shown().playerPlace == 1;
    if (!record) return screen->ShowMessage("mcGuiMessageFinish");
    engine::Owned<Pavo::SScreen> message = Pavo::MakeScreen<Pavo::SScreen>("mcGuiMessageNewBestTime");
    const auto spot = message->GetControl("fx");
    const auto sparkles =
        Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "guiFxNewBestTime");
    if (spot && spot->gameObject() && sparkles) {
        engine::SceneObject& fx = engine::Clone(*sparkles, spot->gameObject()->transform());
        fx.transform().SetLocalRotation(engine::Quat::Identity);
        fx.AddComponent<Pavo::Effect>();  // gone once it has played
    }
    Pavo::SApplication::PlaySound(Global::SND_LAP2, 1);
    // Comes last because the move gives the message away; the sparkles had to be attached through
    // it first.
    screen->AddPopup(std::move(message));
}

// Only the race camera goes off. The root is moved to the goal line before the lane offset is
// added, since setting the position afterwards would wipe the offset out. The offset stays within
// the lanes: a `horizontal` of 8 becomes 6, and -5 becomes -3.55.
void OutroManager::Start() {
    phase = State::Cutscene;
    DisableGameCamera(false);
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("OutroCutscene");
    if (root) {
        FindTimeline(*root, racer.outroCutscene);
        if (const engine::Ref<engine::SceneObject> goal = engine::SceneObject::Find("GoalLine")) {
            root->transform().SetPosition(goal->transform().position());
            root->transform().SetRotation(goal->transform().rotation());
        }
        root->transform().Translate({std::clamp(horizontal, kLeftmostLane, kRightmostLane), 0, 0});
    }
    if (timeline) timeline->Play();
    engine::Ref<OutroVehicle> model = root ? PlaceRacersModel(*root) : nullptr;
    fakeVehicles = race.CreateFakeVehicles();
    // A null model is passed on as it is; the triggers still get their pose.
    if (root) SetUpTriggers(*root, model);
    ShowFinishMessage();
}

// The pose that the finish earns: a winner's, a place on the podium's, or the rest's; in a time trial a record's,
// or the rest's. The karts of series 12 take it too.
int OutroManager::Pose() const {
    // Outside time trials, place 0 gives 3, places 1 and 2 give 2, and 3 or later gives 1. A solo
    // time trial gives the winner's pose without looking at the result.
    constexpr int kWinner = 3, kPlaced = 2, kRest = 1, kLastPlaced = 2;
    if (Global::Race().gameMode != RaceMode::Time) return place == 0 ? kWinner : place <= kLastPlaced ? kPlaced : kRest;
    if (Global::Race().ttMode == TimeTrialMode::Solo) return kWinner;
    return GuiEndLevelTT::Shown().playerPlace == 1 ? kWinner : kRest;
}

// Finds both triggers by name at any depth. The driver's trigger always gets the pose, the kart's
// only for series 12; otherwise the kart's keeps the `anim` it has.
void OutroManager::SetUpTriggers(engine::SceneObject& root, const engine::Ref<OutroVehicle>& model) const {
    constexpr int kSeriesThatPoses = 12;
    const auto vehicleTrigger = Below(root, "VehicleTrigger");
    const auto charTrigger = Below(root, "CharacterTrigger");
    const auto onVehicle = vehicleTrigger ? vehicleTrigger->GetComponent<OutroVehicleTrigger>() : nullptr;
    const auto onDriver = charTrigger ? charTrigger->GetComponent<OutroCharTrigger>() : nullptr;
    if (onVehicle) onVehicle->outroVehicle = model;
    if (onDriver) onDriver->outroVehicle = model;
    if (onDriver) onDriver->anim = Pose();
    if (onVehicle && racer.series == kSeriesThatPoses) onVehicle->anim = Pose();
}

void OutroManager::Update(float deltaTime) {
    // Before the early return, so the copied karts keep moving behind the end screen.
    for (const engine::Owned<FakeVehicle>& copy : fakeVehicles) copy->Update(deltaTime);
    if (phase != State::Cutscene || IsPlaying()) return;
    // Set before the popup is added, so later frames return early and the end screen is added
    // once.
    phase = State::EndLevel;
    if (const auto screen = GuiGame::instance()) {
        if (Global::Race().gameMode == RaceMode::Time) {
            screen->AddPopup(Pavo::MakeScreen<GuiEndLevelTT>());
        } else {
            screen->AddPopup(Pavo::MakeScreen<GuiEndLevel>());
        }
    }
    // Only the HUD's camera is turned on; the race camera stays off, as Start left it.
    EnableGameCamera(true);
}

}  // namespace Zipwick
