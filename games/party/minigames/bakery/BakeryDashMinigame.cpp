/*
 * Runs the bakery minigame: a wheel carries ingredients past the players' stations, and a tap
 * takes the one in front if the player's recipe wants it. Update drives the play: after a short
 * delay it counts the round's clock down, turns the wheel and steps the stations, and at zero it
 * prepares the next round or settles the winners. Stations call back into the minigame for
 * recipes, trays, score and avatars, while m_roundId picks recipe, book page, time and speed
 * together. The scene supplies its objects by name; dt is in milliseconds, the waits are in
 * seconds.
 */
#include "games/party/minigames/bakery/BakeryDashMinigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Bakery {
namespace {

constexpr float kInFront = 1.25f;  // An ingredient in front of a station swells to this.
constexpr float kVoiceChance = 0.15f;
constexpr char kIdle[] = "Stand_Idle2";
constexpr int kFirstPage = 2;  // The book's first page holds a recipe of two.

// Reads the effect on the found child itself, whereas SceneEffect also looks into the children of
// the object it finds. Both give null for a missing effect, which the callers check.
engine::Ref<engine::ParticleSystem> EffectNamed(engine::Transform& root, std::string_view name) {
    const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(root, name);
    return found ? found->object().GetComponent<engine::ParticleSystem>() : nullptr;
}

engine::Ref<engine::ParticleSystem> SceneEffect(std::string_view name) {
    const engine::Ref<engine::SceneObject> found = engine::SceneObject::Find(name);
    return found ? found->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
}

void Restart(const engine::Ref<engine::ParticleSystem>& fx) {
    if (!fx) return;
    fx->Stop();
    fx->Play();
}

engine::Ref<BakeryDashIngredient> IngredientOf(engine::Collider& other) {
    // The collider may sit on a child of the ingredient, so the search goes upward.
    return other.object().GetComponentInParent<BakeryDashIngredient>();
}

/// The half turn that an ingredient takes on the wheel: the Euler angles of its rotation's own components.
void HalfTurn(engine::Transform& at, bool local) {
    const engine::Quat q = at.rotation();
    const engine::Vec3 angles{q.x, q.y + 180, q.z};
    if (local) {
        at.SetLocalEulerAngles(angles);
    } else {
        at.SetEulerAngles(angles);
    }
}

/// A bot taps whatever is in front of its station, after a wait.
class BakeryDashAIBehavior final : public AI::AIBehavior {
public:
    BakeryDashAIBehavior(BakeryDashMinigame& minigame, AI::BaseAI& ai, const BakeryDashAIParams& params)
        : AIBehavior(minigame, ai), m_minigame(minigame), m_paramObj(params) {}

    // Called when the game starts; until then m_player is null and Update reports nothing to tap.
    void TakePlayer() { m_player = m_minigame.GetPlayer(m_ai.PlayerIndex); }
    bool ReadyToStart(float) override { return m_minigame.Started(); }
    // Each start clears the single-tap lock and the last press, then draws a fresh wait in
    // seconds.
    void OnStart() override {
        m_hold = false;
        m_ai.Release();
        m_waitForPress = Pavo::Common::Random(m_paramObj.randomWaitMin, m_paramObj.randomWaitMax);
    }
    // Becomes true only after the wait, and then in a step where the station has an ingredient in
    // front. The step that uses up the wait still returns false, so the earliest tap is one step
    // later.
    bool Update(float dt) override {
        if (m_waitForPress > 0) {
            m_waitForPress -= dt / 1000;
            return false;
        }
        m_waitForPress = 0;
        return m_player && m_player->canTap;
    }
    void OnFinish() override {
        // One tap for each start: exchange sets the lock and returns its former value.
        if (std::exchange(m_hold, true)) return;
        m_ai.Tap();
    }

private:
    BakeryDashMinigame& m_minigame;
    const BakeryDashAIParams& m_paramObj;
    engine::Ref<BakeryDashPlayer> m_player;
    bool m_hold = false;
    float m_waitForPress = 0;  ///< Seconds.
};

class BakeryDashAI final : public AI::BaseAI {
public:
    BakeryDashAI(const BakeryDashAIParams& params, BakeryDashMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_paramObj(params) {}
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<BakeryDashAIBehavior>(m_minigame, *this, m_paramObj));
    }

private:
    void OnStartGame() override {
        // The cast relies on behaviors holding nothing but what CreateBehaviors adds.
        for (const std::unique_ptr<AI::AIBehavior>& behavior : behaviors)
            static_cast<BakeryDashAIBehavior&>(*behavior).TakePlayer();
    }

