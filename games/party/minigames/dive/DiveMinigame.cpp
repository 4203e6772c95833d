/*
 * Runs a swimming race in which the swimmers hold their place while hazards, side scenery and the
 * goal scroll towards them. A tap dives under hazards; a hit costs a life, and a swimmer with none
 * left drifts back to the shark. DiveMinigame::Update drives these parts with the frame time in
 * milliseconds, while trigger callbacks report hits, finishes and bot warnings. Scores count the
 * frames a swimmer stays in, and the highest win once the goal is passed or at most one swimmer is
 * left. OnStart runs twice: for the intro bars, then for the game.
 */
#include "games/party/minigames/dive/DiveMinigame.h"

#include <limits>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Dive {
namespace {

// Vectors shorter than this count as having no direction, which spares Unit a division by nearly
// zero.
constexpr float kFlat = 0.00001f;
constexpr float kPassed = 45;      // Degrees off the way that mean the shark went past.
constexpr float kBarsTime = 2500;  // Milliseconds of each pass of the intro bars.
constexpr float kBarStep = 0.5f;   // Seconds between two bars.
constexpr float kSpawnX = 15;      // Where hazards and the goal come from.
constexpr int kSides = 7;
constexpr float kLateGlow = 0.25f;
constexpr char kStickman[] = "Stickman";

engine::Vec3 Unit(engine::Vec3 v) {
    const float length = v.Length();
    return length < kFlat ? engine::Vec3{} : v / length;
}

// Gives 0 when either vector has no direction. The shark's tests read that as not yet past, so a
// body exactly on its target keeps its course for another frame.
float AngleBetween(engine::Vec3 a, engine::Vec3 b) {
    if (a.SqrLength() == 0 || b.SqrLength() == 0) return 0;
    return engine::Angle(a, b);
}

/// The root of what was made from a template.
engine::Transform& Top(engine::Transform& at) {
    engine::Transform* top = &at;
    while (const engine::Ref<engine::Transform> parent = top->parent()) top = parent.Get();
    return *top;
}

// Null when the scene has no such object or the object lacks the component, so users that keep the
// result test it first.
engine::Ref<DiveParams> SceneParams() {
    const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params");
    return params ? params->GetComponent<DiveParams>() : nullptr;
}

/// A bot dives when a warning zone reaches its swimmer: at once, or late when it fails; a hit cancels a late dive.
class DiveBehavior final : public AI::AIBehavior {
public:
    DiveBehavior(DiveMinigame& minigame, AI::BaseAI& ai, const DiveBotTuning& tuning)
        : AIBehavior(minigame, ai), m_minigame(minigame), m_tuning(tuning) {}

    bool ReadyToStart(float) override { return true; }
    void OnStart() override {
        // The swimmer keeps a callback that points at this behaviour, so the behaviour must live
        // as long as the swimmer can be hit. Assigning a fresh DiveBot drops whatever dive was
        // pending.
        if (const engine::Ref<DivePlayer> player = m_minigame.GetPlayer(m_ai.PlayerIndex))
            player->OnHitCallback = [this] { m_bot = DiveBot{}; };
    }
    bool Update(float dt) override {
        if (m_bot.Step(dt / 1000)) m_ai.Tap();
        return false;
    }
    void OnFinish() override {}
    void OnHazard() {
        if (m_bot.OnWarning(m_tuning, Pavo::Common::Random(), Pavo::Common::Random())) m_ai.Tap();
    }

private:
    DiveMinigame& m_minigame;
    const DiveBotTuning& m_tuning;
    DiveBot m_bot;
};

class DiveAI final : public AI::BaseAI {
public:
    DiveAI(const DiveBotTuning& tuning, DiveMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_tuning(tuning) {}
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<DiveBehavior>(m_minigame, *this, m_tuning));
    }
    void OnHazard() {
        // The cast relies on CreateBehaviors adding nothing but DiveBehavior; another kind of
        // behaviour in this list would break it.
        for (const std::unique_ptr<AI::AIBehavior>& behavior : behaviors)
            static_cast<DiveBehavior&>(*behavior).OnHazard();
    }

private:
    DiveMinigame& m_minigame;
    // A copy, because the tuning in CreateAi is a local and DiveBehavior keeps only a reference to
    // this member.
    DiveBotTuning m_tuning;
};

}  // namespace

// What scrolls.

