/*
 * Builds a round and drives it frame by frame. The constructor loads the tuning, then Init makes
 * the board before the gems and players, because both mark their platforms on it. Update moves
 * gems and hops first and then, while the round is started, steps the strikes, the players' idle
 * clocks and the countdown. Players call back here: a landing refreshes everyone's free
 * directions, an idle player asks for a strike, and a taken gem is moved by RecycleGem. Once the
 * countdown has run out, TimeOut halts players and strikes, and ResolveWinners adds the bonus,
 * picks the winners and stops the round.
 */
#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/OneBehaviorAI.h"
#include "games/party/minigames/common/TopScore.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace QEL::GemsHop {
namespace {

constexpr int kFinalBonusGems = 3;   // Everyone's bonus at the end, in gems' points.
constexpr float kGemHeight = -0.1f;  // A gem at the start sits a little into its platform.

std::size_t Slot(int player) { return static_cast<std::size_t>(player); }

/// A bot either waits until the light points towards the nearest gem, or presses after a random wait.
class LightingGemsHopAIBehavior final : public AI::AIBehavior {
public:
    LightingGemsHopAIBehavior(LightingGemsHopMinigame& minigame, AI::BaseAI& ai)
        : AIBehavior(minigame, ai), m_game(minigame) {}

    void OnGameStart() { m_player = m_game.GetPlayer(m_ai.PlayerIndex); }
    bool ReadyToStart(float) override { return m_game.Started(); }
    void OnStart() override {
        // The tap made in OnFinish is held until the next cycle starts, so the release comes first
        // here.
        if (std::exchange(m_hold, false)) m_ai.Release();
        // A choice stands until a press uses it up: OnFinish clears the flag, and a start without
        // a press in between keeps the old choice and what is left of its wait.
        if (std::exchange(m_updated, true)) return;
        const LightingGemsHopAIParams& bot = m_game.AIParams();
        m_should = bot.chanceToPush >= Pavo::Common::RandomInt(0, 100);
        m_waitForSearch = Pavo::Common::Random(bot.minSearchTime, bot.maxSearchTime);
    }
    bool Update(float dt) override {
        // A bot that waits for the light has no time limit: it goes on until the lit arrow matches
        // the direction to the nearest gem, and without a player it never presses.
        if (m_should) return m_player && m_player->IsCurrentDir();
        if (m_waitForSearch > 0) {
            // The wait is in seconds and `dt` in milliseconds: a wait of 0.5 is used up after 500
            // ms of frames.
            m_waitForSearch -= dt / 1000;
            return false;
        }
        return true;
    }
    void OnFinish() override {
        // While a tap is still held a second finish does nothing, so each tap is paired with one
        // release.
        if (m_hold) return;
        m_updated = false;
        m_hold = true;
        m_ai.Tap();
        // The direction is worked out again after the tap, so the next cycle doesn't compare the
        // light with an old one.
        if (m_player) m_player->SetCurrentDir();
    }

private:
    LightingGemsHopMinigame& m_game;
    engine::Ref<LightingGemsHopPlayer> m_player;
    bool m_hold = false;
    bool m_should = false;
    bool m_updated = false;
    float m_waitForSearch = 0;
};

using LightingGemsHopAI = OneBehaviorAI<LightingGemsHopMinigame, LightingGemsHopAIBehavior>;

engine::Ref<engine::SceneObject> GameAsset(std::string_view name) {
    return Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, std::string(name));
}

}  // namespace

LightingGemsHopMinigame::LightingGemsHopMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                                 engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {
    // Done in the constructor because Params() and AIParams() dereference these objects without a
    // check.
    InitializeParams();
}

void LightingGemsHopMinigame::InitializeParams() {
    m_params = ParamsOrDefaults<LightingGemsHopParams>(engine::SceneObject::Find("Params"), "LightingGemsHopMinigame",
                                                       "Params");
    m_params->Load();
    m_aiParams = ParamsOrDefaults<LightingGemsHopAIParams>(BotParamsHolder(), "LightingGemsHopMinigame", "AI");
    m_aiParams->Load();
    m_gameTime = Params().totalTime;
    // The timer starts with the interval of the first third, so the round doesn't open with a
    // strike.
    m_lightningTimer.emplace(Params().timeToCreateLightning.first);
    m_fxGemsId = 0;
}