    BakeryDashMinigame& m_minigame;
    const BakeryDashAIParams& m_paramObj;
};

}  // namespace

// An ingredient.

void BakeryDashIngredient::Describe(engine::Type<BakeryDashIngredient>& type) {
    type.Field("aName", &BakeryDashIngredient::aName).Field("taken", &BakeryDashIngredient::taken);
}

// The parts are found by child name. Where one is missing, its pointer stays null and later calls
// skip it.
void BakeryDashIngredient::OnCreate() {
    const auto rendererOf = [this](std::string_view name) -> engine::Ref<engine::MeshRenderer> {
        const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(transform(), name);
        return found ? found->object().GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    };
    m_modelRenderer = rendererOf("Model");
    m_plateRenderer = rendererOf("Plate");
    m_fxFoodSpawn = EffectNamed(transform(), "FxFoodSpawn");
}

// Showing also plays the spawn effect; hiding touches only the model, so the plate stays in view.
void BakeryDashIngredient::SetIngredientFeedback(bool state) {
    if (state) Restart(m_fxFoodSpawn);
    if (m_modelRenderer) m_modelRenderer->SetEnabled(state);
}

void BakeryDashIngredient::SetPlateFeedback(bool state) {
    // The effect stops in either state, so a book ingredient, which gets this call with false,
    // stands without it.
    if (m_fxFoodSpawn) m_fxFoodSpawn->Stop();
    if (m_plateRenderer) m_plateRenderer->SetEnabled(state);
}

void BakeryDashIngredient::SetFXFeedback() { Restart(m_fxFoodSpawn); }

bool BakeryDashIngredient::ModelShown() const { return m_modelRenderer && m_modelRenderer->enabled(); }

// The wheel.

void BakeryDashMachine::Describe(engine::Type<BakeryDashMachine>&) {}

// Has to come before InitMachine, which does nothing without the minigame. GetIngredientList uses
// the minigame unchecked; ReorderIngredients and HideIngredients reach it only when a wheel
// exists, so only after InitMachine.
void BakeryDashMachine::SetGame(BakeryDashMinigame& minigame) { m_minigame = minigame; }

// The order is a list of indexes into the parameters' ingredients, one for each slot.
std::vector<int> BakeryDashMachine::GetIngredientList() const {
    // A generator of its own, as the wheel is dealt afresh each round.
    engine::RandomStream stream(static_cast<std::uint64_t>(engine::Time::RealNow() * 1000));
    return WheelOrder(m_minigame->params().ingredientsAmount,
                      [&](int min, int max) { return stream.Range(min, max + 1); });
}

void BakeryDashMachine::Fill(engine::Transform& slot, int number) {
    const std::vector<std::string>& names = m_minigame->params().ingredients;
    if (number < 0 || number >= static_cast<int>(names.size())) return;
    const engine::Ref<BakeryDashIngredient> ingredient =
        m_minigame->GetIngredient(names[static_cast<std::size_t>(number)], slot);
    if (!ingredient) return;
    ingredient->transform().SetLocalPosition({});
    HalfTurn(ingredient->transform(), true);
}

// Builds the wheel once, for the first round; later rounds refill the same slots through
// ReorderIngredients.
void BakeryDashMachine::InitMachine() {
    if (!m_minigame) return;
    m_ingredientList = GetIngredientList();
    engine::SceneObject& wheel = engine::SceneObject::Create("IngredientWheel");
    wheel.transform().SetParent(transform(), engine::Keep::Local);
    wheel.transform().SetLocalPosition({});
    m_ingredientWheel = wheel.transform();
    for (std::size_t s = 0; s < m_ingredientList.size(); ++s) {
        engine::SceneObject& slot = engine::SceneObject::Create("Ingredient" + std::to_string(s));
        slot.transform().SetParent(wheel.transform(), engine::Keep::Local);
        Fill(slot.transform(), m_ingredientList[s]);
    }
    // Comes last, because each slot's angle depends on how many slots there are.
    SetIngredientsPos(wheel.transform());
}

