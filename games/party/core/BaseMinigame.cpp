/*
 * Carries the shared life of a minigame from setup to result. Init builds the HUD, camera link and
 * AI players; Update then counts down to OnStart, which runs the countdown that leads to
 * OnCountDownFinished, where taps open and the AIs begin. OnStop closes play, and StartGemTimer
 * begins the wait that leads through GiveGem to OnFinish, where the match is scored or a practice
 * round is restarted. `started` says that play is on, while `countEnded` stays set once the
 * countdown is over. The HUD, camera and scene marks are optional, so their uses are guarded.
 */
#include "games/party/core/BaseMinigame.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/MinigameCamera.h"
#include "games/party/core/PartyFlow.h"
#include "games/party/core/PlayerCharacterAnimHandler.h"
#include "platform/core/PerLaunch.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL {
namespace {

struct Running {
    BaseMinigame* minigame = nullptr;  ///< Set and cleared by the minigame itself.
};
engine::PerLaunch<Running> s_running;

/// Play begins before the end of this one's countdown.
constexpr int kEarlyStartMinigame = Global::MINIGAME_ZPW;
// Compared with `>=` in Update, because a long frame can carry the countdown past this number
// without stopping on it.
constexpr int kEarlyStartFrame = 75;
/// The games played by holding the button, whose ready message says so: the racer, the balloons and moonstruck.
constexpr std::array<int, 3> kHoldMinigames = {Global::MINIGAME_ZPW, Global::MINIGAME_BALLOONEXPLOSION,
                                               Global::MINIGAME_MOONSTRUCK};
constexpr float kFinishDelay = 1000;  ///< Milliseconds from the end of the gem wait to the result.
constexpr float kSpawnedLinger = 1;   ///< Seconds that a spawned effect outlives its use.

// No range check: a negative player would become a huge index, so callers check or clamp first.
std::size_t Slot(int player) { return static_cast<std::size_t>(player); }

/// The animation flags of the characters in each minigame; any other has "intro_Picado" alone.
std::vector<std::string_view> AvatarFlags(int minigameId) {
    // The numbers are minigame ids, counted from 1 as in GetHudClipString. SetupAvatar sets each
    // returned flag to true on the character's animator.
    switch (minigameId) {
        case 2:
        case 5:
        case 9:
        case 10: return {"intro_Picado", "mg_Roulette"};
        case 3: return {"intro_Cenital", "mg_Roulette"};
        case 4: return {"mg_Fishing"};
        case 6: return {"mg_Dive", "intro_Cenital"};
        case 8: return {"mg_Kayak"};
        case 13: return {"intro_Picado", "mg_cup"};
        case 16: return {"intro_Picado", "mg_moonstone"};
        case 17: return {"mg_rolling_balls", "intro_Picado"};
        default: return {"intro_Picado"};
    }
}

}  // namespace

BaseMinigame::BaseMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                           int humans)
    : SGame(canvas, canvasHud), m_humans(humans) {
    // The newest minigame becomes the current one, even if an older one has not been destroyed
    // yet.
    s_running->minigame = this;
    GlobalState& global = Global::Shared();
    // The slots get characters 0, 1, 2, 3 on a requested reset or when the stored list has the
    // wrong size. Only a requested reset also clears the players' items; otherwise the stored
    // choice carries over from the previous minigame.
    if (global.resetChars || global.chars.size() != kPlayers) {
        playerChars.resize(kPlayers);
        std::iota(playerChars.begin(), playerChars.end(), 0);
        if (global.resetChars) {
            global.playerItemsTypes.fill(0);
            global.playerItemsActive.fill(false);
        }
        global.chars = playerChars;
    } else {
        playerChars = global.chars;
    }
    global.resetChars = false;
}

BaseMinigame::~BaseMinigame() {
    // Clears the pointer only while it is still this object. If a successor was constructed first,
    // it has already taken the place and must keep it.
    if (s_running.Exists() && s_running->minigame == this) s_running->minigame = nullptr;
}

