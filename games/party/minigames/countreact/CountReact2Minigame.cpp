/*
 * Runs rounds in which a ring of frogs hops in and out until a player taps at the target count.
 * Update drives the flow: while m_round holds it only waits, then sets up the next round or ends
 * the game; otherwise it turns the ring and makes a jump each time the jump timer runs out. A jump
 * takes its inside-count from the plan made at set-up, or from m_jumpCycle once the plan is used
 * up. Taps are judged by m_round, which also keeps the scores that EndGame turns into winners.
 */
#include "games/party/minigames/countreact/CountReact2Minigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/TopScore.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace QEL::CountReact {
namespace {

constexpr float kFirstRoundDelay = 0.1f;  // Seconds from the start to the first round.
constexpr int kTransitionJumps = 3;       // A round's first jump waits this many jump times.

std::string FrogTemplateName(int colour) { return "JumpFrog" + std::to_string(colour); }

// The size must be at least 1; 0 would ask for a number between 0 and -1.
int RandomIndex(std::size_t size) { return Pavo::Common::RandomInt(0, static_cast<int>(size) - 1); }

/// A bot looks at the count after each jump, and taps after a short reaction when it is right, or one or two short.
class CountReact2Behavior final : public AI::AIBehavior {
public:
    CountReact2Behavior(CountReact2Minigame& minigame, AI::BaseAI& ai, const CountReactBotTuning& bot)
        : AIBehavior(minigame, ai), m_game(minigame), m_bot(bot) {}

    // A reaction can begin only in an update that sees a fresh jump, so a bot gets one look at
    // each count.
    bool ReadyToStart(float) override {
        if (!m_game.CountJustChanged()) return false;
        const int inside = m_game.FrogsInside(), target = m_game.TargetFrogs();
        const bool draws = inside == target - 1 || inside == target - 2;
        // Chance plays a part only one or two short of the target: with a target of 5, at 3 or 4
        // inside. Any other count passes a draw of 0.
        return BotReacts(m_bot, inside, target, draws ? Pavo::Common::Random() : 0);
    }
    void OnStart() override { timer = Pavo::Common::Random(m_bot.minRandomReactionTime, m_bot.maxRandomReactionTime); }
    bool Update(float dt) override {
        // The step comes in milliseconds, while the reaction time is in seconds.
        timer -= dt / 1000;
        return timer < 0;
    }
    // OnPlayerTap judges the tap by the frogs inside when it arrives, not by the count that set
    // off the reaction, so a jump in between can change the outcome.
    void OnFinish() override { m_ai.Tap(); }

private:
    CountReact2Minigame& m_game;
    // Refers to the copy in the CountReact2AI that makes this behaviour, so it must not be used
    // after that bot is gone.
    const CountReactBotTuning& m_bot;
    float timer = 0;  ///< Seconds of reaction left.
};

class CountReact2AI final : public AI::BaseAI {
public:
    CountReact2AI(const CountReactBotTuning& tuning, CountReact2Minigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_tuning(tuning) {}
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<CountReact2Behavior>(m_minigame, *this, m_tuning));
    }

private:
    CountReact2Minigame& m_minigame;
    // A copy, since CreateAi passes a local variable that ends with the call.
    CountReactBotTuning m_tuning;
};

