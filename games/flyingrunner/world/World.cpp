/*
 * Runs a level from loading to its outcome as a state machine. StartGame finds the scene and
 * builds the helpers for track, camera, cutscenes and power-ups; Update then drives the current
 * state, by countdown in the intro, transitions and endings, and by distance flown in play and
 * bonus. SetState records the new state and runs its entry step, which in the timed states sets
 * the timer that CountDown uses up. Pickups, set-pieces and game over arrive as events and change
 * the state only from certain states. LateUpdate places the camera and what follows it.
 */
#include "games/flyingrunner/world/World.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/random/Random.h"
#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/bosses/BossPlane.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/effects/OffsetManager.h"
#include "games/flyingrunner/effects/RadialBlurEffect.h"
#include "games/flyingrunner/effects/WorldTurnManager.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "games/flyingrunner/player/Player.h"
#include "games/flyingrunner/setpieces/PowerupMorvoTile.h"
#include "games/flyingrunner/world/CoinPatternBuilder.h"
#include "games/flyingrunner/world/Cutscenes.h"
#include "games/flyingrunner/world/LevelSounds.h"
#include "games/flyingrunner/world/Powerups.h"
#include "games/flyingrunner/world/Track.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointers.h"

namespace Jetvane {

using namespace engine;

using enum WORLD_STATE;
using QZV::Cloud;

namespace {

constexpr int kCoinThreshold = 30;
constexpr int kBonusCoinCount = 40;
constexpr float kBonusLength = 250;
constexpr float kRoomForTheDive = 200;
/// The track is hidden for this last share of the climb, and this first share of the dive.
constexpr float kTrackHiddenShare = 0.2f;
constexpr float kCloudHeight = 180;
constexpr float kTouchDepth = 8;
constexpr float kPlaneHoldsFireSeconds = 15;

// SetState indexes this by the enum's value, so the names must stay in the order of WORLD_STATE.
constexpr std::string_view kStateNames[] = {
    "INIT",    "INTRO",    "GAMEPLAY", "TRANSITION_GAME_TO_BONUS", "TRANSITION_BONUS_TO_GAME", "BONUS",
    "ENDGAME", "GAMEOVER", "EXIT"};
constexpr std::string_view kGifts[] = {"PowerupMagnet", "PowerupBoost", "PowerupPillow", "PowerupVision"};

// These values live in the store, not in this object, so those of the level before would carry
// over without this. Progress in INT_NEXT_LEVEL is left alone.
void ResetLevelValues() {
    Cloud::Set(CLOUD::INT_HEALTH, kFullHealth);
    Cloud::Set(CLOUD::INT_COINS, 0);
    Cloud::Set(CLOUD::INT_OBJECTIVE_COUNT, 0);
    Cloud::Set(CLOUD::INT_COIN_THRESHOLD, kCoinThreshold);
    Cloud::Set(CLOUD::BOOL_GAME_LOSE, false);
    Cloud::Set(CLOUD::BOOL_GAME_WIN, false);
    Cloud::Set(CLOUD::BOOL_NEW_LEVEL, false);
}

}  // namespace

World::World()
    : levelIndex(LevelBuilder::LevelToScene(Cloud::GetInt(CLOUD::INT_LEVEL))),
      level(LevelBuilder::GetLevel(levelIndex)) {
    // Bonus mode is held outside this object, so a world left in the middle of a bonus would
    // otherwise hand it on to the next.
    LaneData::SetBonusMode(false);
    Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, 0.f);
}

// The order matters: the helpers take the objects found by FindScene, the plane must exist before
// it joins the cast, and the cutscenes need the camera manager. Update does nothing until
// `powerups` is set.
void World::StartGame() {
    FindScene();
    track = MakeOwned<Track>(levelIndex, *player);
    if (level.HasPlane()) bossPlane = GetNewElement("BossPlane").RequireComponent<BossPlane>();
    LevelSounds::StartMusic(level);
    MakeBonusCoins();

    turns = MakeOwned<WorldTurnManager>(Named<OffsetManager>("Main"), *player, *skybox, !level.night);
    turns->SetRandomTurns(!level.IsBoss());
    cameraManager = MakeOwned<CameraManager>(*camera, player->transform(), *turns);
    cutscenes = MakeOwned<Cutscenes>(Cutscenes::Cast{
        player, cameraManager, camera->RequireComponent<RadialBlurEffect>(), transitionClouds, bossPlane});
    powerups = MakeOwned<Powerups>(*player, *cameraManager, *cutscenes);
    ResetLevelValues();
    Subscribe();
}

void World::FindScene() {
    camera = Named<Camera>("Main Camera");
    skybox = Named("Skybox");
    clouds = Named("Clouds");
    transitionClouds = ChildOf<ParticleSystem>(*clouds, "cloud_particles_transition");
    clouds->SetActive(false);
    player = Named<Player>("Player");
    // The flyer stays hidden while the track is laid, until EnterIntro activates it.
    player->object().SetActive(false);
}