void LightingGemsHopMinigame::Init() {
    BaseMinigame::Init();
    if (const engine::Ref<engine::SceneObject> generator = engine::SceneObject::Find("PlatformGenerator"))
        m_platformGridGenerator = generator->GetComponent<LightingGemsHopPlatformGridGenerator>();
    if (!m_platformGridGenerator) {
        Pavo::AppLog::Warn("LightingGemsHopMinigame: the scene has no \"PlatformGenerator\"; a bare board stands in");
        m_platformGridGenerator =
            engine::SceneObject::Create("PlatformGenerator").AddComponent<LightingGemsHopPlatformGridGenerator>();
    }
    // The board takes its size from the generator, so its cells and the platforms looked up by
    // PlatformPosition use the same columns and rows. Gems and players need it, so it comes before
    // both.
    m_board.emplace(m_platformGridGenerator->columns, m_platformGridGenerator->rows);
    InitializeLightningsPool();
    CreateStartingGems();
    InitializePlayers();
}

void LightingGemsHopMinigame::InitializeLightningsPool() {
    const engine::Ref<engine::SceneObject> prefab = GameAsset("Lighting");
    for (int i = 0; i < LIGHTNINGS_COUNT; ++i) {
        engine::Ref<LightingGemsHopLightning> lightning;
        if (prefab) {
            engine::SceneObject& made = engine::Clone(*prefab);
            made.SetActive(false);
            lightning = made.GetComponent<LightingGemsHopLightning>();
        }
        // An empty entry is stored too when the prefab or its component is missing. The list then
        // keeps its full length, and a pool index still names the same entry.
        m_lightnings.push_back(lightning);
    }
}

engine::Vec3 LightingGemsHopMinigame::PlatformPosition(Platform platform) const {
    const engine::Ref<LightingGemsHopPlatformGrid> found =
        m_platformGridGenerator ? m_platformGridGenerator->At(platform.x, platform.z) : nullptr;
    // A cell without a platform gives the origin, so callers get a position in every case but
    // can't tell a missing platform from one at zero.
    return found ? found->transform().position() : engine::Vec3::Zero;
}

void LightingGemsHopMinigame::CreateStartingGems() {
    const engine::Ref<engine::SceneObject> prefab = GameAsset("Diamont");
    const engine::Ref<engine::SceneObject> fx = GameAsset("FxPickUpGem");
    for (int id = 0; id < kGems; ++id) {
        const Platform start = m_gemsStartPosition[Slot(id)];
        // A start spot outside the board is skipped, so there can be fewer gems than `kGems`. With
        // 3 columns and 3 rows only {1, 1} fits, and the gem at index 0 of the list then has id 3.
        // Look up start spots by the gem's id, not by its place in the list.
        if (!m_board->OnBoard(start) || !prefab) continue;
        const engine::Vec3 at = PlatformPosition(start);
        engine::SceneObject& made = engine::Clone(*prefab, {.position = engine::Vec3{at.x, kGemHeight, at.z}});
        made.transform().SetRotation(engine::Quat::Identity);
        const engine::Ref<LightingGemsHopGem> gem = made.GetComponent<LightingGemsHopGem>();
        if (!gem) continue;
        gem->SetPlatformPosition(start.x, start.z);
        gem->Initialize(*this, id);
        // Marked only once the gem exists, so a failed clone leaves no platform reserved for
        // nothing.
        m_board->SetWithGem(start, true);
        m_gems.push_back(gem);
        // Effects are added one by one with the gems but used in turn, so an effect belongs to no
        // particular gem.
        if (!fx) continue;
        engine::SceneObject& effect = engine::Clone(*fx, {.position = engine::Vec3{at.x, kGemHeight, at.z}});
        effect.SetActive(false);
        m_fxGems.push_back(effect);
    }
}

void LightingGemsHopMinigame::InitializePlayers() {
    // The players start in the four corners: on a board of 5 by 5 the highest index is 4, and the
    // slots get {0, 0}, {4, 0}, {0, 4} and {4, 4}.
    const int right = m_board->columns() - 1, far = m_board->rows() - 1;
    const Platform starts[kPlayers] = {{0, 0}, {right, 0}, {0, far}, {right, far}};
    for (int slot = 0; slot < kPlayers; ++slot) {
        m_scores[Slot(slot)] = 0;
        const auto spot = engine::SceneObject::Find("PlayerAvatarP" + std::to_string(slot + 1));
        // A slot without an avatar in the scene stays null in `m_players`, which is why the loops
        // over the players test each entry.
        if (!spot) continue;
        LightingGemsHopPlayer& player = spot->AddComponent<LightingGemsHopPlayer>();
        // Slots below the number of humans are the playable ones, and the player marks those with
        // bigger, glowing arrow highlights.
        player.Initialize(*this, slot, starts[slot], slot < Global::Shared().numHumans);
        m_players[Slot(slot)] = player;
        if (const engine::Ref<engine::SceneObject> skin = spot->FindChild("Skin"))
            SetupAvatar(slot, skin->transform(), engine::Vec3::One);
        SetScore(slot, 0);
    }
}