// Null when the child or its animator is absent; the users of the result check for that.
engine::Ref<engine::Animator> AnimatorAt(engine::Transform& root, std::string_view path) {
    const engine::Ref<engine::Transform> found = root.Find(path);
    return found ? found->object().GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

CountReact2Frog::CountReact2Frog(engine::SceneObject& object)
    : m_object(object),
      m_animator(AnimatorAt(object.transform(), "Frog")),
      m_monsterAnim(AnimatorAt(object.transform(), "Frog/Monster")) {}

// The count reads m_inside and the animator merely shows it, so a frog without an animator still
// counts.
void CountReact2Frog::GoInside(bool inside) {
    m_inside = inside;
    if (m_animator) m_animator->SetBool("Inside", inside);
}

void CountReact2Frog::EndRound() {
    if (m_monsterAnim) m_monsterAnim->SetTrigger("roundEnded");
}

// The frog's scene object is a child of the ring and would stay there if only this wrapper were
// deleted.
void CountReact2Frog::Destroy() {
    if (m_object) engine::Destroy(*m_object);
}

engine::Ref<engine::Transform> CountReact2Frog::Transform() const {
    return m_object ? engine::Ref<engine::Transform>(m_object->transform()) : nullptr;
}

void CountReact2Frog::SetPaused(bool paused) {
    for (const engine::Ref<engine::Animator>& animator : {m_animator, m_monsterAnim}) {
        // Resuming sets the speed to 1, whatever it was before the pause.
        if (animator) animator->speed = paused ? 0 : 1;
    }
}

void CountReact2Avatar::Describe(engine::Type<CountReact2Avatar>&) {}

// The effect found is kept in fx for later calls. As long as none is found, each call searches
// again and plays nothing.
void CountReact2Avatar::Play(engine::Ref<engine::ParticleSystem>& fx, std::string_view child) {
    if (!fx) {
        if (const engine::Ref<engine::SceneObject> found = object().FindChild(child))
            fx = found->GetComponent<engine::ParticleSystem>();
    }
    if (fx) fx->Play();
}

CountReact2Minigame::CountReact2Minigame(engine::Ref<Pavo::DisplayObject> canvas,
                                         engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

// The frames do not follow the enum's values: BLUE is 0 but has frame 6, while RED, GREEN and
// YELLOW are 1 to 3 and have frames 1 to 3.
int CountReact2Minigame::SwatchFrame(ColorOptions color) {
    switch (color) {
        case ColorOptions::BLUE: return 6;
        case ColorOptions::RED: return 1;
        case ColorOptions::GREEN: return 2;
        case ColorOptions::YELLOW: return 3;
    }
    // Reached only by a value outside the enum, which gets the same frame as RED.
    return 1;
}

void CountReact2Minigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params")) {
        // An object without the component leaves the default tuning in place.
        if (const auto found = params->GetComponent<CountReact2Params>()) m_tuning = found->tuning;
    } else {
        Pavo::AppLog::Warn("CountReact2Minigame: the scene has no \"Params\"; the defaults apply");
    }
    if (const engine::Ref<engine::SceneObject> frogs = engine::SceneObject::Find("Frogs"))
        m_frogCenter = frogs->transform();
    for (int colour = 1; colour <= kMaxColors; ++colour) {
        // A template that fails to load is not handled here: OnCountDownFinished looks for gaps
        // and ends the game if it finds one.
        m_frogTemplates.at(static_cast<std::size_t>(colour - 1)) =
            Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, FrogTemplateName(colour));
    }
    // The first round starts in the same way as the later ones: Update sees this hold run out and
    // calls SetupFrogs.
    m_round.Hold(kFirstRoundDelay);
    BaseMinigame::Init();
    InitPlayers();
}

void CountReact2Minigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> holder =
            engine::SceneObject::Find("PlayerAvatar" + std::to_string(slot + 1));
        // The slot's avatar reference stays null, and OnPlayerTap then skips its effects.
        if (!holder) continue;
        m_playerAvatars[static_cast<std::size_t>(slot)] = holder->AddComponent<CountReact2Avatar>();
        SetupAvatar(slot, holder->transform(), engine::Vec3::One);
    }
}

// Each bot gets its own copy of the tuning; without an "AI" child that carries the component, the
// defaults apply.
std::unique_ptr<AI::BaseAI> CountReact2Minigame::CreateAi(int playerIndex) {
    CountReactBotTuning tuning;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0) {
        if (const auto params = ai->transform().Child(0).object().GetComponent<CountReact2AIParams>())
            tuning = params->tuning;
    }
    return std::make_unique<CountReact2AI>(tuning, *this, playerIndex);
}

void CountReact2Minigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableScores(true);
}