// Spreads the slots evenly around the hub. With 8 slots, slot 2 gets theta 90 and the direction
// {1, -height, 0}.
void BakeryDashMachine::SetIngredientsPos(engine::Transform& parent) {
    const std::vector<engine::Ref<engine::Transform>> slots = parent.Children();
    const float height = parent.position().y;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const float theta = static_cast<float>(k) * 360 / static_cast<float>(slots.size());
        const float radians = theta * engine::Math::kDegToRad;
        engine::Vec3 direction{std::sin(radians), -height, std::cos(radians)};
        // The wheel's world height takes part in the length, so it narrows the ring: at height 0
        // slot 2 lies at the full kRadius, at height 1 it lies at 1 / 1.414, about 0.71 of it.
        direction = direction / direction.Length();
        engine::Transform& slot = *slots[k];
        slot.SetLocalPosition({direction.x * kRadius, 0, direction.z * kRadius});
        HalfTurn(slot, false);
        const engine::Vec3 local = slot.localEulerAngles();
        // Only the yaw is replaced, by the slot's own angle; x and z keep what the half turn gave.
        slot.SetLocalEulerAngles({local.x, theta, local.z});
    }
}

void BakeryDashMachine::ReorderIngredients() {
    if (!m_ingredientWheel) return;
    m_ingredientList = GetIngredientList();
    const std::vector<engine::Ref<engine::Transform>> slots = m_ingredientWheel->Children();
    for (std::size_t s = 0; s < slots.size() && s < m_ingredientList.size(); ++s) {
        // Destroyed at once, because the lookup below searches for an ingredient under the slot;
        // an old one waiting for the frame's end could be found instead of the new.
        for (const engine::Ref<engine::Transform>& old : slots[s]->Children()) engine::DestroyNow(old->object());
        Fill(*slots[s], m_ingredientList[s]);
        if (const auto ingredient = slots[s]->object().GetComponentInChildren<BakeryDashIngredient>())
            ingredient->SetFXFeedback();
    }
}

// Takes the models out of view between rounds. The objects stay in their slots until
// ReorderIngredients replaces them.
void BakeryDashMachine::HideIngredients() {
    if (!m_ingredientWheel) return;
    (void)GetIngredientList();  // The refill deals an order of its own.
    for (const engine::Ref<BakeryDashIngredient>& ingredient :
         m_ingredientWheel->object().GetComponentsInChildren<BakeryDashIngredient>()) {
        ingredient->SetIngredientFeedback(false);
        ingredient->SetFXFeedback();
    }
}

// A station.

void BakeryDashPlayer::Describe(engine::Type<BakeryDashPlayer>&) {}

void BakeryDashPlayer::OnCreate() {
    m_fxFoodCorrect = EffectNamed(transform(), "FxFoodCorrect");
    m_fxFoodWrong = EffectNamed(transform(), "FxFoodWrong");
}

void BakeryDashPlayer::Init(BakeryDashMinigame& minigame, int slot) {
    m_minigame = minigame;
    m_playerId = slot;
}

int BakeryDashPlayer::Score(int add) {
    m_score += add;
    return m_score;
}

void BakeryDashPlayer::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<BakeryDashIngredient> ingredient = IngredientOf(other);
    // Nothing is marked while taps do not count, so the ingredient neither swells nor becomes the
    // current one.
    if (!ingredient || !m_minigame || !m_minigame->CanTap()) return;
    ingredient->transform().SetLocalScale(engine::Vec3::One * kInFront);
    canTap = true;
    m_currentIngredient = ingredient;
}

void BakeryDashPlayer::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<BakeryDashIngredient> ingredient = IngredientOf(other);
    if (!ingredient) return;
    ingredient->transform().SetLocalScale(engine::Vec3::One);
    canTap = false;
}

void BakeryDashPlayer::OnPlayerTap() {
    // Three locks: a press that is still held, the cooldown after the last try, and a minigame
    // that takes no taps now.
    if (m_hold || m_waitToCanPress > 0 || !m_minigame || !m_minigame->CanTap()) return;
    m_hold = true;
    TakeIngredient();
}