void DiveMovementElement::Describe(engine::Type<DiveMovementElement>&) {}

void DiveMovementElement::OnCreate() { m_paramObj = SceneParams(); }

// The swimmers stay put and the world moves towards lower x. At a swimSpeed of 5 and no speed of
// its own, an element moves 0.1 in a frame of 20 ms. Without params it stands still.
void DiveMovementElement::GameUpdate(float dt) {
    if (!m_paramObj) return;
    const float s = dt / 1000;
    engine::Vec3 at = transform().position();
    at.x -= s * (m_paramObj->swimSpeed + m_speedX);
    at.z += s * m_speedZ * m_dir;
    transform().SetPosition(at);
    // The direction is part of both tests so that an element still beyond a bound after turning
    // doesn't turn again in the next frame and jitter at the edge.
    if (m_dir > 0 && m_paramObj->maxPos && at.z >= m_paramObj->maxPos->position().z) {
        m_dir = -1;
    } else if (m_dir < 0 && m_paramObj->minPos && at.z <= m_paramObj->minPos->position().z) {
        m_dir = 1;
    }
}

void DiveEnvElement::Describe(engine::Type<DiveEnvElement>& type) {
    type.Field("xValue", &DiveEnvElement::xValue).Field("minXValue", &DiveEnvElement::minXValue);
}

engine::Ref<engine::Transform> DiveEnvElement::waveSpawnPoint() const { return transform().Find("WaveSpawn"); }

// Sends a piece of scenery that has left on the low side back to the far end. With minXValue -20
// and xValue 40, a piece at -20.3 lands on exactly 40. The flag tells DiveMinigame::Update which
// piece wrapped last, and waves then spawn from that one.
void DiveEnvElement::GameUpdate(float dt) {
    DiveMovementElement::GameUpdate(dt);
    const engine::Vec3 at = transform().position();
    if (at.x >= minXValue) return;
    transform().SetPosition({xValue, at.y, at.z});
    isLastElement = true;
}

void DiveHazard::Describe(engine::Type<DiveHazard>&) {}

void DiveHazard::SetGame(DiveMinigame& game) { m_game = game; }

void DiveHazard::SetValues(float speedX, float speedZ, bool isWave) {
    m_speedX = speedX;
    m_speedZ = speedZ;
    m_isWave = isWave;
}

// Removal is only flagged here, and DiveMinigame::Update destroys the object in its own loop. The
// flag rises when the sink time after a hit runs out or when x reaches that of minPos; from then
// on the hazard no longer moves.
void DiveHazard::GameUpdate(float dt) {
    if (m_sinkTimer > 0) {
        m_sinkTimer -= dt / 1000;
        if (m_sinkTimer <= 0) m_awaitingDelete = true;
    }
    if (m_paramObj && m_paramObj->minPos && transform().position().x <= m_paramObj->minPos->position().x)
        m_awaitingDelete = true;
    if (!m_awaitingDelete) DiveMovementElement::GameUpdate(dt);
}

void DiveHazard::OnTriggerEnter(engine::Collider& other) {
    if (m_awaitingDelete || !m_game) return;
    // The swimmer's collider is expected on a child of the object that holds DivePlayer, so the
    // search goes one level up. A swimmer who is diving passes untouched.
    const engine::Ref<engine::Transform> parent = other.transform().parent();
    if (!parent) return;
    const engine::Ref<DivePlayer> player = parent->object().GetComponent<DivePlayer>();
    if (!player || player->Diving()) return;
    const bool counted = m_game->OnPlayerHit(player->playerId());
    // Sinking starts even if the hit didn't count, but a running timer isn't restarted, so a
    // second contact can't keep the hazard afloat longer. Waves don't sink.
    if (!m_isWave && m_sinkTimer <= 0 && m_paramObj) m_sinkTimer = m_paramObj->hazardSinktime;
    if (!counted) return;
    // Speed along z tells a ball from a buoy, since SpawnHazard gives one only to the moving kind.
    const int sound = m_isWave                                                     ? SoundDemo::HANDLE_SND_DIVE_SPRINKLE
                      : std::abs(m_speedZ) > std::numeric_limits<float>::epsilon() ? SoundDemo::HANDLE_SND_DIVE_BALL
                                                                                   : SoundDemo::HANDLE_SND_DIVE_BUOY;
    Pavo::AppSounds::PlaySound(sound, 1);
}