void CountReact2Minigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    HideArrows();
    // Any colour can be a round's target, and a round ends only with a right tap: without the ring, or without one
    // colour's frogs, some round could never be won. So the play ends at once, a draw at no points.
    if (const std::string missing = MissingFrogContent(); !missing.empty()) {
        Pavo::AppLog::Error("CountReact2Minigame: the content has no \"" + missing + "\"; the minigame ends at once");
        EndGame();
    }
}

std::string CountReact2Minigame::MissingFrogContent() const {
    // The ring is checked first, then the templates in colour order, so the log names just the
    // first gap.
    if (!m_frogCenter) return "Frogs";
    for (int colour = 1; colour <= kMaxColors; ++colour) {
        if (!m_frogTemplates.at(static_cast<std::size_t>(colour - 1))) return FrogTemplateName(colour);
    }
    return "";
}

// Update halts the timers by returning early in a pause, but the animators run by themselves and
// have to be stopped here.
void CountReact2Minigame::SetPaused(bool pause) {
    BaseMinigame::SetPaused(pause);
    for (auto* frogs : {&m_validFrogs, &m_otherFrogs}) {
        for (const std::unique_ptr<CountReact2Frog>& frog : *frogs) frog->SetPaused(pause);
    }
}

int CountReact2Minigame::FrogsInside() const {
    return static_cast<int>(std::ranges::count_if(m_validFrogs, [](const auto& frog) { return frog->Inside(); }));
}

void CountReact2Minigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    // Cleared after the base update, so what runs in there can still see a jump made in the update
    // before.
    m_countJustChanged = false;
    if (!started) return;
    const float s = dt / 1000;
    if (m_round.Holding()) {
        // The ring neither turns nor jumps while the round holds.
        if (!m_round.Step(s)) return;
        if (m_round.GameOver()) {
            EndGame();
        } else {
            SetupFrogs();
        }
        return;
    }
    m_round.Step(s);
    m_carouselRotation += m_tuning.carouselAngularVel * s;
    if (m_frogCenter) m_frogCenter->SetLocalRotation(engine::Quat::Euler(0, m_carouselRotation, 0));
    m_timerForNextJump -= s;
    if (m_timerForNextJump <= 0) {
        // A round's first jump ends the transition, and from then on OnPlayerTap accepts taps.
        m_isInTransition = false;
        NextJump();
    }
}

void CountReact2Minigame::SetupFrogs() {
    // Raised first, because the number of frogs here and the number of colours in CreateFrogs both
    // depend on it.
    ++m_roundNumber;
    m_targetFrogs = Pavo::Common::RandomInt(m_tuning.minTargetFrogs, m_tuning.maxTargetFrogs);
    m_targetColor = static_cast<ColorOptions>(Pavo::Common::RandomInt(0, kMaxColors - 1));
    // The enum counts from 0 and the frog colours from 1: GREEN is 2 and becomes colour 3, the
    // template "JumpFrog3".
    CreateFrogs(m_targetFrogs, FrogsInRound(m_tuning, m_roundNumber), static_cast<int>(m_targetColor) + 1);
    const int jumps = Pavo::Common::RandomInt(m_tuning.minRandomSteps, m_tuning.maxRandomSteps);
    m_steps = PlanSteps(m_targetFrogs, jumps, [] { return Pavo::Common::Random(-1, 1); });
    m_isInTransition = true;
    // With a timeForJump of 2 seconds, the first jump comes after 6, and the following ones 2
    // seconds apart.
    m_timerForNextJump = m_tuning.timeForJump * kTransitionJumps;
    m_round.Begin();
    if (m_hudGame) m_hudGame->SetTargetCountReact(m_targetFrogs, SwatchFrame(m_targetColor), m_roundNumber);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_COUNT_SHOW, 1);
}

void CountReact2Minigame::ClearFrogs() {
    for (auto* frogs : {&m_validFrogs, &m_otherFrogs}) {
        for (const std::unique_ptr<CountReact2Frog>& frog : *frogs) frog->Destroy();
        frogs->clear();
    }
    m_frogColours.clear();
}