bool BakeryDashPlayer::CanTakeIngredient(BakeryDashIngredient& ingredient) {
    return m_minigame->GetRecipe(m_playerId).Take(ingredient.aName);
}

// A hit copies the ingredient to the tray, hides the original on the wheel for a while and may
// complete the recipe; a miss only gives feedback. Both start the cooldown, but a tap before any
// ingredient came by does not.
void BakeryDashPlayer::TakeIngredient() {
    if (!m_currentIngredient) return;
    if (CanTakeIngredient(*m_currentIngredient)) {
        // Only one ingredient can wait to reappear. A second hit before that shows the earlier one
        // now, as its reference is about to be overwritten and it would stay hidden.
        if (m_takenIngredient && !m_takenIngredient->ModelShown()) {
            m_takenIngredient->SetIngredientFeedback(true);
            m_waitToShowTaken = 0;
        }
        m_takenIngredient = m_currentIngredient;
        m_takenIngredient->transform().SetLocalScale(engine::Vec3::One);
        // The count is still the number taken before this one, so the first ingredient goes to
        // tray place 0, the second to place 1.
        if (const engine::Ref<engine::Transform> place = m_minigame->GetParent(m_playerId, m_ingredientCount))
            m_minigame->GetIngredient(m_takenIngredient->aName, *place);
        m_takenIngredient->SetIngredientFeedback(false);
        ++m_ingredientCount;
        // This call also awards the points, so it runs once per hit.
        if (m_minigame->IsCompleteRecipe(m_playerId)) {
            m_waitToReload = kReload;
            m_hold = true;
            // The count restarts now, while the tray is emptied only when the reload wait ends.
            m_ingredientCount = 0;
        }
        m_waitToShowTaken = kReload;
        if (m_fxFoodCorrect) m_fxFoodCorrect->Play();
        m_waitToAnimatorDisable = kAnimatorDisable;
        m_minigame->SetThrowEnable(m_playerId);
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_GRAB_MUG, 1);
    } else {
        const int a = Pavo::Common::RandomInt(0, 99);
        m_currentProbabilitySoundIncorrectMug = m_minigame->GetProbabilitySoundIncorrectMug() * 100;
        // The draw runs from 0 to 99 and the limit is in percent: a probability of 0.5 gives 50,
        // so a draw of 50 plays the sound and 51 does not.
        if (m_currentProbabilitySoundIncorrectMug >= static_cast<float>(a))
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_INCORRECT_MUG, 1);
        if (Pavo::Common::Random() <= kVoiceChance)
            SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_BAKERYDASH);
        if (m_fxFoodWrong) m_fxFoodWrong->Play();
    }
    m_waitToCanPress = m_minigame->TapCooldown();
}

void BakeryDashPlayer::EnableIngredientTaken() {
    if (m_takenIngredient) m_takenIngredient->SetIngredientFeedback(true);
}

void BakeryDashPlayer::GameUpdate(float dt) {
    const float s = dt / 1000;
    if (m_waitToShowTaken > 0) {
        m_waitToShowTaken -= s;
        if (m_waitToShowTaken <= 0) EnableIngredientTaken();
    }
    if (m_waitToAnimatorDisable > 0) {
        m_waitToAnimatorDisable -= s;
        if (m_waitToAnimatorDisable < 0) {
            m_waitToAnimatorDisable = 0;
            m_minigame->SetThrowDisable(m_playerId);
        }
    }
    if (m_waitToReload > 0) {
        m_waitToReload -= s;
        if (m_waitToReload < 0) {
            m_waitToReload = 0;
            m_minigame->RestartCompleteRecipe(m_playerId, false);
        }
        // Leaves before the cooldown is counted. The tap that completed the recipe also set the
        // cooldown, so one above 0 stays frozen and blocks further taps until the full tray has
        // been cleared, and only then runs down.
        return;
    }
    if (m_waitToCanPress > 0) {
        m_waitToCanPress -= s;
        if (m_waitToCanPress < 0) m_waitToCanPress = 0;
    }
}

// Ends the round for the station. The score is left alone, because it adds up over the rounds.
void BakeryDashPlayer::Finish() {
    if (m_minigame) m_minigame->SetThrowDisable(m_playerId);
    m_ingredientCount = 0;
    m_hold = false;
}

// The author's trigger.