void DiveGoal::Describe(engine::Type<DiveGoal>&) {}

void DiveGoal::SetGame(DiveMinigame& game) { m_game = game; }

void DiveGoal::GameUpdate(float dt) {
    DiveMovementElement::GameUpdate(dt);
    // The count is held against the swimmers still alive: with one of four already given to the
    // shark, three finishes are enough. The trigger only counts, and the game ends from here, in
    // the regular update.
    if (m_game && m_finishedCount >= m_game->AlivePlayers()) m_game->ResolveWinners();
}

void DiveGoal::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<engine::Transform> parent = other.transform().parent();
    if (!parent) return;
    const engine::Ref<DivePlayer> player = parent->object().GetComponent<DivePlayer>();
    // A swimmer who has already finished is skipped, or a second contact with the goal would raise
    // the count and end the race early.
    if (!player || player->GetFinished()) return;
    ++m_finishedCount;
    player->OnFinished();
    if (!std::exchange(m_isSoundPlaying, true)) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DIVE_FINISH, 1);
}

// The shark.

void DiveShark::Describe(engine::Type<DiveShark>& type) { type.Field("attackSpeed", &DiveShark::attackSpeed); }

void DiveShark::SetGame(DiveMinigame& game) { m_game = game; }

void DiveShark::OnCreate() {
    m_meshObj = transform().Find("Body");
    m_paramObj = SceneParams();
    if (m_meshObj) m_initPosition = m_meshObj->position();
}

// Queues a swimmer at most once. The shark takes the queue from the front, so those who went out
// first are attacked first.
void DiveShark::EatMe(DivePlayer& player) {
    if (std::ranges::find(m_playersInside, engine::Ref<DivePlayer>(player)) == m_playersInside.end())
        m_playersInside.push_back(player);
}

// Fixes a straight course that later frames don't correct. The body's present place is saved as
// its rest place, and since m_curAngle stands still outside HUNTING, the weave can go on from
// there after the return.
void DiveShark::Attack(DivePlayer& target) {
    m_currentTarget = target;
    m_moveDirection = Unit(target.transform().position() - transform().position());
    if (m_meshObj) m_initPosition = m_meshObj->position();
    m_movementState = eMovementState::ATTACKING;
}

void DiveShark::GameUpdate(float dt) {
    if (!m_meshObj || !m_paramObj) return;
    const float s = dt / 1000;
    switch (m_movementState) {
        case eMovementState::HUNTING: {
            // The angle goes into std::sin, so sharkZSpeed is in radians a second, and the body
            // swings between -sharkZ and +sharkZ.
            m_curAngle += s * m_paramObj->sharkZSpeed;
            const engine::Vec3 local = m_meshObj->localPosition();
            m_meshObj->SetLocalPosition({local.x, local.y, std::sin(m_curAngle) * m_paramObj->sharkZ});
            std::erase_if(m_playersInside, [](const engine::Ref<DivePlayer>& player) { return !player; });
            if (m_playersInside.empty()) break;
            // The wait runs down only while someone is queued, so the delay set after an attack is
            // still there in full when the next swimmer arrives.
            m_waitTimeForNextAttack -= s;
            if (m_waitTimeForNextAttack <= 0) Attack(*m_playersInside.front());
            break;
        }
        case eMovementState::ATTACKING: {
            m_meshObj->SetLocalPosition(m_meshObj->localPosition() + m_moveDirection * attackSpeed * s);
            if (!m_currentTarget) {
                m_movementState = eMovementState::RETURNING;
                break;
            }
            const engine::Vec3 toTarget = Unit(m_currentTarget->transform().position() - m_meshObj->position());
            // The target counts as caught once it lies more than 45 degrees off the course. One
            // that is 0.5 to the side is 27 degrees off when 1 ahead and 51 when 0.4 ahead. Unlike
            // a test of distance, this also works when a single long frame carries the body past.
            if (AngleBetween(toTarget, m_moveDirection) <= kPassed) break;
            m_movementState = eMovementState::RETURNING;
            // Must leave the queue here, or the same swimmer would be at the front again and be
            // attacked a second time.
            std::erase(m_playersInside, m_currentTarget);
            m_currentTarget->OnKill();
            m_moveDirection = Unit(m_initPosition - m_meshObj->position());
            break;
        }
        case eMovementState::RETURNING: {
            m_meshObj->SetLocalPosition(m_meshObj->localPosition() + m_moveDirection * attackSpeed * s);
            const engine::Vec3 toRest = Unit(m_initPosition - m_meshObj->position());
            if (AngleBetween(toRest, m_moveDirection) <= kPassed) break;
            m_movementState = eMovementState::HUNTING;
            m_waitTimeForNextAttack = m_paramObj->sharkAttackDelay;
            // The angle test ends the way back only after the body has gone a little past its rest
            // place, so it is put there exactly; otherwise the error would grow with each attack.
            m_meshObj->SetPosition(m_initPosition);
            if (m_game && m_game->AlivePlayers() <= 0) m_game->OnStop();
            break;
        }
    }
}