std::unique_ptr<AI::BaseAI> LightingGemsHopMinigame::CreateAi(int playerIndex) {
    return std::make_unique<LightingGemsHopAI>(*this, playerIndex);
}

void LightingGemsHopMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

void LightingGemsHopMinigame::OnStart() {
    BaseMinigame::OnStart();
    for (const engine::Ref<LightingGemsHopPlayer>& player : m_players) {
        if (player) player->SetCurrentDir();
    }
}

void LightingGemsHopMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    if (const engine::Ref<LightingGemsHopPlayer> player = GetPlayer(playerId)) player->OnPlayerTap();
}

std::vector<Platform> LightingGemsHopMinigame::GemPlatforms() const {
    std::vector<Platform> platforms;
    for (const engine::Ref<LightingGemsHopGem>& gem : m_gems) {
        if (gem) platforms.push_back({gem->x, gem->z});
    }
    return platforms;
}

void LightingGemsHopMinigame::RecalculateTargets() {
    for (const engine::Ref<LightingGemsHopPlayer>& player : m_players) {
        // One landing frees a platform and takes another, which can change the choices of any
        // neighbour. Players in the air or finished ignore the call.
        if (player) player->SetTargetsPlatform();
    }
}

void LightingGemsHopMinigame::AppearLighting() {
    AppearLighting(Pavo::Common::RandomInt(0, m_board->columns() - 1), Pavo::Common::RandomInt(0, m_board->rows() - 1));
}

void LightingGemsHopMinigame::AppearLighting(int x, int z) {
    // With every lightning in use the strike is skipped.
    const std::optional<int> taken = m_lightningsPool.Take();
    if (!taken) return;
    const engine::Ref<LightingGemsHopLightning> lightning = m_lightnings.at(Slot(*taken));
    if (!lightning) return;
    lightning->Activate();
    const engine::Vec3 at = PlatformPosition({x, z});
    // Only x and z come from the platform; the strike itself stands at height 0.
    lightning->transform().SetPosition({at.x, 0, at.z});
    lightning->transform().SetRotation(engine::Quat::Identity);
    lightning->Initialize(*this);
}

void LightingGemsHopMinigame::RecycleLighting(LightingGemsHopLightning& lightning) {
    lightning.Finished();
    lightning.object().SetActive(false);
    // A lightning doesn't carry its pool index, so it is found by address. One that isn't in the
    // list is switched off without touching the pool.
    const auto found = std::ranges::find_if(m_lightnings, [&](const auto& each) { return each.Get() == &lightning; });
    if (found != m_lightnings.end()) m_lightningsPool.Recycle(static_cast<int>(found - m_lightnings.begin()));
}