void BakeryDashIngredientTrigger::Describe(engine::Type<BakeryDashIngredientTrigger>& type) {
    type.Field("ingredientType", &BakeryDashIngredientTrigger::ingredientType);
}

void BakeryDashIngredientTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<BakeryDashIngredient> ingredient = IngredientOf(other);
    if (!ingredient) return;
    // Each side is 1.25 times the resting size set on exit: 0.25 becomes 0.3125 and 0.15 becomes
    // 0.1875.
    ingredient->transform().SetLocalScale({0.3125f, 0.1875f, 0.3125f});
    ingredientType = ingredient->aName;
    m_ingredient = ingredient;
}

void BakeryDashIngredientTrigger::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<BakeryDashIngredient> ingredient = IngredientOf(other);
    if (!ingredient) return;
    ingredient->transform().SetLocalScale({0.25f, 0.15f, 0.25f});
    ingredientType = " ";
}

// Works once per entered ingredient: the reference moves to m_prevIngredient, and OnUpdate
// switches that one on again after the 0.25 wait.
void BakeryDashIngredientTrigger::CollectableIngredient(bool state) {
    if (!m_ingredient) return;
    m_ingredient->object().SetActive(state);
    m_prevIngredient = m_ingredient;
    m_ingredient = nullptr;
    m_showAgain = 0.25f;
}

void BakeryDashIngredientTrigger::OnUpdate() {
    if (m_showAgain <= 0) return;
    m_showAgain -= engine::Time::Delta();
    if (m_showAgain > 0 || !m_prevIngredient) return;
    m_prevIngredient->object().SetActive(true);
    m_prevIngredient->transform().SetLocalScale({0.25f, 0.15f, 0.25f});
}

// The minigame.

BakeryDashMinigame::BakeryDashMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                       engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void BakeryDashMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramsObj = params->GetComponent<BakeryDashParams>();
    if (!m_paramsObj) {
        Pavo::AppLog::Warn("BakeryDashMinigame: the scene has no \"Params\"");
        // A scene without the object gets a component with its defaults, so m_paramsObj is set
        // before params() is read below.
        m_paramsObj = engine::SceneObject::Create("Params").AddComponent<BakeryDashParams>();
    }
    m_paramsObj->Load();
    BaseMinigame::Init();
    m_roundId = 0;
    m_waitToRound = 0;
    m_currentSpeedToRotate = params().speedToRotation[0];
    m_currentRoundTimer = params().roundTime[0];
    InitPlayers();
    InitBook();
    if (const engine::Ref<engine::SceneObject> machine = engine::SceneObject::Find("Machine")) {
        m_machine = machine->GetComponent<BakeryDashMachine>();
        if (m_machine) m_machine->SetGame(*this);
    }
    m_fxFoodChange = SceneEffect("FxFoodChange");
    m_fxRecipeDisappear = SceneEffect("FxRecipeDisappear");
}

void BakeryDashMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        // Scene names count from 1, slots from 0: slot 0 owns PlayerMachineP1 and PlayerAvatarP1.
        const std::string n = std::to_string(slot + 1);
        const std::size_t i = static_cast<std::size_t>(slot);
        if (const auto station = engine::SceneObject::Find("PlayerMachineP" + n)) {
            BakeryDashPlayer& player = station->AddComponent<BakeryDashPlayer>();
            player.Init(*this, slot);
            m_players[i] = player;
            const engine::Vec3 euler = station->transform().eulerAngles();
            // Sets an absolute yaw and keeps the scene's x and z: a quadrant angle of 90 with
            // m_deltaAngle 0 gives 89.9.
            station->transform().SetEulerAngles({euler.x, m_quadrantAngles[i] - 0.1f - m_deltaAngle, euler.z});
        }
        if (const auto spot = engine::SceneObject::Find("PlayerAvatarP" + n))
            SetupAvatar(slot, spot->transform(), engine::Vec3::One);
        SetScore(slot, 0);
        if (const auto tray = engine::SceneObject::Find("TakenIngredientsP" + n))
            m_takenIngredientsParent[i] = tray->transform();
        m_fxsFoodCompleted[i] = SceneEffect("FxFoodCompletedP" + n);
        if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetBool("mg_startbakery", true);
        // One recipe per round, indexed by m_roundId. Each player gets new objects, so progress is
        // not shared.
        std::vector<Recipe>& recipes = m_recipes[slot];
        recipes.clear();
        for (const BakeryDashParams::RecipeList& list : params().recipesList)
            recipes.emplace_back(list.ingredientNames);
    }
}

