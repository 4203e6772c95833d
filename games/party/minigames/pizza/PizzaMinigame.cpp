/*
 * Runs a round in which four slots throw at a turning wheel and each tries to cover every slice. A
 * tap only starts the throwing animation and a cooldown; the hit is settled later by
 * `ResolvePlayerThrow`, against the slice aimed at in that moment. Scores grow there, but the end
 * of the round is noticed by the next `Update`, which also turns the wheel and runs the cooldowns
 * down. Bots read the same aiming code as the throws and tap through the same cooldown. Scene
 * objects that are not found cost visuals, not scoring.
 */
#include "games/party/minigames/pizza/PizzaMinigame.h"

#include <cmath>
#include <numbers>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/PlayerCharacterAnimHandler.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/TopScore.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Pizza {
namespace {

// Does no range check: -1 becomes a huge index, which `at` rejects by throwing but `[]` would not.
// Use `[]` only with a slot that a loop or a check has bounded.
std::size_t Slot(int player) { return static_cast<std::size_t>(player); }

}  // namespace

/// A bot's misses planned for its last slice, drawn as it is made.
class PizzaAI final : public AI::BaseAI {
public:
    // The number of misses is drawn once per bot, so bots with the same tuning can still differ in
    // how long they fumble the last slice.
    PizzaAI(PizzaMinigame& minigame, int slot, const PizzaBotTuning& tuning)
        : BaseAI(minigame, slot),
          m_minigame(minigame),
          m_tuning(tuning),
          m_maxLastTries(Pavo::Common::RandomInt(tuning.minLastTries, tuning.maxLastTries)) {}
    void CreateBehaviors() override;

    const PizzaBotTuning& tuning() const { return m_tuning; }
    int plannedMisses() const { return m_maxLastTries; }
    // Spent by `ResolvePlayerThrow` on a miss with one slice left, not by the decision to tap,
    // since a tap during the cooldown throws nothing.
    void UseMiss() {
        if (m_maxLastTries > 0) --m_maxLastTries;
    }

private:
    PizzaMinigame& m_minigame;
    PizzaBotTuning m_tuning;
    int m_maxLastTries;
};

namespace {

/// Every `coolToReact` the bot looks at the slice its sign points at, and throws at one that lacks its ingredient,
/// unless the decision is turned round.
class PizzaBehavior final : public AI::AIBehavior {
public:
    PizzaBehavior(PizzaMinigame& minigame, PizzaAI& ai) : AIBehavior(minigame, ai), m_game(minigame), m_bot(ai) {}

    bool ReadyToStart(float) override { return true; }
    bool Update(float dt) override {
        // `dt` is in milliseconds, the wait in seconds. The call that uses up the wait still
        // returns, so with 0.05 s and steps of 16 ms four calls wait and the fifth decides. The
        // first call decides at once.
        if (m_time > 0) {
            m_time -= dt / 1000;
            return false;
        }
        m_time = m_bot.tuning().coolToReact;
        const int slot = m_ai.PlayerIndex;
        // This is the slice aimed at now. The wheel turns on until the animation's throw event, so
        // the throw may meet another slice than the one judged here.
        const bool filled = m_game.GetCurrentAimingSlice(slot).m_players.at(Slot(slot));
        const bool inverted =
            ShouldFail(m_bot.tuning(), m_bot.plannedMisses(), m_game.GetEmtpySliceCount(slot), Pavo::Common::Random());
        if (BotTaps(filled, inverted)) m_ai.Tap();
        // Returning false even after a tap keeps the behavior deciding for the whole round.
        return false;
    }

private:
    PizzaMinigame& m_game;
    PizzaAI& m_bot;
    double m_time = 0;
};

// Slots count from 0 and assets from 1: slot 0 loads "TokenP1". Callers test the result before
// cloning it.
engine::Ref<engine::SceneObject> Token(int playerId) {
    return Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS,
                                                         "TokenP" + std::to_string(playerId + 1));
}