// A swimmer.

void DivePlayer::Describe(engine::Type<DivePlayer>&) {}

void DivePlayer::OnCreate() {
    m_paramObj = SceneParams();
    m_hitFx = EffectUnder(object(), "FxHit");
    m_jumpFx = EffectUnder(object(), "FxDive");
    m_swimFx = EffectUnder(object(), "FxSwim");
    // May find nothing this early. GameStarted later replaces it with the animator the minigame
    // passes in, if there is one.
    m_animator = object().GetComponentInChildren<engine::Animator>();
    if (m_animator) m_animator->SetBool("Swimming", true);
}

void DivePlayer::Setup(DiveMinigame& game, int slot) {
    m_game = game;
    m_playerId = slot;
}

void DivePlayer::GameStarted(engine::Ref<engine::Animator> animator) {
    if (animator) m_animator = animator;
    PlayEffect(m_swimFx);
}

// Only the stickman avatar is hidden during a dive; the others keep their mesh visible and rely on
// the animator's "isDiving".
void DivePlayer::ShowMesh(bool visible) {
    if (m_isStickman && m_meshRenderer) m_meshRenderer->SetEnabled(visible);
}

void DivePlayer::RemoveFromGame() {
    if (m_meshRenderer) m_meshRenderer->SetEnabled(false);
}

void DivePlayer::OnPlayerTap() {
    // Taps during a dive are dropped rather than stored, so tapping on can't stretch a dive beyond
    // diveTime.
    if (Diving() || !m_paramObj) return;
    PlayEffect(m_jumpFx);
    StopEffect(m_swimFx);
    m_diveTime = m_paramObj->diveTime;
    if (m_animator) m_animator->SetBool("isDiving", true);
    ShowMesh(false);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DIVE_DIVE, 1);
}

bool DivePlayer::OnHit() {
    // While a stun lasts, a further hit neither restarts it nor runs the callback. The false
    // result also travels through DiveMinigame::OnPlayerHit to the hazard, which then plays no
    // sound.
    if (Stunned() || !m_paramObj) return false;
    PlayEffect(m_hitFx);
    m_hitTime = m_paramObj->hitTime;
    if (m_animator) m_animator->SetTrigger("isHit");
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_DIVE);
    if (OnHitCallback) OnHitCallback();
    return true;
}

void DivePlayer::OnFinished() {
    m_finished = true;
    if (m_animator) {
        m_animator->SetBool("isDiving", false);
        m_animator->SetTrigger("win");
    }
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_WIN, 0);
}

void DivePlayer::OnKill() {
    ShowMesh(false);
    PlayEffect(m_hitFx);
    StopEffect(m_swimFx);
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_DIVE);
}

void DivePlayer::GameUpdate(float dt) {
    if (!m_game || !m_paramObj) return;
    const float s = dt / 1000;
    if (m_diveTime > 0) {
        m_diveTime -= s;
        // Nested in the outer test so that surfacing happens in just one frame, the one in which
        // the timer crosses zero.
        if (m_diveTime <= 0) {
            if (m_animator) m_animator->SetBool("isDiving", false);
            ShowMesh(true);
            PlayEffect(m_jumpFx);
            PlayEffect(m_swimFx);
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DIVE_EMERGE, 1);
        }
    }
    const bool out = m_game->Lives(m_playerId) <= 0;
    if (m_hitTime > 0) {
        m_hitTime -= s;
        // A swimmer without lives goes to the shark when the last stun ends. OnPlayerHit turns
        // down swimmers with no lives, so it starts no new stun that could lead here again; a
        // second EatMe would lower m_alivePlayers twice.
        if (m_hitTime <= 0 && out) {
            if (m_animator) {
                m_animator->SetBool("isDiving", false);
                m_animator->SetTrigger("lose");
            }
            m_game->EatMe(*this);
        }
    }
    // Drifting at swimSpeed matches the scrolling scenery, so a stunned swimmer seems to stop in
    // the water and loses ground towards the shark.
    if (Stunned() || out) {
        engine::Vec3 at = transform().position();
        at.x -= s * m_paramObj->swimSpeed;
        transform().SetPosition(at);
    }
    // One point a frame, so swimmers who still have lives stay level with each other and going out
    // freezes the score.
    if (!out) m_game->AddScore(m_playerId, 1);
}