void BakeryDashMinigame::InitBook() {
    const engine::Ref<engine::SceneObject> book = engine::SceneObject::Find("RecipeBook");
    if (!book) return;
    m_recipeBookTransform = book->transform();
    // Pages are named by recipe size: 2Ingredients, 3Ingredients and so on. The first missing
    // number ends the search, and BookPage relies on a page's index being its size minus 2.
    for (int k = kFirstPage;; ++k) {
        const engine::Ref<engine::Transform> page =
            Pavo::Common::FindChild(book->transform(), std::to_string(k) + "Ingredients");
        if (!page) break;
        m_recipeBookTransforms.push_back(page);
    }
    if (const engine::Ref<engine::SceneObject> animated = engine::SceneObject::Find("RecipeBookQEL"))
        m_recipeBookAnimator = animated->GetComponent<engine::Animator>();
}

std::unique_ptr<AI::BaseAI> BakeryDashMinigame::CreateAi(int playerIndex) {
    engine::Ref<BakeryDashAIParams> found;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0)
        found = ai->transform().Child(0).object().GetComponent<BakeryDashAIParams>();
    if (!found) {
        Pavo::AppLog::Warn("BakeryDashMinigame: no bot parameters under \"AI\"");
        found = engine::SceneObject::Create("AI").AddComponent<BakeryDashAIParams>();
    }
    found->Load();
    return std::make_unique<BakeryDashAI>(*found, *this, playerIndex);
}

void BakeryDashMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

void BakeryDashMinigame::OnStart() {
    if (m_recipeBookAnimator) m_recipeBookAnimator->SetBool("open", true);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_COOKIE_ACTION, 1);
    BaseMinigame::OnStart();
}

void BakeryDashMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    ShowRoundBanner();
}

// The number shown counts from 1. Without a HUD there is no banner to wait for, so the round
// starts directly.
void BakeryDashMinigame::ShowRoundBanner() {
    if (m_hudGame) {
        m_hudGame->ShowBakeryDashRoundsBanner(m_roundId + 1);
    } else {
        GameStart();
    }
}

void BakeryDashMinigame::GameStart() {
    m_gameTime = m_currentRoundTimer;
    // The clock is set but does not run until Update has used up this delay.
    m_waitToRound = params().delayTimer;
    if (m_fxFoodChange) m_fxFoodChange->Play();
    InitRecipes();
    if (!m_machine) return;
    if (m_roundId == 0) {
        m_machine->InitMachine();
    } else {
        m_machine->ReorderIngredients();
    }
}

engine::Ref<engine::Transform> BakeryDashMinigame::BookPage() const {
    const auto& lists = params().recipesList;
    if (m_roundId >= static_cast<int>(lists.size())) return nullptr;
    // A recipe of 3 gives index 1, the page 3Ingredients; a size without a page gives null.
    const int page = lists[static_cast<std::size_t>(m_roundId)].amout - kFirstPage;
    if (page < 0 || page >= static_cast<int>(m_recipeBookTransforms.size())) return nullptr;
    return m_recipeBookTransforms[static_cast<std::size_t>(page)];
}

void BakeryDashMinigame::InitRecipes() {
    const engine::Ref<engine::Transform> page = BookPage();
    if (!page) return;
    for (const engine::Ref<engine::Transform>& other : m_recipeBookTransforms) other->object().SetActive(other == page);
    const std::vector<std::string>& names =
        params().recipesList.at(static_cast<std::size_t>(m_roundId)).ingredientNames;
    const int k = static_cast<int>(names.size());
    const std::vector<engine::Ref<engine::Transform>> places = page->Children();
    for (int j = 0; j < k && j < static_cast<int>(places.size()); ++j) {
        engine::Transform& place = *places[static_cast<std::size_t>(j)];
        // Whatever the place showed before is switched off, not destroyed, so the new copy is the
        // only one in view.
        DisableBookIngredients(place);
        if (const auto ingredient = GetIngredient(names[static_cast<std::size_t>(j)], place)) {
            ingredient->SetPlateFeedback(false);
            // Fewer ingredients are drawn larger: 2 names give 1.5, 3 give 1.25, 5 give 1.125. It
            // needs at least 2 names, since k - 1 divides.
            ingredient->transform().SetLocalScale(engine::Vec3::One * (1 + 0.5f / static_cast<float>(k - 1)));
        }
    }
}