BaseMinigame* BaseMinigame::instance() { return s_running.Exists() ? s_running->minigame : nullptr; }

std::string BaseMinigame::GetHudName() { return std::string(GetHudClipString(Global::Shared().minigameId)); }

std::string_view BaseMinigame::GetHudClipString(int minigameId) {
    static constexpr std::array<std::string_view, 17> kClips{
        "mcGuiHudTimeJump", "mcGuiHudGemRoulette", "mcGuiHudCloseTheGap", "mcGuiHudFishing",    "mcGuiHudZpw",
        "mcGuiHudDive",     "mcGuiHudPizza",       "mcGuiHudKayak",       "mcGuiHudCountReact", "mcGuiHudBalloon",
        "mcGuiHud01",       "mcGuiHudObstacle",    "mcGuiHud01",          "mcGuiHudBalloon",    "mcGuiHud01",
        "mcGuiHud01",       "mcGuiHudRollingBalls"};
    // Ids start at 1, so 2 gives "mcGuiHudGemRoulette". Ids outside 1 to 17, such as 0, fall back
    // to the general HUD.
    return minigameId >= 1 && minigameId <= static_cast<int>(kClips.size())
               ? kClips[static_cast<std::size_t>(minigameId - 1)]
               : "mcGuiHud01";
}

std::unique_ptr<AI::BaseAI> BaseMinigame::CreateAi(int playerIndex) {
    return std::make_unique<AI::EmptyAI>(*this, playerIndex);
}

void BaseMinigame::Init() {
    // The HUD comes first so that the next call can switch off its buttons as well as the tap
    // flags.
    SetupHud();
    EnablePlayersTap(false);
    if (Global::Shared().minigameId > 0) {
        if (const engine::Ref<engine::SceneObject> camera = engine::SceneObject::Find("Main Camera")) {
            m_cam = camera->GetComponent<MinigameCamera>();
        }
        if (m_cam) {
            startGemTimer = m_cam->startGemTime;
            m_cam->Init(*this);
        }
    }
    if (const engine::Ref<engine::SceneObject> positions = engine::SceneObject::Find("PlayerPositions")) {
        // One set of marks for each number of players; the last is for four.
        if (positions->transform().ChildCount() > kPlayers - 2) {
            // The set for four players is child 2, which is why at least three children are
            // needed. A set with fewer marks leaves the remaining positions untouched.
            const engine::Transform& set = positions->transform().Child(kPlayers - 2);
            for (int slot = 0; slot < kPlayers && slot < set.ChildCount(); ++slot) {
                playerPositions[Slot(slot)] = set.Child(slot);
            }
        }
    }
    // Humans hold the lowest slots and AIs the rest. With one human the AIs take slots 1, 2 and 3,
    // so entry n of m_aiInstances plays slot m_humans + n.
    for (int slot = m_humans; slot < kPlayers; ++slot) {
        std::unique_ptr<AI::BaseAI> ai = CreateAi(slot);
        ai->CreateBehaviors();
        m_aiInstances.push_back(std::move(ai));
    }
}

void BaseMinigame::SetupHud() {
    // With no current flow there is no HUD. The minigame can still run: OnTapZonesFinished then
    // skips the countdown.
    if (PartyFlow* flow = PartyFlow::Current()) m_hudGame = flow->CreateHud(GetHudName());
    // The countdown waits on its first frame for the start: running under the tutorial, it would sound its beeps
    // there and let the racer start early.
    if (m_hudGame && m_hudGame->HasCountdown()) m_hudGame->StopCountdown();
    if (m_hudGame) m_hudGame->HoldGauges();
    for (int slot = 0; slot < kPlayers; ++slot) SetScore(slot, 0);
    EnableTimer(false);
    EnableScores(false);
    EnableTeams(false);
}

