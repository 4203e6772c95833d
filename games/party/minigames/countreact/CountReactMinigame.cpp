/*
 * Runs rounds in which toads wander around a centre and players tap once enough of the target
 * colour are in it. Init or a finished wait in Update builds the toads hidden and picks the
 * target; the objective is shown until the initial delay runs out, and then the toads appear.
 * OnToadChange keeps the tally that taps and bots are measured against. A right tap calls OnStop,
 * which either starts the wait for the next round or finishes the game.
 */
#include "games/party/minigames/countreact/CountReactMinigame.h"

#include <algorithm>
#include <numbers>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/TopScore.h"
#include "games/party/minigames/toads/TToad.h"
#include "platform/core/Random.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::CountReact {
namespace {

constexpr float kFinishDelay = 1500;                          // Milliseconds from the last round to the result.
constexpr float kMinStartDelay = 500, kMaxStartDelay = 2000;  // Milliseconds before a toad sets off.
constexpr int kMinExtraTargets = 2, kMaxExtraTargets = 4;     // Target-coloured toads beyond the number to count.
constexpr int kRestEvery = 5;                                 // Ended seeks between two rests of the centre's toads.
constexpr float kRestTime = 2.5f, kMinRestExtra = 0.5f, kMaxRestExtra = 1;
constexpr float kMinRing = 0.8f;  // Of the centre radius, where a round's toads start.
// What the host gives each toad it makes.
constexpr float kToadGravity = 6, kToadTakeOff = 1.15f, kToadHopTime = 1.5f;
constexpr int kSeekerMinPath = 3, kSeekerExtraPath = 2;
constexpr float kDelayedWander = 0.5f, kDelayedPath = 2;

/// Counts a timer of seconds down; true in the step in which it runs out.
bool RunsOut(float& timer, float s) {
    // A timer at or below 0 counts as off, so the end is reported once: 0.02 in steps of 0.016
    // gives false at 0.004, true at -0.012, and false from then on.
    if (timer <= 0) return false;
    timer -= s;
    return timer <= 0;
}

/// A bot taps once it has counted enough, after a moment to react; before that it guesses now and then.
class CountReactBehavior final : public AI::AIBehavior {
public:
    CountReactBehavior(CountReactMinigame& minigame, AI::BaseAI& ai, const ToadCountBotTuning& tuning)
        : AIBehavior(minigame, ai), m_minigame(minigame), m_paramObj(tuning) {}

    bool ReadyToStart(float) override { return true; }

    // A running reaction comes first, then a count that is reached, then the guessing. The guess
    // timer therefore stands still during a reaction.
    bool Update(float dt) override {
        const float s = dt / 1000;
        const float ratio = m_minigame.WinConditionRatio();
        if (m_winReactionTime > 0) {
            m_winReactionTime -= s;
            // A reaction once begun always ends in a tap, even if toads have left the centre
            // meanwhile and the count is short again.
            if (m_winReactionTime <= 0) m_ai.Tap();
        } else if (ratio >= 1) {
            // With a minimum of 0.4, a winReactionTime of 0.6 and a draw of 0.5, the bot taps
            // after 0.7 seconds.
            m_winReactionTime = m_paramObj.minWinReactionTime + Pavo::Common::Random() * m_paramObj.winReactionTime;
        } else if (m_tapTimer > 0) {
            m_tapTimer -= s;
            if (m_tapTimer <= 0) {
                if (ShouldTap(ratio, Pavo::Common::Random())) m_ai.Tap();
                // Restarted whether or not the bot tapped. A tuned value of 0 or less ends the
                // guessing for good.
                m_tapTimer = m_paramObj.tapTimer;
            }
        }
        return true;
    }

    static bool ShouldTap(float ratio, float draw) { return BotGuesses(ratio, draw); }

private:
    CountReactMinigame& m_minigame;
    const ToadCountBotTuning& m_paramObj;  ///< Owned by the scene's "AI", which outlives the bots.
    float m_winReactionTime = 0;
    double m_tapTimer = 0.5;
};

class CountReactAI final : public AI::BaseAI {
public:
    CountReactAI(const ToadCountBotTuning& tuning, CountReactMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_paramObj(tuning) {}

    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<CountReactBehavior>(m_minigame, *this, m_paramObj));
    }

private:
    CountReactMinigame& m_minigame;
    // A copy; the behaviour made in CreateBehaviors refers to it.
    ToadCountBotTuning m_paramObj;
};

}  // namespace