void BakeryDashMinigame::DisableBookIngredients(engine::Transform& parent) {
    for (const engine::Ref<engine::Transform>& child : parent.Children()) {
        if (child->object().activeSelf()) child->object().SetActive(false);
    }
}

// Makes a copy for the wheel, a tray or the book, at the parent's world pose. Null when no prefab
// of that name loads, or when the copy carries no BakeryDashIngredient.
engine::Ref<BakeryDashIngredient> BakeryDashMinigame::GetIngredient(const std::string& name,
                                                                    engine::Transform& parent) const {
    Pavo::SApplication::Log(engine::Strings::Excerpt(name));
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, name);
    if (!prefab) return nullptr;
    engine::SceneObject& made =
        engine::Clone(*prefab, {.parent = parent, .position = parent.position(), .rotation = parent.rotation()});
    return made.GetComponent<BakeryDashIngredient>();
}

Recipe& BakeryDashMinigame::GetRecipe(int playerId) {
    // Both lookups are bounds-checked by at, so the parameters need a recipe for each round.
    return m_recipes.at(playerId).at(static_cast<std::size_t>(m_roundId));
}

engine::Ref<engine::Transform> BakeryDashMinigame::GetParent(int playerId, int place) const {
    const engine::Ref<engine::Transform> tray = m_takenIngredientsParent.at(static_cast<std::size_t>(playerId));
    // Null for a missing tray or a place beyond it; the ingredient then still counts, but no copy
    // appears.
    if (!tray || place < 0 || place >= tray->ChildCount()) return nullptr;
    return tray->Child(place);
}

// More than a question: a complete recipe adds scoreToAdd to the player's total, updates the score
// and shows the balloon. Calling it twice before the recipe is reset would pay twice.
bool BakeryDashMinigame::IsCompleteRecipe(int playerId) {
    if (!GetRecipe(playerId).Complete()) return false;
    const engine::Ref<BakeryDashPlayer> player = GetPlayer(playerId);
    const int score = player ? player->Score(params().scoreToAdd) : 0;
    SetScore(playerId, score);
    if (const engine::Ref<engine::SceneObject> avatar = avatarOf(playerId); avatar && m_hudGame)
        m_hudGame->ShowBalloonScore(avatar->transform().position(), playerId, params().scoreToAdd, true);
    return true;
}

void BakeryDashMinigame::RestartCompleteRecipe(int playerId, bool isNewRound) {
    // For a new round PrepareNewRound plays this sound once for all, instead of once per player.
    if (!isNewRound) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_END_MUG, 1);
    const std::size_t slot = static_cast<std::size_t>(playerId);
    if (m_fxsFoodCompleted[slot]) Restart(m_fxsFoodCompleted[slot]);
    // PrepareNewRound has already raised m_roundId, so there this resets the recipe of the new
    // round.
    GetRecipe(playerId).Reset();
    if (const engine::Ref<engine::Transform> tray = m_takenIngredientsParent[slot]) {
        for (const engine::Ref<engine::Transform>& place : tray->Children()) {
            // Only what lies on the places goes; the places stay, as GetParent finds them by
            // index.
            for (const engine::Ref<engine::Transform>& item : place->Children()) engine::Destroy(item->object());
        }
    }
}

void BakeryDashMinigame::SetThrowEnable(int playerId) {
    if (const engine::Ref<engine::Animator> avatar = animatorOf(playerId)) avatar->SetTrigger("mg_pickup_item");
}

void BakeryDashMinigame::SetThrowDisable(int playerId) {
    if (const engine::Ref<engine::Animator> avatar = animatorOf(playerId); avatar && avatar->HasState(kIdle))
        avatar->Play(kIdle);
}

void BakeryDashMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    if (const engine::Ref<BakeryDashPlayer> player = GetPlayer(playerId)) player->OnPlayerTap();
}