// The coins are made once and kept inactive. Each bonus places the same ones again, and
// EnterGameplay puts them away.
void World::MakeBonusCoins() {
    bonusCoinHolder = SceneObject::Create("bonus_coin_holder");
    bonusCoinHolder->SetActive(false);
    for (int i = 0; i < kBonusCoinCount; ++i) {
        bonusCoins.emplace_back(GetNewElement("Coin").RequireComponent<Pickup>());
        bonusCoins.back()->transform().SetParent(bonusCoinHolder->transform());
    }
}

void World::Subscribe() {
    ConstantsEvent& events = Events();
    events.eventPowerup.Add(this, &World::OnPowerupCollected);
    events.eventSetpieceEnter.Add(this, &World::OnSetpieceEnter);
    events.eventRequestMorvoPowerup.Add(this, &World::OnRequestMorvoPowerup);
    events.eventGameOver.Add(this, &World::OnGameOver);
    events.eventScreenSnake.Add(this, [this](float seconds) { cameraManager->ScreenShake(seconds); });
    events.eventMagnetGrab.Add(this, [this] { powerups->OnMagnetGrab(); });
}

void World::Dispose() {
    // Assigned directly rather than through SetState, so ReportOutcome does not run and leaving a
    // level this way reports neither a win nor a loss.
    currentState = EXIT;
    MakeAbsent();  // Which ends its subscriptions.
}

void World::DoIntro() {
    SetState(INTRO);
    Cloud::Set(CLOUD::BOOL_FIRST_PLAY, false);
}

void World::SetState(WORLD_STATE next) {
    Debug::Log(fmt::format("[World](_setState) {}", kStateNames[int(next)]));
    // Set before the entry step, so whatever that step calls already sees the new state. Energy
    // drains in GAMEPLAY alone, which spares the flyer during the bonus, the transitions and the
    // endings.
    currentState = next;
    Cloud::Set(CLOUD::BOOL_DRAIN_PLAYER_ENERGY, next == GAMEPLAY);
    switch (next) {
        case INIT: return StageKit::GameManager::Instance().LoadLevel(levelIndex);
        case INTRO: return EnterIntro();
        case GAMEPLAY: return EnterGameplay();
        case TRANSITION_GAME_TO_BONUS: return EnterTransitionToBonus();
        case BONUS: return EnterBonus();
        case TRANSITION_BONUS_TO_GAME: return EnterTransitionToGame();
        case ENDGAME: return EnterEndgame();
        case GAMEOVER: return EnterGameOver();
        case EXIT: return ReportOutcome();
    }
}

void World::EnterIntro() {
    // Chosen before the cutscene starts because the player is given the same duration: 7 seconds
    // with a plane, 3 without.
    transitionTimer = level.HasPlane() ? Cutscenes::kPlaneIntroSeconds : Cutscenes::kIntroSeconds;
    cutscenes->Intro();
    player->object().SetActive(true);
    if (bossPlane) {
        bossPlane->object().SetActive(true);
        bossPlane->Initialize(*player);
    }
    LevelSounds::Intro(level);
    player->CutsceneStart(PLAYER_CUTSCENE::INTRO, transitionTimer);
}

// Reached both from the intro and from a bonus, so it clears up after either. Coins that were not
// collected are hidden and returned to the origin.
void World::EnterGameplay() {
    LaneData::SetBonusMode(false);
    player->CutsceneEnd();
    clouds->SetActive(false);
    bonusCoinHolder->SetActive(false);
    for (const Ref<Pickup>& coin : bonusCoins) {
        coin->object().SetActive(false);
        coin->transform().SetPosition({});
    }
    cameraManager->ReturnToNormalGameplay(0.25f);
}

void World::EnterTransitionToBonus() {
    transitionTimer = Cutscenes::kToBonusSeconds;
    clouds->SetActive(true);
    Straighten(-1);
    JetvaneSoundManager::PlayBonusVO();

    bonusCoinHolder->SetActive(true);
    // The coin run is measured from where the flyer is as the climb begins, at the height of the
    // bonus lanes.
    const Vec3 base{0, LaneData::kCenterHeight + LaneData::BONUS_MODE_HEIGHT, player->transform().position().z};
    const std::vector<Vec3> places = BonusBuilder::GenerateBonusLevel(kBonusCoinCount, base, kBonusLength);
    // There must be no more places than the 40 coins made at the start, as the index into
    // `bonusCoins` is not checked.
    for (std::size_t i = 0; i < places.size(); ++i) bonusCoins[i]->ShowAt(places[i]);

    player->CutsceneStart(PLAYER_CUTSCENE::TRANSITION_GAMEPLAY_TO_BONUS, transitionTimer);
    cutscenes->ToBonus();
}