void BaseMinigame::SetScore(int playerId, int value) {
    // A HUD that cannot take the score itself answers false, and the value is shown as plain text
    // instead.
    if (m_hudGame && !m_hudGame->SetScore(playerId, value)) m_hudGame->ShowScoreText(playerId, value);
}

// Changes the flag and the HUD button together. The flag alone decides whether taps get through,
// so this works without a HUD; slots out of range are ignored.
void BaseMinigame::EnablePlayerTap(int playerId, bool enable) {
    if (playerId < 0 || playerId >= kPlayers) return;
    tapEnabled[Slot(playerId)] = enable;
    if (m_hudGame) m_hudGame->EnablePlayerButton(playerId, enable);
}

void BaseMinigame::EnablePlayersTap(bool enable) {
    for (int slot = 0; slot < kPlayers; ++slot) EnablePlayerTap(slot, enable);
}

bool BaseMinigame::IsAnyoneEnabled() const { return std::ranges::any_of(tapEnabled, std::identity()); }

bool BaseMinigame::IsTapEnabled(int playerId) const {
    return playerId >= 0 && playerId < kPlayers && tapEnabled[Slot(playerId)];
}

void BaseMinigame::OnInitialPlayerTap(int playerId) {
    if (IsTapEnabled(playerId)) OnPlayerTap(playerId);
}

// A release that comes after the slot was disabled is dropped, so OnPlayerRelease is not certain
// to follow every OnPlayerTap.
void BaseMinigame::OnInitialPlayerRelease(int playerId) {
    if (IsTapEnabled(playerId)) OnPlayerRelease(playerId);
}

// The HUD needs telling separately, because Update goes on calling it during a pause while it
// skips the camera, timers and AIs.
void BaseMinigame::SetPaused(bool pause) {
    isPaused = pause;
    if (m_hudGame) m_hudGame->SetPaused(pause);
}

int BaseMinigame::GetCharacter(int player) const {
    return player >= 0 && player < static_cast<int>(playerChars.size()) ? playerChars[Slot(player)] : 0;
}

// Unknown players count as character 0, and character numbers are held to 0 to 3 so that the
// colour lookup stays in range.
engine::Color BaseMinigame::GetColor(int player) const {
    return Global::CHAR_COLORS().at(static_cast<std::size_t>(std::clamp(GetCharacter(player), 0, 3)));
}

// Called by Update when `timerToStart` runs out. Without a countdown, play is already on and the
// AIs have started by the time the animators get "minigameStarted".
void BaseMinigame::OnStart() {
    if (m_hudGame) m_hudGame->Show(true);
    OnTapZonesFinished();
    for (const engine::Ref<engine::Animator>& animator : playerAvatarAnimators) {
        if (animator) animator->SetBool("minigameStarted", true);
    }
    if (m_cam) m_cam->StartRotateCharacters();
}

// Shows the ready message and starts the countdown that SetupHud left waiting. With no HUD or no
// countdown, play begins within this same call.
void BaseMinigame::OnTapZonesFinished() {
    if (!m_hudGame || !m_hudGame->HasCountdown()) {
        OnCountDownFinished();
        return;
    }
    const GlobalState& global = Global::Shared();
    m_hudGame->ShowReadyMessage(std::ranges::find(kHoldMinigames, global.minigameId) != kHoldMinigames.end(),
                                global.numHumans);
    m_hudGame->PlayCountdown();
}

// Opens play. In the early-start minigame both flags and the taps are already set by Update, but
// the AIs still wait for this call.
void BaseMinigame::OnCountDownFinished() {
    countEnded = started = true;
    EnablePlayersTap(true);
    if (m_hudGame && m_hudGame->HasCountdown()) m_hudGame->StopCountdown();
    for (const std::unique_ptr<AI::BaseAI>& ai : m_aiInstances) ai->StartGame();
}