void CountReactParams::Describe(engine::Type<CountReactParams>& type) {
    TunedField(type, "totalToadsRound1", &ToadCountTuning::totalToadsRound1);
    TunedField(type, "totalToadsRound4", &ToadCountTuning::totalToadsRound4);
    TunedField(type, "totalToadsRound7", &ToadCountTuning::totalToadsRound7);
    TunedField(type, "colorsRound1", &ToadCountTuning::colorsRound1);
    TunedField(type, "colorsRound4", &ToadCountTuning::colorsRound4);
    TunedField(type, "colorsRound7", &ToadCountTuning::colorsRound7);
    TunedField(type, "minToadsToWin", &ToadCountTuning::minToadsToWin);
    TunedField(type, "maxToadsToWin", &ToadCountTuning::maxToadsToWin);
    TunedField(type, "centerRadius", &ToadCountTuning::centerRadius);
    TunedField(type, "initDelay", &ToadCountTuning::initDelay);
    TunedField(type, "tapCooldown", &ToadCountTuning::tapCooldown);
    TunedField(type, "totalRounds", &ToadCountTuning::totalRounds);
    TunedField(type, "scoreToWin", &ToadCountTuning::scoreToWin);
    TunedField(type, "newRoundWaitTime", &ToadCountTuning::newRoundWaitTime);
}

void CountReactAIParams::Describe(engine::Type<CountReactAIParams>& type) {
    TunedField(type, "tapTimer", &ToadCountBotTuning::tapTimer);
    TunedField(type, "winReactionTime", &ToadCountBotTuning::winReactionTime);
    TunedField(type, "minWinReactionTime", &ToadCountBotTuning::minWinReactionTime);
}

void CountReactAvatar::Describe(engine::Type<CountReactAvatar>&) {}

// Searches for the child until it is found once, then reuses it; a missing effect is skipped.
void CountReactAvatar::Play(engine::Ref<engine::ParticleSystem>& fx, std::string_view child) {
    if (!fx) {
        if (const engine::Ref<engine::SceneObject> found = object().FindChild(child))
            fx = found->GetComponent<engine::ParticleSystem>();
    }
    if (fx) fx->Play();
}

CountReactMinigame::CountReactMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                       engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void CountReactMinigame::Init() {
    // ParamsOrDefaults supplies a component even when the scene has none, so its tuning can be
    // read without a check.
    m_tuning =
        ParamsOrDefaults<CountReactParams>(engine::SceneObject::Find("Params"), "Count and react", "Params")->tuning;
    m_tapCooldowns.fill(0);
    for (int colour = 0; colour < COLOR_COUNT; ++colour) {
        const std::string name = ToadTemplate(colour);
        engine::Ref<engine::SceneObject>& slot = m_templates.at(static_cast<std::size_t>(colour));
        slot = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, name);
        const engine::Ref<engine::SceneObject> placed = engine::SceneObject::Find(name);
        if (!placed) continue;
        // A scene without the assets keeps its own toad as the template, out of sight.
        if (slot) {
            // The loaded asset serves as the template, and the placed toad would otherwise stand
            // in the scene as an extra one.
            engine::Destroy(*placed);
        } else {
            slot = placed;
            placed->SetActive(false);
        }
    }
    BaseMinigame::Init();
    m_center = engine::SceneObject::Find("CenterTrigger");
    // Must be set before InitToads, which places the toads by this radius and hands it to each of
    // them.
    m_centerRadius = m_tuning.centerRadius;
    if (m_center) m_center->transform().SetLocalScale({m_centerRadius, 1, m_centerRadius});
    m_scores.fill(0);
    InitValues();
    InitToads();
    InitPlayers();
}

void CountReactMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableScores(true);
}

std::unique_ptr<AI::BaseAI> CountReactMinigame::CreateAi(int playerIndex) {
    const engine::Ref<CountReactAIParams> params =
        ParamsOrDefaults<CountReactAIParams>(BotParamsHolder(), "Count and react", "AI");
    return std::make_unique<CountReactAI>(params->tuning, *this, playerIndex);
}