/// The signed angle about the vertical from the world's right to `direction`, in degrees; 0 when it has no length.
float AngleFromRight(engine::Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return 0;
    // The minus on z makes angles grow in the sense that `ResolvePlayerThrow` uses to lay tokens:
    // a direction of (0, 0, -1) gives 90 and (0, 0, 1) gives -90. Change both together, or signs
    // and tokens disagree.
    return std::atan2(-direction.z, direction.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

// Defined down here because it needs the complete `PizzaBehavior`, which itself needs the complete
// `PizzaAI`.
void PizzaAI::CreateBehaviors() { behaviors.push_back(std::make_unique<PizzaBehavior>(m_minigame, *this)); }

PizzaMinigame::PizzaMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                             int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

// The order matters: the slices need the parameters, and `InitPlayers` measures the signs' angles
// from the wheel, so both are fetched before it.
void PizzaMinigame::Init() {
    m_paramObj = ParamsOrDefaults<PizzaParams>(engine::SceneObject::Find("Params"), "PizzaMinigame", "Params");
    BaseMinigame::Init();
    m_wheel = engine::SceneObject::Find("Wheel");
    m_slices = MakeSlices(m_paramObj->slices);
    InitPlayers();
    m_firstTime = false;
}

// Without a parameter component the bot gets the defaults of `PizzaBotTuning`. The caller owns the
// bot; `m_bots` keeps a bare pointer so that a throw can reach its planned misses, and must not be
// used after the bot is destroyed.
std::unique_ptr<AI::BaseAI> PizzaMinigame::CreateAi(int playerIndex) {
    if (const engine::Ref<engine::SceneObject> holder = BotParamsHolder())
        m_aiParams = holder->GetComponent<PizzaAIParams>();
    auto bot = std::make_unique<PizzaAI>(*this, playerIndex, m_aiParams ? m_aiParams->tuning : PizzaBotTuning{});
    m_bots.at(Slot(playerIndex)) = bot.get();
    return bot;
}

engine::Ref<PlayerCharacterAnimHandler> PizzaMinigame::HandlerOf(int playerId) const {
    const engine::Ref<engine::SceneObject>& spot = m_playerAvatars.at(Slot(playerId));
    return spot ? spot->GetComponentInChildren<PlayerCharacterAnimHandler>() : nullptr;
}

// Prefers the animator chosen for the handler in `InitPlayers` and falls back on the slot's own.
// The result can be null, so callers check it.
engine::Ref<engine::Animator> PizzaMinigame::CharacterAnimator(int playerId) const {
    const engine::Ref<PlayerCharacterAnimHandler> handler = HandlerOf(playerId);
    return handler && handler->m_animator ? handler->m_animator : animatorOf(playerId);
}

void PizzaMinigame::InitPlayers() {
    const std::string group = std::to_string(kPlayers) + "Players";
    engine::Ref<engine::SceneObject> signs;
    if (const engine::Ref<engine::SceneObject> positions = engine::SceneObject::Find("SignPositions")) {
        for (int i = 0; i < positions->transform().ChildCount(); ++i) {
            engine::SceneObject& child = positions->transform().Child(i).object();
            if (child.name() == group) {
                // Only the group named for this number of players stays as it is; the other
                // layouts are switched off so that their signs do not show.
                signs = child;
            } else {
                child.SetActive(false);
            }
        }
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> spot =
            engine::SceneObject::Find("PlayerAvatar" + std::to_string(slot + 1));
        m_playerAvatars[Slot(slot)] = spot;
        // A slot without a spot keeps null references and stays playable: later uses of its
        // avatar, handler and ingredient check for null.
        if (!spot) continue;
        if (const engine::Ref<engine::SceneObject> held = spot->FindChild("Ingredient")) held->SetActive(false);
        SetupAvatar(slot, spot->transform(), engine::Vec3::One);
        engine::Ref<engine::SceneObject> ingredient;
        const engine::Ref<engine::Transform> handle = Pavo::Common::FindChild(spot->transform(), "handle");
        // The held ingredient is a clone of the token that later lands on the wheel. If the token
        // or the handle is missing it stays null, and throws score without it.
        if (const engine::Ref<engine::SceneObject> token = Token(slot); token && handle) {
            ingredient = engine::Clone(*token, {.parent = *handle});
            ingredient->transform().SetLocalPosition(engine::Vec3::Zero);
            ingredient->transform().SetLocalRotation(engine::Quat::Identity);
        }
        m_ingredients[Slot(slot)] = ingredient;
        // The character's animation throws; its handler holds the ingredient.
        if (const engine::Ref<PlayerCharacterAnimHandler> handler = HandlerOf(slot)) {
            handler->m_ingredient = ingredient;
            handler->m_playerId = slot;
            // An animator on the handler's own object wins, then one the handler already had, then
            // the slot's. This has to be settled before `CharacterAnimator` is asked below.
            if (const auto own = handler->object().GetComponent<engine::Animator>()) handler->m_animator = own;
            if (!handler->m_animator) handler->m_animator = animatorOf(slot);
        }
        if (const engine::Ref<engine::Animator> animator = CharacterAnimator(slot))
            animator->SetBool("isHoldingObject", true);
        if (ingredient) ingredient->SetActive(false);
    }
    // The order of the children decides the owner: child k is the sign of slot k. Children beyond
    // the number of players are ignored, and without signs the angles stay 0.
    for (int k = 0; signs && k < signs->transform().ChildCount() && k < kPlayers; ++k) {
        engine::Transform& sign = signs->transform().Child(k);
        const engine::Vec3 centre = m_wheel ? m_wheel->transform().position() : engine::Vec3::Zero;
        playerAngles[Slot(k)] = AngleFromRight(sign.position() - centre);
        for (const auto& line : sign.object().GetComponentsInChildren<engine::LineRenderer>()) {
            line->startColor = GetColor(k);
            line->endColor = GetColor(k);
        }
    }
}

std::size_t PizzaMinigame::AimedSlice(int playerId) const {
    const float wheel = m_wheel ? m_wheel->transform().eulerAngles().y : 0;
    // Degrees of turn within `tapTimeOffset` at the present speed. At the default offset of 0 the
    // aim is simply where the sign points now.
    const float ahead = m_speedFactor * m_currentSpeed * m_paramObj->tapTimeOffset;
    return Slot(SliceAt(m_slices, AimedAngle(PlayerAngle(playerId), wheel, ahead)));
}

const PizzaSlice& PizzaMinigame::GetCurrentAimingSlice(int playerId) const { return m_slices.at(AimedSlice(playerId)); }

int PizzaMinigame::GetEmtpySliceCount(int playerId) const {
    return static_cast<int>(
        std::ranges::count_if(m_slices, [&](const PizzaSlice& slice) { return !slice.m_players.at(Slot(playerId)); }));
}

void PizzaMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused || !started) return;
    const float s = dt / 1000;
    // Runs once, on the first call that is neither paused nor before the start, so the handlers
    // are not told of a game in progress during the lead-in.
    if (!std::exchange(m_firstTime, true)) {
        for (int slot = 0; slot < kPlayers; ++slot) {
            if (const engine::Ref<PlayerCharacterAnimHandler> handler = HandlerOf(slot)) {
                handler->SetGameInProgress(true);
                handler->SetIngredientVisibility(1);
            }
        }
    }
    const int best = *std::ranges::max_element(m_scores);
    // Checked before anything moves, so the wheel stands still once a slot has covered every
    // slice. Throws settled between two updates count together, which makes a tie possible.
    if (best >= m_paramObj->slices) {
        CheckGoalReached(best);
        return;
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        float& cooldown = m_tapCooldowns[Slot(slot)];
        // An idle slot is skipped; otherwise the subtraction happens inside the condition, and the
        // code below runs only on the call that reaches 0. The ingredient thus returns once per
        // tap, after a miss too.
        if (cooldown <= 0 || (cooldown -= s) > 0) continue;
        cooldown = 0;
        if (const engine::Ref<engine::SceneObject>& ingredient = m_ingredients[Slot(slot)]) ingredient->SetActive(true);
    }
    // Integer division sets the switch: with 8 slices the faster speed starts at a score of 4,
    // with 7 at a score of 3.
    m_currentSpeed = best < m_paramObj->slices / 2 ? m_paramObj->maxAngularSpeed : m_paramObj->maxAngularSpeed2;
    // At the default acceleration of 1 the factor goes from 0 to -1 in one second and stays there,
    // so the later switch from 150 to 250 degrees a second takes effect at once.
    m_speedFactor = std::clamp(m_speedFactor - m_paramObj->acceleration * s, -1.f, 1.f);
    if (m_wheel) {
        engine::Transform& wheel = m_wheel->transform();
        wheel.SetLocalRotation(wheel.localRotation() *
                               engine::Quat::AngleAxis(m_speedFactor * m_currentSpeed * s, engine::Vec3::Up));
    }
}