// Fills the ring for a new round. The previous round's frogs and jump cycle go first, so that
// nothing of them enters the new counts.
void CountReact2Minigame::CreateFrogs(int targetFrogs, int total, int target) {
    m_jumpCycle.Reset();
    ClearFrogs();
    const std::vector<int> palette = FrogPalette(target, ColoursInRound(m_tuning, m_roundNumber), kMaxColors);
    // Target-coloured frogs still to be made. FrogColour gets it along with total - g, the places
    // still open including this one.
    int left = targetFrogs;
    for (int g = 0; g < total; ++g) {
        const float u = Pavo::Common::Random();
        const int pick = RandomIndex(palette.size());
        const int colour = FrogColour(target, left, total - g, u, pick, palette);
        const engine::Ref<engine::SceneObject> prefab = m_frogTemplates.at(static_cast<std::size_t>(colour - 1));
        // A skipped frog leaves its place on the ring empty and does not lower the number still to
        // be made.
        if (!prefab || !m_frogCenter) continue;
        engine::SceneObject& made = engine::Clone(*prefab, *m_frogCenter);
        // Spreads the frogs evenly around the ring: 8 of them stand at 0, 45, 90 and so on up to
        // 315 degrees.
        made.transform().SetLocalRotation(
            engine::Quat::Euler(0, static_cast<float>(g) * 360 / static_cast<float>(total), 0));
        auto frog = std::make_unique<CountReact2Frog>(made);
        frog->GoInside(false);
        m_frogColours.push_back(colour);
        if (colour == target) {
            m_validFrogs.push_back(std::move(frog));
            --left;
        } else {
            m_otherFrogs.push_back(std::move(frog));
        }
    }
}

// Moves the target-coloured frogs from a inside to b inside, then reshuffles the others. Both
// moves must lie between OnPreJumpFrogs and OnPostJumpFrogs, which compare the states before and
// after.
void CountReact2Minigame::NextJump() {
    const int a = FrogsInside();
    int b = m_targetFrogs;
    if (!m_steps.empty()) {
        b = m_steps.front();
        m_steps.erase(m_steps.begin());
    } else {
        b = m_jumpCycle.Next(m_targetFrogs, Pavo::Common::RandomInt(-2, 2));
    }
    OnPreJumpFrogs();
    ValidFrogJump(ValidFrogSwaps(static_cast<int>(m_validFrogs.size()), a, b), b - a);
    const int c =
        static_cast<int>(std::ranges::count_if(m_otherFrogs, [](const auto& frog) { return frog->Inside(); }));
    const int others = static_cast<int>(m_otherFrogs.size());
    // The swap is limited by the other frogs inside and by those outside: with 5 of them and 1
    // inside, it is at most 1.
    OtherFrogJump(std::min({Pavo::Common::RandomInt(0, 2), c, others - c}), b - c);
    m_countJustChanged = true;
    m_timerForNextJump = m_tuning.timeForJump;
    OnPostJumpFrogs();
}

void CountReact2Minigame::OnPreJumpFrogs() {
    for (auto* frogs : {&m_validFrogs, &m_otherFrogs}) {
        for (const std::unique_ptr<CountReact2Frog>& frog : *frogs) frog->MarkStateInside();
    }
}

void CountReact2Minigame::Flip(std::vector<std::unique_ptr<CountReact2Frog>>& frogs, bool inside) {
    std::vector<CountReact2Frog*> candidates;
    for (const std::unique_ptr<CountReact2Frog>& frog : frogs) {
        if (frog->Inside() == inside) candidates.push_back(frog.get());
    }
    // The check keeps RandomIndex from being called with a size of 0. When no frog qualifies, the
    // call changes nothing.
    if (!candidates.empty()) candidates.at(static_cast<std::size_t>(RandomIndex(candidates.size())))->GoInside(!inside);
}

// The r extra hops go both ways and cancel out, so the count changes by diff alone. From 2 inside
// to 4, with r at 1, three hop in and one hops out. This holds only while enough frogs are on each
// side, since Flip does nothing when it finds none.
void CountReact2Minigame::ValidFrogJump(int swap, int diff) {
    const int r = Pavo::Common::RandomInt(0, std::max(swap, 0));
    for (int i = 0; i < r + std::max(diff, 0); ++i) Flip(m_validFrogs, false);
    // Can pick a frog that the loop above has just sent in; that frog ends where it began and does
    // not count as moved.
    for (int i = 0; i < r + std::max(-diff, 0); ++i) Flip(m_validFrogs, true);
}