void LightingGemsHopMinigame::SetFxPickUpGemsPosition(engine::Vec3 position) {
    if (m_fxGems.empty()) return;
    const engine::Ref<engine::SceneObject>& fx = m_fxGems.at(Slot(m_fxGemsId));
    if (fx) {
        fx->SetActive(true);
        fx->transform().SetPosition(position);
        if (const auto particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    // Effects are used in rotation, so a new pickup doesn't cut off the last one while there are
    // several: with 4 of them the index goes 0, 1, 2, 3 and back to 0.
    m_fxGemsId = (m_fxGemsId + 1) % static_cast<int>(m_fxGems.size());
}

void LightingGemsHopMinigame::RecycleGem(LightingGemsHopGem& gem) {
    const Platform current{gem.x, gem.z};
    // The choice is made around the start spot and not around the current platform, so a gem can't
    // wander off over many pickups.
    const Platform start = m_gemsStartPosition.at(Slot(gem.GetId()));
    Platform landing = current;
    // A gem never lands where it lay: that choice is made once more, and then it stands.
    for (int attempt = 0; attempt < 2 && landing == current; ++attempt) {
        // The effect next in turn may still be active from an earlier pickup, so it is switched
        // off before it is shown again.
        if (!m_fxGems.empty())
            if (const auto& fx = m_fxGems.at(Slot(m_fxGemsId))) fx->SetActive(false);
        // The gem has not moved yet, so the effect plays where it was taken.
        SetFxPickUpGemsPosition(gem.transform().position());
        // Up to one step from the start on each axis: for the start {3, 1}, x is drawn from 2 to 4
        // and z from 0 to 2. GemLanding turns the draw into the platform to use.
        const Platform candidate{Pavo::Common::RandomInt(start.x - 1, start.x + 1),
                                 Pavo::Common::RandomInt(start.z - 1, start.z + 1)};
        landing = GemLanding(*m_board, candidate, current);
    }
    // Clear first, then set. When both attempts end on the current platform the two calls hit the
    // same cell, and the other order would leave it marked as having no gem.
    m_board->SetWithGem(current, false);
    m_board->SetWithGem(landing, true);
    gem.SetPlatformPosition(landing.x, landing.z);
    const engine::Vec3 at = PlatformPosition(landing);
    gem.transform().SetPosition({at.x, 0, at.z});
}

void LightingGemsHopMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    const float s = dt / 1000;
    // The loop walks a copy of the list, so it stays valid even if the list changes during a gem's
    // update.
    for (const engine::Ref<LightingGemsHopGem>& gem : std::vector(m_gems)) {
        if (gem) gem->OnUpdated(s);
    }
    // The hops, the waits after them and the stuns play out, also after the time is up.
    for (const engine::Ref<LightingGemsHopPlayer>& player : m_players) {
        if (player) player->TickMoves(s);
    }
    // Everything below belongs to running play: strikes, idle clocks and the countdown stand still
    // before the start and after the stop.
    if (!started) return;
    // The remaining and the total time let the timer choose the interval for the current third of
    // the round.
    if (m_lightningTimer->Step(Params().timeToCreateLightning, s, m_gameTime, Params().totalTime)) AppearLighting();
    for (const engine::Ref<LightingGemsHopPlayer>& player : m_players) {
        // This call takes milliseconds, while TickMoves and StepStrike get seconds.
        if (player) player->GameUpdate(dt);
    }
    for (const int index : m_lightningsPool.InUse()) {
        if (const engine::Ref<LightingGemsHopLightning>& lightning = m_lightnings.at(Slot(index)))
            lightning->StepStrike(s);
    }
    if (m_gameTime > 0) {
        // The frame that uses up the time still returns below; with 0.01 s left and a step of
        // 0.016 s, TimeOut runs in the next frame.
        m_gameTime -= s;
        ShowTimeLeft(m_gameTime, Params().totalTime);
        return;
    }
    TimeOut();
}

void LightingGemsHopMinigame::TimeOut() {
    m_gameTime = 0;
    ShowTimeLeft(0, Params().totalTime);
    for (const engine::Ref<LightingGemsHopPlayer>& player : m_players) {
        if (!player) continue;
        // Finishing comes before the release: the release drops the hold, and the finished flag by
        // then turns away further presses. A hop already under way still lands through TickMoves.
        player->Finished();
        player->OnPlayerRelease();
    }
    // Strikes under way stop where they are, and stun nobody.
    for (const int index : m_lightningsPool.InUse()) {
        if (const engine::Ref<LightingGemsHopLightning>& lightning = m_lightnings.at(Slot(index)))
            lightning->Finished();
    }
    ResolveWinners();
}

void LightingGemsHopMinigame::ResolveWinners() {
    // Scoring must happen once, since Score adds the bonus to the player's total and a second pass
    // would add it again.
    if (std::exchange(m_resolved, true)) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<LightingGemsHopPlayer> player = GetPlayer(slot);
        // Score adds and returns the new total. With 10 points a gem the bonus is 30, so a player
        // with 40 ends on 70. Each player gets the same amount, so it doesn't change their order.
        m_scores[Slot(slot)] = player ? player->Score(kFinalBonusGems * ScoreToAdd()) : 0;
        SetScore(slot, m_scores[Slot(slot)]);
    }
    const TopScoreResult result = ResolveTopScore(m_scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        // There can be several winners, so each slot is looked up in the list instead of being
        // compared with one index.
        const bool won = std::ranges::find(result.winners, slot) != result.winners.end();
        if (const engine::Ref<engine::Animator> animator = animatorOf(slot)) animator->SetTrigger(won ? "win" : "lose");
        if (const engine::Ref<LightingGemsHopPlayer> player = GetPlayer(slot); won && player) player->Celebrate();
    }
    winners = result.winners;
    for (const int score : result.points) AddToList(points, score);
    SetStats(m_scores);
    // Stopping comes last, when the winners, points and stats are already filled in.
    OnStop();
}

void LightingGemsHopMinigame::OnStop() {
    // A stop without a running round does nothing, so the end animations and the timer aren't set
    // off for it.
    if (!started) return;
    BaseMinigame::OnStop();
    for (const engine::Ref<engine::Animator>& animator : playerAvatarAnimators) {
        if (animator) animator->SetTrigger("mg_end");
    }
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::GemsHop