void DiveAIHazardTrigger::Describe(engine::Type<DiveAIHazardTrigger>&) {}

void DiveAIHazardTrigger::OnTriggerEnter(engine::Collider& other) {
    // Looks on the collider's own object, not on its parent as hazards and the goal do, so the
    // warning zone answers to a different collider of the swimmer.
    const engine::Ref<DivePlayer> player = other.object().GetComponent<DivePlayer>();
    if (!player) return;
    // The zone is never handed a game and so asks for the running one; the cast gives null if that
    // is another minigame.
    if (auto* game = dynamic_cast<DiveMinigame*>(BaseMinigame::instance()))
        game->OnAIHazardTriggered(player->playerId());
}

// The minigame.

DiveMinigame::DiveMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                           int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void DiveMinigame::Init() {
    m_paramObj = SceneParams();
    if (!m_paramObj) {
        Pavo::AppLog::Warn("DiveMinigame: the scene has no \"Params\"; the defaults apply");
        // Created under the name "Params" so that the swimmers, which look it up by name in
        // OnCreate, can find the same defaults. It has to exist before InitPlayers runs.
        m_paramObj = engine::SceneObject::Create("Params").AddComponent<DiveParams>();
    }
    if (const engine::Ref<engine::SceneObject> camera = engine::SceneObject::Find("Main Camera"))
        m_camera = camera->transform();
    m_goalSpawnTime = params().totalTimer;
    BaseMinigame::Init();
    InitPlayers();
    InitWallBoss();
    for (int n = 1; n <= kSides; ++n) {
        if (const auto side = engine::SceneObject::Find("Side" + std::to_string(n))) {
            if (const auto element = side->GetComponent<DiveEnvElement>()) m_sideEnvElements.push_back(element);
        }
    }
    // Starts at the last side found and is -1 when there is none, which SpawnHazard allows for.
    m_lastEnvElement = static_cast<int>(m_sideEnvElements.size()) - 1;
    m_alivePlayers = kPlayers;
    if (const engine::Ref<engine::SceneObject> bars = engine::SceneObject::Find("DiveBars")) {
        for (int h = 0; h < humans(); ++h) {
            if (const auto bar = bars->transform().Find("DiveBarP" + std::to_string(h + 1)))
                m_divBars.push_back(bar->object().GetComponentInChildren<engine::Animator>());
        }
    }
}

void DiveMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> swimmer =
            engine::SceneObject::Find("DivePlayer" + std::to_string(slot + 1));
        if (!swimmer) continue;
        DivePlayer& player = swimmer->AddComponent<DivePlayer>();
        player.Setup(*this, slot);
        m_players[static_cast<std::size_t>(slot)] = player;
        const engine::Ref<engine::SceneObject> avatar = SetupAvatar(slot, swimmer->transform(), engine::Vec3::One);
        // Compares the prefab of the avatar chosen for this slot; the result decides whether
        // ShowMesh does anything.
        player.m_isStickman =
            Global::GetCharMinigamePrefab(Global::Shared().avatar.at(static_cast<std::size_t>(slot))) == kStickman;
        if (avatar) player.m_meshRenderer = avatar->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        SetLives(slot, params().maxLives);
    }
}

void DiveMinigame::InitWallBoss() {
    if (const engine::Ref<engine::SceneObject> shark = engine::SceneObject::Find("Shark")) {
        m_shark = shark->GetComponentInChildren<DiveShark>();
        if (m_shark) m_shark->SetGame(*this);
    }
}

std::unique_ptr<AI::BaseAI> DiveMinigame::CreateAi(int playerIndex) {
    DiveBotTuning tuning;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0) {
        if (const auto params = ai->transform().Child(0).object().GetComponent<DiveAIParams>()) tuning = params->tuning;
    }
    return std::make_unique<DiveAI>(tuning, *this, playerIndex);
}

void DiveMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableScores(true);
    EnableTimer(true);
}

engine::Ref<DivePlayer> DiveMinigame::GetPlayer(int index) const {
    return index >= 0 && index < kPlayers ? m_players[static_cast<std::size_t>(index)] : nullptr;
}

// The HUD's score shows lives. The frame count in m_score is separate and decides who wins.
void DiveMinigame::SetLives(int playerId, int lives) {
    m_lives.at(static_cast<std::size_t>(playerId)) = lives;
    SetScore(playerId, lives);
}

void DiveMinigame::AddWinner(int playerId) {
    if (std::ranges::find(winners, playerId) == winners.end()) winners.push_back(playerId);
}

void DiveMinigame::AddScore(int playerId, int score) { m_score.at(static_cast<std::size_t>(playerId)) += score; }

// The count drops even in a scene without a shark, so the game can still end there.
void DiveMinigame::EatMe(DivePlayer& player) {
    if (m_shark) m_shark->EatMe(player);
    --m_alivePlayers;
}

void DiveMinigame::PlayerHit(int index) {
    if (const engine::Ref<DivePlayer> player = GetPlayer(index)) player->OnHit();
}

void DiveMinigame::OnStart() {
    // The first call only starts the intro bars and returns. Update calls again once they are
    // done, and that second call reaches the base class and starts the game.
    if (!std::exchange(m_introStarted, true)) {
        m_barsTotalTimer = kBarsTime;
        if (m_hudGame) m_hudGame->Show(true);
        m_barIndex = 0;
        ShowBar();
        return;
    }
    if (m_hudGame) m_hudGame->HideDivePlayersLabels();
    BaseMinigame::OnStart();
}

// Handles one human's bar and sets the timer for the next. The first pass enables the bars, the
// second sends them away with "end".
void DiveMinigame::ShowBar() {
    if (m_hudGame) {
        if (const engine::Ref<DivePlayer> player = GetPlayer(m_barIndex))
            m_hudGame->SetDivePlayersLabels(m_barIndex, player->transform().position());
    }
    if (m_barIndex < static_cast<int>(m_divBars.size())) {
        if (const engine::Ref<engine::Animator> bar = m_divBars[static_cast<std::size_t>(m_barIndex)]) {
            if (m_barExit) {
                bar->SetBool("end", true);
            } else {
                bar->SetEnabled(true);
            }
        }
    }
    ++m_barIndex;
    // With four humans the first pass ends at 1.5 s and restarts the 2.5 s total. The second pass
    // shows its last bar at 3.5 s, and the total runs out at 4 s, when Update starts the game. A
    // pass must fit into kBarsTime, as the start also needs m_barIndex to have reached the end.
    if (m_barIndex >= humans()) {
        if (m_barExit) {
            m_barTimer = 0;
            return;
        }
        m_barExit = true;
        m_barsTotalTimer = kBarsTime;
        m_barIndex = 0;
    }
    m_barTimer = kBarStep;
}

float DiveMinigame::NextHazardWait() const {
    return params().spawnHazardBaseTime + Pavo::Common::Random() * params().spawnHazardRandomnessTime;
}

void DiveMinigame::CreateHazard(const std::string& name, engine::Vec3 position, float speedX, float speedZ,
                                bool isWave) {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, name);
    // Set before the prefab is checked, so a missing asset is tried again after a normal wait and
    // not in each frame. When a spawn makes several hazards, the last draw counts.
    m_spawnHazardTimer = NextHazardWait();
    if (!prefab) return;
    engine::SceneObject& made = engine::Clone(*prefab, {.position = position});
    const engine::Ref<DiveHazard> hazard = made.GetComponentInChildren<DiveHazard>();
    if (!hazard) return;
    hazard->SetValues(speedX, speedZ, isWave);
    hazard->SetSpeeds(speedX, speedZ, Pavo::Common::Random() > 0.5f ? 1.f : -1.f);
    hazard->SetGame(*this);
    m_hazards.push_back(hazard);
}