void BakeryDashMinigame::OnPlayerRelease(int playerId) {
    // Passed on even when the game is not running, so a press held at the end can be let go.
    if (const engine::Ref<BakeryDashPlayer> player = GetPlayer(playerId)) player->OnPlayerRelease();
}

void BakeryDashMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused || !started) return;
    const float s = dt / 1000;
    if (m_waitToRound > 0) {
        m_waitToRound -= s;
        if (m_waitToRound > 0) return;
        // The step that ends the delay goes on into the round with its whole length.
        m_waitToRound = 0;
    }
    if (m_gameTime <= 0) return;
    m_gameTime -= s;
    ShowTimeLeft(std::max(m_gameTime, 0.f), m_currentRoundTimer);
    if (m_machine && m_machine->wheel()) {
        // Scaled by the step, so the wheel's rate does not depend on the frame length: a speed of
        // 30 with a step of 20 ms gives an angle of 0.6.
        const engine::Quat turn = engine::Quat::AngleAxis(m_currentSpeedToRotate * s, engine::Vec3::Up);
        m_machine->wheel()->SetLocalRotation(m_machine->wheel()->localRotation() * turn);
    }
    // Stepped only while the clock runs, so their waits stand still during the delay.
    for (const engine::Ref<BakeryDashPlayer>& player : m_players) {
        if (player) player->GameUpdate(dt);
    }
    if (m_gameTime > 0) return;
    // Held at 0, the clock keeps wheel and stations still until GameStart sets it for the next
    // round.
    m_gameTime = 0;
    if (m_roundId < kRounds - 1) {
        PrepareNewRound();
        return;
    }
    ResolveWinners();
    for (int slot = 0; slot < kPlayers; ++slot) OnPlayerRelease(slot);
    OnStop();
}

void BakeryDashMinigame::PrepareNewRound() {
    if (m_fxRecipeDisappear) m_fxRecipeDisappear->Play();
    // The old round's page is cleared first: BookPage depends on m_roundId, which goes up further
    // down.
    if (const engine::Ref<engine::Transform> page = BookPage()) {
        for (const engine::Ref<engine::Transform>& place : page->Children()) DisableBookIngredients(*place);
    }
    if (m_machine) m_machine->HideIngredients();
    ++m_roundId;
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const engine::Ref<BakeryDashPlayer> player = GetPlayer(slot)) player->Finish();
        RestartCompleteRecipe(slot, true);
    }
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_END_MUG, 1);
    // The index is unchecked: both lists need an entry for each of the kRounds rounds.
    m_currentRoundTimer = params().roundTime[static_cast<std::size_t>(m_roundId)];
    m_currentSpeedToRotate = params().speedToRotation[static_cast<std::size_t>(m_roundId)];
    ShowRoundBanner();
}

void BakeryDashMinigame::ResolveWinners() {
    int best = 0;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<BakeryDashPlayer> player = GetPlayer(slot);
        m_scores[static_cast<std::size_t>(slot)] = player ? player->Score() : 0;
        best = slot == 0 ? m_scores[0] : std::max(best, m_scores[static_cast<std::size_t>(slot)]);
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int score = m_scores[static_cast<std::size_t>(slot)];
        const engine::Ref<engine::Animator> avatar = animatorOf(slot);
        // A shared best score makes several winners: if slots 0 and 1 both have 30 and the rest
        // less, both win; if no one scored, all do.
        if (engine::Math::Approximately(static_cast<float>(score), static_cast<float>(best))) {
            winners.push_back(slot);
            if (avatar) avatar->SetTrigger("win");
            SoundDemo::PlayVO(slot, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_BAKERYDASH);
        } else if (avatar) {
            avatar->SetTrigger("lose");
        }
        AddToList(points, score);
    }
    SetStats(m_scores);
}

void BakeryDashMinigame::OnStop() {
    if (!started) return;
    BaseMinigame::OnStop();
    for (int slot = 0; slot < kPlayers; ++slot) {
        // Also clears the count and hold of the last round, which PrepareNewRound did for the
        // earlier ones.
        if (const engine::Ref<BakeryDashPlayer> player = GetPlayer(slot)) player->Finish();
        if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) {
            avatar->SetBool("dashFinishRound", false);
            avatar->SetTrigger("mg_end");
        }
    }
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::Bakery