void World::EnterBonus() {
    bonusLength = kBonusLength;
    // The track moves 250 + 200 = 450 further on, so a finish at 1000 becomes 1450. The bonus uses
    // up 250 of that in flight, and the other 200 leaves room for the way down.
    track->PushBack(kBonusLength + kRoomForTheDive);
    LaneData::SetBonusMode(true);
    player->CutsceneEnd();
    cameraManager->ReturnToNormalGameplay(0.25f);
}

void World::EnterTransitionToGame() {
    transitionTimer = Cutscenes::kFromBonusSeconds;
    Straighten(0);
    player->CutsceneStart(PLAYER_CUTSCENE::TRANSITION_BONUS_TO_GAMEPLAY, transitionTimer);
    cutscenes->FromBonus();
}

void World::EnterEndgame() {
    transitionTimer = Cutscenes::kWinSeconds;
    Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, 0.f);
    Cloud::Set(CLOUD::BOOL_GAME_WIN, true);
    LevelSounds::Win(level);
    Straighten(-1);
    player->CutsceneStart(PLAYER_CUTSCENE::END, transitionTimer);
    Events().eventShowDialogue.Raise("Mission complete!");
    // The sight comes from the last set-piece entered during play; if there was none, the cutscene
    // gets null, which it allows.
    cutscenes->Win(activeSetpiece ? activeSetpiece->pointOfInterest : nullptr);
}

void World::EnterGameOver() {
    transitionTimer = Cutscenes::kLoseSeconds;
    Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, 0.f);
    LevelSounds::Lose(level);
    Straighten(-1);
    player->CutsceneStart(PLAYER_CUTSCENE::FAIL, transitionTimer);
    Events().eventShowDialogue.Raise("Better luck next time! Head back to the hangar for repairs.");
    cutscenes->Lose();
}

void World::ReportOutcome() {
    // The loss flag alone decides the outcome, whichever ending led here. ResetLevelValues clears
    // it when the level starts.
    if (Cloud::GetBool(CLOUD::BOOL_GAME_LOSE)) return DispatchFlow(FLOW_EVENT::GAMEPLAY_LOSE);
    // Winning level 5 when the next level is 5 raises it to 6 and marks a new level. Winning level
    // 3 again changes nothing, so progress never goes backwards here.
    const bool unlocks = levelIndex >= Cloud::GetInt(CLOUD::INT_NEXT_LEVEL);
    if (unlocks) Cloud::Set(CLOUD::INT_NEXT_LEVEL, levelIndex + 1);
    Cloud::Set(CLOUD::BOOL_NEW_LEVEL, unlocks);
    DispatchFlow(FLOW_EVENT::GAMEPLAY_WIN);
}

// Brings the turning back to zero and sets the slope, so that a cutscene does not play out on a
// bend.
void World::Straighten(float slope) {
    turns->TurnTo(0);
    turns->SlopeTo(slope);
}

void World::Update(float dt) {
    if (!player || !powerups) return;  // The scene has not come yet, or has gone.
    if (currentState == INIT) return UpdateLoading();

    // After a long frame, timers and movement advance by no more than `kLongestStep`.
    dt = Math::Clamp(dt, 0, kLongestStep);
    cutscenes->Update(dt);
    if (currentState != EXIT) turns->Update(dt);
    switch (currentState) {
        case INTRO: return CountDown(dt, GAMEPLAY);
        // Power-ups are updated in this state alone, so their remaining time stands still during a
        // bonus and its transitions.
        case GAMEPLAY: powerups->Update(dt); return UpdateFlight(dt);
        case TRANSITION_GAME_TO_BONUS: UpdateTransition(); return CountDown(dt, BONUS);
        case TRANSITION_BONUS_TO_GAME: UpdateTransition(); return CountDown(dt, GAMEPLAY);
        case BONUS:
            UpdateFlight(dt);
            bonusLength -= dt * player->speed();
            // UpdateFlight may already have changed the state, for instance by passing the finish.
            // Without the second test, the bonus would overwrite that ending with a transition
            // back to play.
            if (bonusLength <= 0 && currentState == BONUS) SetState(TRANSITION_BONUS_TO_GAME);
            return;
        case ENDGAME:
        case GAMEOVER: return CountDown(dt, EXIT);
        case INIT:
        case EXIT: return;
    }
}

// Lays one tile per frame, which spreads the work of loading. The event is sent in the frame that
// lays the last tile; later calls return at the first line, so it is not repeated.
void World::UpdateLoading() {
    if (track->IsLaid()) return;
    track->SpawnTiles(1);
    if (!track->IsLaid()) return;
    Debug::Log("done spawn");
    DispatchFlow(FLOW_EVENT::GAMEPLAY_LOADING_COMPLETE);
}