void DiveMinigame::SpawnHazard() {
    const float r = Pavo::Common::Random();
    const auto laneOf = [&](int slot) {
        const engine::Ref<DivePlayer> player = GetPlayer(slot);
        return player ? player->transform().position() : engine::Vec3{};
    };
    switch (SpawnKind(params().waveChance, params().movingHazardChance, r)) {
        case HazardKind::Wave: {
            // The clamp turns -1 into 0, and the size test below then fails for an empty list,
            // which leaves the wave at the default position.
            const std::size_t last = static_cast<std::size_t>(std::max(m_lastEnvElement, 0));
            engine::Vec3 at;
            if (last < m_sideEnvElements.size() && m_sideEnvElements[last]) {
                if (const auto spawn = m_sideEnvElements[last]->waveSpawnPoint()) at = spawn->position();
            }
            CreateHazard("Wave", at, 0, 0, true);
            break;
        }
        case HazardKind::Moving: {
            const engine::Vec3 lane = laneOf(Pavo::Common::RandomInt(1, kPlayers) - 1);
            const float x = kSpawnX + Pavo::Common::Random() * params().xHazardSpawnOffset;
            CreateHazard("DiveMovingHazard", {x, lane.y, lane.z}, 0, params().hazardSpeed, false);
            break;
        }
        case HazardKind::EveryLane:
            // One buoy for each lane, each with its own random distance: for an offset of 4, draws
            // of 0.25 and 0.5 give x 16 and 17. The uneven row means the swimmers don't all have
            // to dive at the same moment.
            for (int slot = 0; slot < kPlayers; ++slot) {
                const engine::Vec3 lane = laneOf(slot);
                const float x = kSpawnX + Pavo::Common::Random() * params().xHazardSpawnOffset;
                CreateHazard("DiveHazard", {x, lane.y, lane.z}, 0, 0, false);
            }
            break;
    }
}

void DiveMinigame::SpawnGoal() {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, "DiveGoal");
    if (!prefab) return;
    engine::SceneObject& made = engine::Clone(*prefab, {.position = engine::Vec3{kSpawnX, 0, 0}});
    m_goal = made.GetComponentInChildren<DiveGoal>();
    if (m_goal) m_goal->SetGame(*this);
}

bool DiveMinigame::OnPlayerHit(int playerId) {
    if (!started) return false;
    const engine::Ref<DivePlayer> player = GetPlayer(playerId);
    int& lives = m_lives.at(static_cast<std::size_t>(playerId));
    // Refusing a swimmer with no lives keeps the count from going below zero and the slot from
    // entering the eliminated list again.
    if (!player || player->Diving() || lives <= 0) return false;
    --lives;
    const bool hit = player->OnHit();
    if (lives <= 0) {
        // Taps end with the last life, but the swimmer stays in the scene and drifts until the
        // shark has it.
        EnablePlayerTap(playerId, false);
        AddToList(eliminated, playerId);
    }
    SetScore(playerId, lives);
    return hit;
}

void DiveMinigame::OnAIHazardTriggered(int playerId) {
    for (const std::unique_ptr<AI::BaseAI>& ai : aiInstances()) {
        // The cast holds because CreateAi makes nothing but DiveAI. A human's slot matches no
        // entry, so the warning has no effect there.
        if (ai->PlayerIndex == playerId) static_cast<DiveAI&>(*ai).OnHazard();
    }
}

void DiveMinigame::OnPlayerTap(int playerId) {
    if (const engine::Ref<DivePlayer> player = GetPlayer(playerId)) player->OnPlayerTap();
}

void DiveMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    const float s = dt / 1000;
    // Stands above the return for a game that isn't moving, because MoveToOutro starts this camera
    // move when the game stops. m_lerpTime is a share of the way: a speed of 0.5 takes 2 seconds,
    // and the clamp stops a last step of 1.02 from overshooting.
    if (m_transition && m_camera) {
        m_lerpTime += s * params().m_transitionSpeed;
        m_camera->SetPosition(m_startPos + (m_targetPos - m_startPos) * std::clamp(m_lerpTime, 0.f, 1.f));
        if (m_lerpTime >= 1) {
            m_lerpTime = 0;
            m_transition = false;
        }
    }
    if (m_barTimer > 0) {
        m_barTimer -= s;
        if (m_barTimer <= 0) ShowBar();
    }
    if (m_barsTotalTimer > 0) {
        m_barsTotalTimer -= dt;
        if (m_barsTotalTimer <= 0 && m_barExit && m_barIndex >= humans()) OnStart();
    }
    // The first frame after the start only hands over the animators; scrolling begins with the
    // next one.
    if (!m_moving) {
        m_moving = started;
        if (m_moving) {
            for (int slot = 0; slot < kPlayers; ++slot) {
                if (const engine::Ref<DivePlayer> player = GetPlayer(slot)) player->GameStarted(animatorOf(slot));
            }
        } else if (m_alivePlayers <= 1) {
            // After a game that ended with at most one swimmer left, those who didn't win are
            // still updated so that their stun and drift play out.
            for (const engine::Ref<DivePlayer>& player : m_players) {
                if (player && !player->GetFinished()) player->GameUpdate(dt);
            }
        }
        return;
    }
    for (int i = 0; i < static_cast<int>(m_sideEnvElements.size()); ++i) {
        const engine::Ref<DiveEnvElement>& side = m_sideEnvElements[static_cast<std::size_t>(i)];
        if (!side) continue;
        side->GameUpdate(dt);
        if (side->TakeWrapped()) m_lastEnvElement = i;
    }
    if (m_shark) m_shark->GameUpdate(dt);
    if (m_goal) m_goal->GameUpdate(dt);
    // Runs backwards because erasing an entry shifts the ones behind it, which have been visited
    // already. Entries whose hazard is gone are erased too.
    for (int i = static_cast<int>(m_hazards.size()) - 1; i >= 0; --i) {
        const engine::Ref<DiveHazard> hazard = m_hazards[static_cast<std::size_t>(i)];
        if (hazard) hazard->GameUpdate(dt);
        if (hazard && !hazard->AwaitingDelete()) continue;
        // The component may sit on a child of the cloned prefab, so the root is destroyed;
        // destroying only its own object would leave the rest in the scene.
        if (hazard) engine::Destroy(Top(hazard->transform()).object());
        m_hazards.erase(m_hazards.begin() + i);
    }
    for (const engine::Ref<DivePlayer>& player : m_players) {
        if (player) player->GameUpdate(dt);
    }
    // The goal's update above may have ended the game in this very frame, and then no timer may
    // run and nothing more may spawn.
    if (!started) return;
    if (m_goalSpawnTime > 0) {
        m_goalSpawnTime -= s;
        // The goal appears once, as the timer crosses zero, and from then on no further hazards
        // are made.
        if (m_goalSpawnTime <= 0) {
            SpawnGoal();
        } else {
            m_spawnHazardTimer -= s;
            if (m_spawnHazardTimer <= 0) SpawnHazard();
        }
    }
    if (m_alivePlayers <= 1) ResolveWinners();
    // For a totalTimer of 60 the glow is asked for from 15 seconds left, and on each frame after
    // that.
    if (m_goalSpawnTime <= params().totalTimer * kLateGlow) OnShowGlow(true);
    // Share of the way to the goal: with 15 of 60 seconds left it is 0.75. The timer ends a little
    // below zero, so it is raised to 0 and the ratio stops at 1.
    const float ratio = 1 - std::max(m_goalSpawnTime, 0.f) / params().totalTimer;
    ShowTimeLeft(std::max(m_goalSpawnTime, 0.f), params().totalTimer);
    if (m_hudGame) m_hudGame->SetDiveGoalTimer(ratio);
}

void DiveMinigame::ResolveWinners() {
    // Both the goal and Update can ask for the result, so the guard keeps winners and points from
    // being filled twice.
    if (!started) return;
    const int best = *std::ranges::max_element(m_score);
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int score = m_score[static_cast<std::size_t>(slot)];
        // Ties share the win: with 900, 900, 640 and 410 frames, slots 0 and 1 both win. Points
        // are added for all slots in slot order.
        if (score == best) {
            winners.push_back(slot);
            if (const engine::Ref<DivePlayer> player = GetPlayer(slot)) player->OnFinished();
        }
        AddToList(points, score);
    }
    SetStats(m_score);
    OnStop();
}

void DiveMinigame::MoveToOutro() {
    if (!m_camera) return;
    m_startPos = m_camera->position();
    m_targetPos = m_startPos + params().m_outroOffset;
    m_lerpTime = 0;
    m_transition = true;
}

void DiveMinigame::OnStop() {
    if (!started) return;
    BaseMinigame::OnStop();
    // Sends Update into its waiting branch, so scenery, shark and hazards stand still while the
    // camera moves to the outro.
    m_moving = false;
    MoveToOutro();
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::Dive