// Sets the tally to zero and arms the delay after which Update reveals the toads; needed at the
// start of each round.
void CountReactMinigame::InitValues() {
    m_currentToads = 0;
    m_initDelay = m_tuning.initDelay;
}

void CountReactMinigame::DestroyToads() {
    for (const engine::Ref<Toads::TToad>& toad : m_toads) {
        if (toad) engine::Destroy(toad->object());
    }
    m_toads.clear();
}

void CountReactMinigame::InitToads() {
    DestroyToads();
    const ToadRoundSize size = RoundSize(m_tuning, m_round);
    m_totalToads = size.toads;
    m_maxWinCondition = size.colours;
    // Lets objects on the toad layer pass through one another.
    engine::Physics::IgnoreLayerCollision(kToadLayer, kToadLayer);
    m_colorCondition = TargetColour(m_maxWinCondition, Pavo::Common::RandomInt(0, m_maxWinCondition));
    const std::vector<int> others = OtherColours(m_maxWinCondition, m_colorCondition);
    const ToadsToWinRange toWin = WinningRange(m_tuning);
    m_toadsToWin = Pavo::Common::RandomInt(toWin.least, toWin.most);
    // There are always 2 to 4 more than needed, so the count can be reached while some are
    // outside: for 4 to win, 6 to 8 are planned.
    const int targets = m_toadsToWin + Pavo::Common::RandomInt(kMinExtraTargets, kMaxExtraTargets);
    for (int k = 0; k < m_totalToads; ++k) {
        // The first toads take the target colour and the rest draw from the others. With no other
        // colour, all take the target, which also avoids a draw from an empty list.
        const bool target = k < targets || others.empty();
        const int colour =
            target
                ? m_colorCondition
                : others.at(static_cast<std::size_t>(Pavo::Common::RandomInt(0, static_cast<int>(others.size()) - 1)));
        // A toad without a template is left out, which is why the spacing below uses the size of
        // the list and not m_totalToads.
        if (const engine::Ref<Toads::TToad> toad = Instantiate(colour)) m_toads.push_back(toad);
    }
    // Places on the ring go by index, and the target-coloured toads were added first; unshuffled,
    // they would stand side by side.
    engine::Random::Shuffle(m_toads);
    const auto total = static_cast<float>(m_toads.size());
    for (std::size_t k = 0; k < m_toads.size(); ++k) {
        // Even spacing around the circle: 12 toads stand 30 degrees apart, each at 0.8 to 1 times
        // the centre radius.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / total;
        const float radius = m_centerRadius * engine::Random::Range(kMinRing, 1.f);
        engine::Transform& place = m_toads[k]->transform();
        place.SetPosition({std::cos(angle) * radius, 0, std::sin(angle) * radius});
        place.SetRotation(engine::Quat::Identity);
        // They stay out of sight until RevealElements, though StartToadsLater may already have set
        // them off.
        m_toads[k]->Hide();
    }
}

engine::Ref<Toads::TToad> CountReactMinigame::Instantiate(int colour) {
    const engine::Ref<engine::SceneObject> prefab =
        m_templates.at(static_cast<std::size_t>(colour >= 0 && colour < COLOR_COUNT ? colour : COLOR_GREEN));
    if (!prefab) {
        Pavo::AppLog::Warn("Count and react: no toad template " + ToadTemplate(colour));
        return nullptr;
    }
    engine::SceneObject& made = engine::Clone(*prefab);
    // The template may be the scene's own toad, which Init has switched off.
    made.SetActive(true);
    Toads::TToad* toad = nullptr;
    // Half of the toads, on average, become seekers and the others delayed seekers.
    if (engine::Random::Unit() < 0.5f) {
        auto& seeker = made.AddComponent<Toads::TSeekerToad>();
        seeker.hopTime = kToadHopTime;
        // Gives a path duration of 3, 4 or 5.
        seeker.pathDuration = static_cast<float>(kSeekerMinPath + Pavo::Common::RandomInt(0, kSeekerExtraPath));
        toad = &seeker;
    } else {
        auto& delayed = made.AddComponent<Toads::TDelayedSeekerToad>();
        delayed.hopTime = kToadHopTime;
        delayed.wanderRadius = kDelayedWander;
        delayed.pathDuration = kDelayedPath;
        toad = &delayed;
    }
    toad->isCenter = true;
    toad->fakeGravity = kToadGravity;
    toad->speedY = kToadTakeOff;
    toad->m_centerRadius = m_centerRadius;
    // The colour as it was asked for, even where the template was borrowed; OnToadChange compares
    // such a value with the target.
    toad->m_colorCondition = colour;
    toad->Attach(*this);
    return toad;
}

void CountReactMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> holder =
            engine::SceneObject::Find("PlayerAvatar" + std::to_string(slot + 1));
        // Without a holder the slot has no avatar, and its taps count but show no effect.
        if (!holder) continue;
        if (const engine::Ref<engine::SceneObject> cube = holder->FindChild("Cube")) {
            if (const engine::Ref<engine::Renderer> renderer = cube->GetComponent<engine::Renderer>())
                renderer->material().SetColor(GetColor(slot));
        }
        // Each round sets its players up again; one avatar each is enough.
        m_playerAvatars.at(static_cast<std::size_t>(slot)) = &holder->GetOrAddComponent<CountReactAvatar>();
    }
}

// Gives each toad its own random delay of 0.5 to 2 seconds, so that they do not all set off
// together.
void CountReactMinigame::StartToadsLater() {
    for (const engine::Ref<Toads::TToad>& toad : m_toads) {
        actionMan.AddCallback({this,
                               [toad] {
                                   // The toad may have been destroyed by the time the callback
                                   // runs.
                                   if (toad) toad->BeginBehaviour();
                               }},
                              engine::Random::Range(kMinStartDelay, kMaxStartDelay));
    }
}

void CountReactMinigame::OnStart() {
    BaseMinigame::OnStart();
    // Covers the first round, whose toads Init has made; Update does the same for later rounds.
    StartToadsLater();
}

void CountReactMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    ShowObjectives();
}

// Tells the HUD the number and colour, and sets out that many sample toads. It reads the target
// that InitToads picks, so it must come after it. Without a template only the HUD shows the
// objective.
void CountReactMinigame::ShowObjectives() {
    if (m_hudGame) m_hudGame->ShowCountReactObjective(m_toadsToWin, m_colorCondition);
    m_objectiveShown = true;
    const engine::Ref<engine::SceneObject> prefab = m_templates.at(static_cast<std::size_t>(m_colorCondition));
    if (!prefab) return;
    for (int i = 0; i < m_toadsToWin; ++i) {
        engine::SceneObject& sample = engine::Clone(*prefab);
        sample.SetActive(true);
        // A plain toad that is neither attached to the game nor added to m_toads, so a sample
        // takes no part in the round.
        sample.AddComponent<Toads::TToad>();
        sample.transform().SetLocalPosition(ObjectiveSpot(i, m_toadsToWin));
        m_objectives.push_back(sample);
    }
}

void CountReactMinigame::HideObjectives() {
    // Clearing the flag in the same step means the HUD is told once for each time shown; a further
    // call does nothing.
    if (std::exchange(m_objectiveShown, false) && m_hudGame) m_hudGame->HideCountReactObjective();
    for (const engine::Ref<engine::SceneObject>& sample : m_objectives) {
        if (sample) engine::Destroy(*sample);
    }
    m_objectives.clear();
}

// The toads and their objective swap places: from here on, players have to remember the colour and
// number.
void CountReactMinigame::RevealElements() {
    for (const engine::Ref<Toads::TToad>& toad : m_toads) {
        if (toad) toad->Show();
    }
    HideObjectives();
}

// 3 of 4 toads give 0.75, and the ratio passes 1 when more are inside than needed. A target of 0
// gives 0 instead of a division by zero.
float CountReactMinigame::WinConditionRatio() const {
    return m_toadsToWin > 0 ? static_cast<float>(m_currentToads) / static_cast<float>(m_toadsToWin) : 0;
}

void CountReactMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    const float s = dt / 1000;
    if (started) {
        // InitValues arms this timer, so the reveal happens once a round.
        if (RunsOut(m_initDelay, s)) RevealElements();
        for (float& cooldown : m_tapCooldowns) {
            if (cooldown > 0) cooldown -= s;
        }
    }
    // Counted outside the check for a started game; everything below runs only in the update in
    // which the wait between rounds ends.
    if (!RunsOut(m_newRoundTimer, s)) return;
    m_newRoundTimer = 0;
    // The order matters: InitToads picks the target that ShowObjectives displays and fills the
    // list that StartToadsLater goes through.
    InitValues();
    InitToads();
    InitPlayers();
    ShowObjectives();
    StartToadsLater();
}

void CountReactMinigame::OnPlayerTap(int playerId) {
    if (playerId < 0 || playerId >= kPlayers) return;
    float& cooldown = m_tapCooldowns.at(static_cast<std::size_t>(playerId));
    // Taps in the wait between rounds, or during the player's own cooldown, are dropped without a
    // penalty.
    if (m_newRoundTimer > 0 || cooldown > 0) return;
    const engine::Ref<CountReactAvatar>& avatar = m_playerAvatars.at(static_cast<std::size_t>(playerId));
    // More toads than needed are also right: with 4 to win, a tap at 5 scores, and one at 3 costs
    // the cooldown.
    if (m_currentToads < m_toadsToWin) {
        cooldown = m_tuning.tapCooldown;
        if (avatar) avatar->Cry();
        return;
    }
    if (avatar) avatar->Celebrate();
    int& score = m_scores.at(static_cast<std::size_t>(playerId));
    SetScore(playerId, ++score);
    // Makes OnStop see the last round as played: with 9 rounds in total, m_round goes to 9 and
    // then 10, which is past the limit.
    if (score >= m_tuning.scoreToWin) m_round = m_tuning.totalRounds;
    OnStop();
}

// Ends the current round for everyone, and the whole game only when the raised m_round reaches the
// total. All slots that share the highest score win.
void CountReactMinigame::OnStop() {
    ++m_round;
    for (const engine::Ref<Toads::TToad>& toad : m_toads) {
        if (toad) toad->Stop();
    }
    if (m_round >= m_tuning.totalRounds) {
        winners = ResolveTopScore(m_scores).winners;
        // Leaves 1.5 seconds between the last tap and the result.
        actionMan.AddCallback({this, &BaseMinigame::OnFinish}, kFinishDelay);
        BaseMinigame::OnStop();
        return;
    }
    // Otherwise the bots would go on reading a full count throughout the wait.
    m_currentToads = 0;
    // Must be above 0, because RunsOut treats anything else as a timer that is off and the next
    // round would not begin.
    m_newRoundTimer = m_tuning.newRoundWaitTime;
}

void CountReactMinigame::SetPaused(bool pause) {
    BaseMinigame::SetPaused(pause);
    // The toads have a pause state of their own, which the early return in Update does not reach.
    for (const engine::Ref<Toads::TToad>& toad : m_toads) {
        if (toad) toad->SetPaused(pause);
    }
}

engine::Vec3 CountReactMinigame::GetCenterPos() const {
    // Falls back to the origin, around which InitToads lays out the ring.
    return m_center ? m_center->transform().position() : engine::Vec3{};
}

// Only target-coloured toads change the tally. Every entry has to be matched by one exit: two in
// and one out leave 1.
void CountReactMinigame::OnToadChange(bool enteredCenter, int condition) {
    if (condition != m_colorCondition) return;
    m_currentToads += enteredCenter ? 1 : -1;
}

// Each fifth call sends all the centre's toads to rest together, for 3 to 3.5 in all: 2.5 plus a
// random 0.5 to 1 drawn for each toad. The calls between only count up.
void CountReactMinigame::CheckCenterToads() {
    if (++toadsRedyToRest < kRestEvery) return;
    toadsRedyToRest = 0;
    for (const engine::Ref<Toads::TToad>& toad : m_toads) {
        if (toad && toad->isCenter) toad->restTimer = kRestTime + engine::Random::Range(kMinRestExtra, kMaxRestExtra);
    }
}

}  // namespace QEL::CountReact