// All the others leave before any hop in, so the result does not build on the earlier count: a
// swap of 1 and a diff of 2 leave 3 inside, if there are that many.
void CountReact2Minigame::OtherFrogJump(int swap, int diff) {
    for (const std::unique_ptr<CountReact2Frog>& frog : m_otherFrogs) {
        if (frog->Inside()) frog->GoInside(false);
    }
    for (int i = 0; i < std::max(swap, 0) + std::max(diff, 0); ++i) Flip(m_otherFrogs, false);
}

void CountReact2Minigame::OnPostJumpFrogs() {
    const auto moved = [](const std::unique_ptr<CountReact2Frog>& frog) {
        return frog->Inside() != frog->GetOldStateInside();
    };
    // A jump that leaves each frog where it was makes no sound and locks nobody out.
    if (std::ranges::none_of(m_validFrogs, moved) && std::ranges::none_of(m_otherFrogs, moved)) return;
    // Just the slots from humans() up have to wait after a jump; with one human, those are slots 1
    // and above.
    for (int slot = humans(); slot < kPlayers; ++slot) m_round.LockOut(slot, m_tuning.delayForTap);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_COUNT_CREATURES, 1);
}

// Sends the trigger to the slot's avatar and to its remote controller, each only if present. The
// slot must be a valid index, as at() throws otherwise.
void CountReact2Minigame::Fire(int slot, std::string_view trigger) {
    if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetTrigger(trigger);
    if (const engine::Ref<engine::Animator> remote = m_remoteControllers.at(static_cast<std::size_t>(slot)))
        remote->SetTrigger(trigger);
}

void CountReact2Minigame::OnPlayerTap(int playerId) {
    if (m_isInTransition) return;
    const int inside = FrogsInside();
    const CountReactRound::Tap tap = m_round.OnTap(playerId, inside, m_targetFrogs);
    // An ignored tap gives no sound, animation or voice.
    if (tap == CountReactRound::Tap::Ignored) return;
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_COUNT_REACT, 1);
    Fire(playerId, "mg_activate");
    const engine::Ref<CountReact2Avatar> avatar = m_playerAvatars.at(static_cast<std::size_t>(playerId));
    if (tap == CountReactRound::Tap::Wrong) {
        if (avatar) avatar->Cry();
        SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_COUNTREACT);
        return;
    }
    if (avatar) avatar->Celebrate();
    // The score is not counted here but read back from m_round after it has judged the tap.
    SetScore(playerId, Score(playerId));
    SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_ACTION, Global::MINIGAME_COUNTREACT);
    StopFrogs();
}

// Only sets off the cheering; which frogs are inside and the jump timer stay as they are.
void CountReact2Minigame::StopFrogs() {
    for (auto* frogs : {&m_validFrogs, &m_otherFrogs}) {
        for (const std::unique_ptr<CountReact2Frog>& frog : *frogs) frog->EndRound();
    }
}

// Players level at the top all win, so a game that ends with no points makes every slot a winner.
// The winners, points and statistics are filled in before OnStop passes control to the base class.
void CountReact2Minigame::EndGame() {
    const std::array<int, kPlayers>& scores = m_round.scores();
    const TopScoreResult result = ResolveTopScore(scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        const bool won = std::ranges::find(result.winners, slot) != result.winners.end();
        if (won) winners.push_back(slot);
        if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetTrigger(won ? "win" : "lose");
    }
    for (const int score : result.points) AddToList(points, score);
    SetStats(scores);
    OnStop();
}

void CountReact2Minigame::OnStop() {
    // The end triggers and the gem timer belong to a running game, so a call outside one does
    // nothing.
    if (!started) return;
    for (int slot = 0; slot < kPlayers; ++slot) Fire(slot, "mg_end");
    BaseMinigame::OnStop();
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::CountReact