void BaseMinigame::OnStop() {
    // Makes a second stop harmless and ignores a stop before play. `countEnded` is left set, so
    // the early start in Update cannot open play again.
    if (!started) return;
    started = false;
    EnablePlayersTap(false);
    for (const std::unique_ptr<AI::BaseAI>& ai : m_aiInstances) ai->EndGame();
    for (const engine::Ref<engine::SceneObject>& spawned : sceneObjs) {
        if (spawned) engine::Destroy(*spawned, kSpawnedLinger);
    }
}

void BaseMinigame::RegisterSceneObject(engine::SceneObject& spawned) { sceneObjs.push_back(spawned); }

void BaseMinigame::EnableTimer(bool value) {
    if (m_hudGame) m_hudGame->ShowControl("mcGuiHudTimer", value);
}

void BaseMinigame::ShowTimeLeft(float remaining, float total) {
    // The gauge takes the share of time used: 15 left of 60 gives 0.75. A total of 0 gives a full
    // gauge and avoids the division.
    if (m_hudGame) m_hudGame->SetTimer(total > 0 ? 1 - remaining / total : 1);
}

void BaseMinigame::EnableScores(bool value) {
    // A HUD that handles scores itself answers true and the work ends here. Otherwise the parts
    // are switched by name, numbered from 1, so slot 0 owns "mcGuiScore1".
    if (!m_hudGame || m_hudGame->EnableScores(value)) return;
    for (int i = 1; i <= kPlayers; ++i) {
        for (const std::string& name : {"mcGuiColor" + std::to_string(i), "mcGuiScore" + std::to_string(i),
                                        "mcGuiScore" + std::to_string(i) + "S"}) {
            m_hudGame->ShowControl(name, value);
        }
    }
}

void BaseMinigame::EnableTeams(bool value) {
    if (!m_hudGame) return;
    for (int team = 0; team <= 9; ++team) m_hudGame->ShowControl("mcGuiTeam" + std::to_string(team), value);
}

void BaseMinigame::EnableWarnings(bool state) {
    if (!m_hudGame) return;
    for (const char* side : {"Left", "Right"}) m_hudGame->ShowControl(std::string("mcGui") + side + "Warning", state);
}

namespace {

/// Puts `prop` into the hand of a slot's character, and tells the character's handler what it holds.
void PutInHand(engine::SceneObject& character, engine::SceneObject& prop, int playerId, engine::Vec3 angles) {
    // A character without a "handle" leaves the prop where it was. The position and angles are set
    // after the new parent because they are relative to it.
    const engine::Ref<engine::Transform> handle = Pavo::Common::FindChild(character.transform(), "handle");
    if (!handle) return;
    prop.transform().SetParent(*handle);
    prop.transform().SetLocalPosition({});
    prop.transform().SetLocalEulerAngles(angles);
    if (const engine::Ref<PlayerCharacterAnimHandler> hand =
            character.GetComponentInChildren<PlayerCharacterAnimHandler>()) {
        hand->m_playerId = playerId;
        hand->m_ingredient = prop;
        hand->SetIngredientVisibility(0);
    }
}

}  // namespace

// The character must be in place before this call, or nothing happens. Slot 0 uses the object
// named "Remote1".
void BaseMinigame::SetRemoteController(int playerId) {
    const engine::Ref<engine::SceneObject> remote = engine::SceneObject::Find("Remote" + std::to_string(playerId + 1));
    const engine::Ref<engine::SceneObject> character = avatarOf(playerId);
    if (!remote || !character) return;
    m_remoteControllers[Slot(playerId)] = remote->GetComponent<engine::Animator>();
    PutInHand(*character, *remote, playerId, {});
}

void BaseMinigame::SetKayakPaddle(int playerId, engine::Transform& parent) {
    const engine::Ref<engine::Transform> paddle = parent.Find("Paddle");
    const engine::Ref<engine::SceneObject> character = avatarOf(playerId);
    if (paddle && character) PutInHand(*character, paddle->object(), playerId, {0, 90, 0});
}