void PizzaMinigame::OnPlayerTap(int playerId) {
    float& cooldown = m_tapCooldowns.at(Slot(playerId));
    // Taps during the cooldown are dropped, not queued. The cooldown is set below even when there
    // is no animator to play the throw.
    if (cooldown > 0) return;
    if (const engine::Ref<engine::Animator> animator = CharacterAnimator(playerId)) {
        animator->SetBool("mg_throwError", false);
        animator->SetTrigger("isThrowing");
    }
    cooldown = m_paramObj->tapCooldown;
}

void PizzaMinigame::PlaySpotEffect(int playerId, std::string_view effect, bool play) const {
    const engine::Ref<engine::SceneObject>& spot = m_playerAvatars.at(Slot(playerId));
    const engine::Ref<engine::SceneObject> fx = spot ? spot->FindChild(effect) : nullptr;
    const auto particles = fx ? fx->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (play) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

std::optional<bool> PizzaMinigame::ResolvePlayerThrow(int playerId) {
    // The empty check must come before `AimedSlice`: with no slices `SliceAt` returns -1, which no
    // lookup can take.
    if (playerId < 0 || playerId >= kPlayers || m_slices.empty()) return false;
    PizzaSlice& slice = m_slices.at(AimedSlice(playerId));
    // A reference into the slice, so setting it further down is what records the ingredient.
    bool& mine = slice.m_players.at(Slot(playerId));
    if (mine) {
        PlaySpotEffect(playerId, "FxHit", true);
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_PIZZA_NOPE);
        // Misses count against a bot's plan only while it lacks one slice. `ShouldFail` makes it
        // miss on purpose for as long as some are planned, so without this step it would never
        // finish.
        if (GetEmtpySliceCount(playerId) == 1) {
            SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_HIT, 0);
            if (PizzaAI* bot = m_bots.at(Slot(playerId))) bot->UseMiss();
        }
        return false;
    }
    if (const engine::Ref<engine::SceneObject>& ingredient = m_ingredients[Slot(playerId)])
        ingredient->SetActive(false);
    // Marked before the slices are counted below, so `left` already includes this throw. As a
    // slice is marked once per slot, the score equals the number of slices covered.
    mine = true;
    SetScore(playerId, ++m_scores[Slot(playerId)]);
    if (const engine::Ref<engine::SceneObject> token = Token(playerId); token && m_wheel) {
        const TokenSpot spot =
            TokenPlacement(playerId, slice, [](float lo, float hi) { return Pavo::Common::Random(lo, hi); });
        const float t = spot.degrees * std::numbers::pi_v<float> / 180;
        engine::SceneObject& placed = engine::Clone(*token, {.parent = m_wheel->transform()});
        // The token is a child of the wheel and turns with it, so the spot is in the wheel's own
        // frame. For slot 0 on the slice from 90 to 135 degrees, 112.5 degrees at radius 0.35
        // gives x of about -0.13 and z of about -0.32.
        placed.transform().SetLocalPosition({spot.radius * std::cos(t), 0.3f, -spot.radius * std::sin(t)});
    }
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_PIZZA_PLACE);
    const int left = GetEmtpySliceCount(playerId);
    if (left == 0) {
        PlaySpotEffect(playerId, "FxPizzaWarn", false);
        SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_ACTION, 0);
    } else if (left == 1) {
        PlaySpotEffect(playerId, "FxPizzaWarn", true);
    }
    return true;
}

void PizzaMinigame::CheckGoalReached(int best) {
    // Lets the results through once, so a repeated call cannot add the points again.
    if (std::exchange(m_resolved, true)) return;
    const TopScoreResult result = ResolveTopScore(m_scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const engine::Ref<engine::Animator> animator = CharacterAnimator(slot))
            animator->SetTrigger(m_scores[Slot(slot)] == best ? "win" : "lose");
    }
    winners = result.winners;
    for (const int score : result.points) AddToList(points, score);
    SetStats(m_scores);
    OnStop();
}

void PizzaMinigame::OnStop() {
    // A stop before the start does nothing, so neither the handlers nor the gem timer are touched.
    if (!started) return;
    BaseMinigame::OnStop();
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const engine::Ref<PlayerCharacterAnimHandler> handler = HandlerOf(slot)) {
            handler->SetIngredientVisibility(0);
            handler->SetGameInProgress(false);
        }
    }
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::Pizza