void World::UpdateFlight(float dt) {
    if (activeSetpiece) activeSetpiece->Update(dt, *player);
    track->DropTilesBehind(cameraManager->cameraPos().z);
    HandleInput(dt);
    if (player->transform().position().z > track->length()) SetState(ENDGAME);
}

void World::UpdateTransition() {
    transitionClouds->transform().SetPosition(player->transform().position());
    // The climb lasts 5 seconds and hides the track once 1 second or less is left. The dive lasts
    // 7 and shows it again when the timer reaches 5.6, after 1.4 seconds. In between, the track
    // stays hidden through the bonus, where this is not called.
    track->SetShown(currentState == TRANSITION_GAME_TO_BONUS
                        ? transitionTimer > kTrackHiddenShare * Cutscenes::kToBonusSeconds
                        : transitionTimer <= (1 - kTrackHiddenShare) * Cutscenes::kFromBonusSeconds);
}

void World::CountDown(float dt, WORLD_STATE next) {
    transitionTimer -= dt;
    if (transitionTimer <= 0) SetState(next);
}

void World::HandleInput(float dt) {
    inputDragTimer += dt;
    for (const Touch& touch : Input::Touches()) {
        // A touch has no depth of its own, so it is projected to a plane 8 units from the camera
        // to give the point that the flyer follows.
        const Vec2 point = camera->ScreenToWorldPoint(touch.position.WithZ(kTouchDepth)).xy();
        if (touch.phase == TouchPhase::Began && !Pointers::IsOverObject(touch.fingerId)) {
            player->StartDragging(point);
            // Restarting the timer at each press means that EndDragging receives the seconds since
            // the latest one.
            inputDragTimer = 0;
        } else if (touch.phase == TouchPhase::Moved) {
            player->UpdateTargetPos(point);
        } else if (touch.phase == TouchPhase::Ended) {
            player->EndDragging(inputDragTimer);
        }
    }
}

// The camera is worked out once, and the boost lines, skybox and clouds are placed from that same
// position, so they cannot lag behind it. The clouds follow only along z, staying centred at a
// height of 180.
void World::LateUpdate() {
    if (currentState == INIT || !player) return;
    cameraManager->Update(StepTime());
    const Vec3 eye = cameraManager->cameraPos();
    powerups->PlaceBoostLines(eye);
    skybox->transform().SetPosition(eye);
    clouds->transform().SetPosition({0, kCloudHeight, eye.z});
    camera->transform().SetPosition(eye);
    camera->transform().LookAt(cameraManager->cameraTargetPos());
}

void World::OnPowerupCollected(POWERUP_TYPE type, float time) {
    if (type != POWERUP_TYPE::BONUS) return powerups->Apply(type, time);
    // In a level with a plane, a bonus pickup has no effect here.
    if (!level.HasPlane()) OnBonusModeStart();
}

// A second bonus pickup taken during the bonus ends it early. In other states the pickup is
// ignored, so a transition under way is not restarted.
void World::OnBonusModeStart() {
    if (currentState == GAMEPLAY) return SetState(TRANSITION_GAME_TO_BONUS);
    if (currentState == BONUS) SetState(TRANSITION_BONUS_TO_GAME);
}

void World::OnSetpieceEnter(SetpieceTile& tile) {
    if (currentState != GAMEPLAY) return;
    Debug::Log(fmt::format("[World](_onSetpieceEnter)  type: {}", NameOf(tile.type)));
    // Stored before the type is tested, so that a LEVEL_END tile is already the active one when
    // EnterEndgame looks for its point of interest.
    activeSetpiece = tile;
    tile.OnPlayerEnter(*player);
    if (tile.type == SETPIECE_TYPE::LEVEL_START) return;
    if (tile.type == SETPIECE_TYPE::LEVEL_END) return SetState(ENDGAME);
    if (bossPlane) bossPlane->EnterOtherBossSetpiece(kPlaneHoldsFireSeconds);
    cutscenes->Setpiece(tile);
}

void World::OnRequestMorvoPowerup(PowerupMorvoTile& tile) {
    // The draw is made even when a combo level discards it for the pillow, so each request takes
    // one draw whatever the level type.
    const std::string_view drawn = QZV::Random::RandomObject(kGifts);
    const std::string_view gift = level.type == LEVEL_TYPE::BOSS_COMBO ? "PowerupPillow" : drawn;
    tile.SetPickup(GetNewElement(gift).RequireComponent<Pickup>());
}

void World::OnGameOver() {
    // A game over outside normal play is ignored, so it cannot turn a win already in its ending
    // into a loss, nor start one while paused.
    if (currentState == GAMEPLAY && !StageKit::MainBase::PAUSED()) SetState(GAMEOVER);
}

}  // namespace Jetvane