// Moves the cup and arrow from the marker `transform` to `parent`, which SetupAvatar passes as the
// character's model, so they then travel with it. Either may be missing.
void BaseMinigame::SetCup(int /*playerId: the marker says whose*/, engine::Transform& transform,
                          engine::Transform& parent) {
    if (const engine::Ref<engine::Transform> cup = transform.Find("Cup")) {
        cup->SetParent(parent);
        cup->SetLocalPosition({0, -0.415f, 0});
        cup->SetLocalRotation(engine::Quat::Identity);
    }
    if (const engine::Ref<engine::Transform> arrow = transform.Find("ArrowContainer")) arrow->SetParent(parent);
}

// Needs at least one winner, which both callers check. The result is normally the first winner,
// but two cases give 3 whether or not slot 3 won: both humans winning together, and slot 1 leading
// the list in a game with one human. With two humans, winners {0, 1} give 3 and {1} gives 1.
int BaseMinigame::ZoomTarget(std::span<const int> winners, int humans) {
    const auto has = [&](int player) { return std::ranges::find(winners, player) != winners.end(); };
    if (humans >= 2 && has(0) && has(1)) return 3;
    if (humans == 1 && winners.front() == 1) return 3;
    return winners.front();
}

// `waitTime` is in seconds and must be above 0: Update gives the gem only when a positive timer
// runs down to zero. `winners` should be filled first, since the camera zoom depends on it. The
// finish message is told whether time ran out, which needs a HUD with a timer.
void BaseMinigame::StartGemTimer(float waitTime) {
    if (!winners.empty() && m_cam) m_cam->ZoomWinner(ZoomTarget(winners, m_humans), m_lookAtCamera);
    m_giveGem = true;
    m_gemTimer = waitTime;
    if (m_hudGame) m_hudGame->StartMsgFinishGame(m_hudGame->HasTimer() && m_gameTime <= 0);
}

void BaseMinigame::FollowWinners() {
    if (!winners.empty() && m_cam) m_cam->FollowWinner(ZoomTarget(winners, m_humans));
}

void BaseMinigame::GiveGem() {
    // The delay runs on `actionMan`, which Update advances only while unpaused, so a pause also
    // holds back the result.
    actionMan.AddCallback({this, &BaseMinigame::OnFinish}, kFinishDelay);
    m_giveGem = false;
}

void BaseMinigame::OnFinish() {
    GlobalState& global = Global::Shared();
    // Practice leaves the match and the trophies alone. Update picks up the flag and does the
    // restart.
    if (global.isPractice) {
        isReadyToRestart = true;
        return;
    }
    MatchManager* match = MatchManager::instance();
    if (!match) {
        Pavo::AppLog::Warn("A minigame ended with no match to score it");
        return;
    }
    // The result goes in before the completeness check below, so that this minigame counts towards
    // it.
    match->OnMinigameEnd(winners, losers);
    PartyFlow* flow = PartyFlow::Current();
    if (!match->IsMatchComplete()) {
        if (flow) flow->GoToGameScreen();
        return;
    }
    std::vector<int> trophies;
    // Reached only once the match is complete, so the earlier rounds of a match do not report the
    // minigame as played.
    if (Achievements* achievements = Achievements::instance()) {
        trophies = achievements->RegisterEvent(Achievements::MINIGAME_PLAYED, global.minigameId, 0);
    }
    if (flow) flow->ShowMinigameEnd(trophies);
}

// Puts the slot's character model under `transform` and returns it, or null when the prefab cannot
// be loaded, in which case the slot's stored animator and object stay as they were. The model goes
// by the global `avatar` list, whereas GetColor goes by `playerChars`.
engine::Ref<engine::SceneObject> BaseMinigame::SetupAvatar(int index, engine::Transform& transform,
                                                           engine::Vec3 scale) {
    const int charId = Global::Shared().avatar.at(Slot(std::clamp(index, 0, kPlayers - 1)));
    const engine::Ref<engine::SceneObject> prefab = Pavo::AssetManager::Load<engine::SceneObject>(
        Global::GetCharBundleName(charId), Global::GetCharMinigamePrefab(charId));
    if (!prefab) {
        Pavo::AppLog::Warn("SetupAvatar() - no model for character " + std::to_string(charId));
        return nullptr;
    }
    engine::SceneObject& model = engine::Clone(*prefab, transform);
    Global::DressStandIn(model, charId, index);
    // The character's own size factor goes on the rig, multiplying its scale. The caller's `scale`
    // is set on the model's root further down, so neither overwrites the other.
    if (const engine::Ref<engine::Transform> rig = Pavo::Common::FindChild(model.transform(), "metarig")) {
        rig->SetLocalScale(rig->localScale() * Global::GetCharScalePercentage(charId));
    }
    // A "Stickman" in the scene marks the pose for the character. Its position and rotation are
    // copied before it is destroyed.
    if (const engine::Ref<engine::SceneObject> placeholder = transform.object().FindChild("Stickman")) {
        model.transform().SetLocalPosition(placeholder->transform().localPosition());
        model.transform().SetLocalRotation(placeholder->transform().localRotation());
        engine::DestroyNow(*placeholder);
    } else {
        model.transform().SetLocalPosition({});
        model.transform().SetLocalRotation({});
    }
    model.transform().SetLocalScale(scale);
    const int minigameId = Global::Shared().minigameId;
    // Other minigames leave m_lookAtCamera as it was. It has to be settled before MakePlayerLookAt
    // below, and StartGemTimer passes it on again for the winner zoom.
    if (minigameId == Global::MINIGAME_DIVE) m_lookAtCamera = false;
    if (minigameId == Global::MINIGAME_LIGHTINGGEMSHOP || minigameId == Global::MINIGAME_ROLLINGBALLS)
        m_lookAtCamera = true;
    engine::Ref<engine::Animator> animator = model.GetComponentInChildren<engine::Animator>();
    playerAvatarAnimators[Slot(std::clamp(index, 0, kPlayers - 1))] = animator;
    if (animator) {
        for (const std::string_view flag : AvatarFlags(minigameId)) animator->SetBool(flag, true);
    }
    // Stored before the switch below, since SetRemoteController looks the character up by its
    // slot.
    playerAvatarObjects[Slot(std::clamp(index, 0, kPlayers - 1))] = model;
    switch (minigameId) {
        case Global::MINIGAME_GEMROULETTE:
        case Global::MINIGAME_CLOSEGAP:
        case Global::MINIGAME_ZPW:
        case Global::MINIGAME_COUNTREACT:
        case Global::MINIGAME_BALLOONEXPLOSION: SetRemoteController(index); break;
        case Global::MINIGAME_BUMPERCUPS: SetCup(index, transform, model.transform()); break;
        default: break;
    }
    if (m_cam) m_cam->MakePlayerLookAt(index, m_lookAtCamera);
    return model;
}

void BaseMinigame::HideArrows() {
    // Works once per minigame: the exchange sets the flag and returns its old value, so later
    // calls skip the four scene searches.
    if (std::exchange(m_arrowsHidden, true)) return;
    for (int n = 1; n <= kPlayers; ++n) {
        if (const engine::Ref<engine::SceneObject> arrow = engine::SceneObject::Find("Arrow_P" + std::to_string(n))) {
            arrow->SetActive(false);
        }
    }
}

// The list exists after this call even if nothing was in it before. With `allLose` repeats are
// kept: adding 2 to {2} gives {2, 2}, while without it the list stays {2}.
void BaseMinigame::AddToList(std::optional<std::vector<int>>& list, int value, bool allLose) {
    if (!list) list.emplace();
    if (allLose || std::ranges::find(*list, value) == list->end()) list->push_back(value);
}

// Appends to earlier data instead of replacing it. Empty data still creates `stats`, so its
// presence does not mean that it holds numbers.
void BaseMinigame::SetStats(std::span<const int> data) {
    if (!stats) stats.emplace();
    stats->insert(stats->end(), data.begin(), data.end());
}

// Only the first call reaches the HUD, so its `validate` is the one that counts.
void BaseMinigame::OnShowGlow(bool validate) {
    if (std::exchange(m_glowAlert, true)) return;
    if (m_hudGame) m_hudGame->OnShowAlertGlow(validate);
}

void BaseMinigame::PlayCountdownSounds() {
    // `countEnded` silences the rest of the countdown, including after an early start, when its
    // frames may still be running.
    if (!m_hudGame || !m_hudGame->HasCountdown() || countEnded) return;
    if (const std::optional<int> sound = m_countdownSounds.OnFrame(m_hudGame->CountdownFrame())) {
        Pavo::AppSounds::PlaySound(*sound, 1);
    }
}

void BaseMinigame::Update(float dt) {
    SGame::Update(dt);
    if (m_hudGame) m_hudGame->Update(dt);
    // The two calls above can lead to this minigame being freed or replaced. Either changes the
    // current instance, and the rest of the frame must then not run on cleared state.
    if (instance() != this) return;
    if (!isPaused) {
        if (m_cam) m_cam->GameUpdate(dt);
        // Drops references whose object is gone, and hands finished particle effects over to a
        // delayed destroy. Objects without a particle system stay listed until OnStop or Free.
        std::erase_if(sceneObjs, [](const engine::Ref<engine::SceneObject>& spawned) {
            if (!spawned) return true;
            const engine::Ref<engine::ParticleSystem> particles = spawned->GetComponent<engine::ParticleSystem>();
            if (!particles || particles->IsAlive()) return false;
            engine::Destroy(*spawned, kSpawnedLinger);
            return true;
        });
        // Counts in milliseconds, unlike the gem timer below. From 40 with frames of 16 it goes
        // 24, 8, -8, so OnStart runs on the third frame, and the reset to 0 keeps it from running
        // again.
        if (timerToStart > 0) {
            timerToStart -= dt;
            if (timerToStart <= 0) {
                timerToStart = 0;
                OnStart();
            }
        }
        actionMan.Update(dt);
        if (m_giveGem && m_gemTimer > 0) {
            // `dt` is converted to seconds here: a wait of 1.5 at 16 ms a frame ends on about the
            // 94th frame.
            m_gemTimer -= dt / 1000;
            if (m_gemTimer <= 0) GiveGem();
        }
        for (const std::unique_ptr<AI::BaseAI>& ai : m_aiInstances) ai->Update(dt);
        PlayCountdownSounds();
    }
    // Ends a practice round. The practice flag, the match and the tutorial flag are set before the
    // screen change, so the next game screen starts from the new state.
    if (isReadyToRestart) {
        isReadyToRestart = false;
        GlobalState& global = Global::Shared();
        global.isPractice = false;
        if (MatchManager* match = MatchManager::instance()) match->Reset();
        global.viewTutorial = true;
        if (PartyFlow* flow = PartyFlow::Current()) flow->GoToGameScreen();
    }
    // Opens taps for the racer while its countdown is still on screen. Testing both flags makes
    // this happen once: `countEnded` remains set after OnStop has cleared `started`.
    if (m_hudGame && m_hudGame->HasCountdown() && Global::Shared().minigameId == kEarlyStartMinigame &&
        m_hudGame->CountdownFrame() >= kEarlyStartFrame && !started && !countEnded) {
        countEnded = started = true;
        EnablePlayersTap(true);
    }
}

void BaseMinigame::Free() {
    SGame::Free();
    // From here instance() no longer returns this minigame, which is what the check in Update
    // relies on.
    if (s_running.Exists() && s_running->minigame == this) s_running->minigame = nullptr;
    // The AIs were built with a reference to this minigame, so they are released along with its
    // other parts.
    m_aiInstances.clear();
    sceneObjs.clear();
    m_hudGame.reset();
    m_cam = nullptr;
    actionMan.Free();
}

}  // namespace QEL
