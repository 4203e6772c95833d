/*
 * Walks one player's piece over the board a square at a time and plays what its stops do to it.
 * DoRoll stores a throw and AfterRoll starts the walk; then Move, OnEndReached and MoveSquares
 * hand over to one another until no steps are left, and OnFinishedMovement starts the waits for
 * the square's effect and for handing back the turn. GameUpdate drives this with a step in
 * milliseconds: turning holds up a reaction's wait, and both hold up walking. The next action sits
 * in stored callbacks, so the order in which these are set, cleared and called matters.
 */
#include "games/party/board/PlayerAvatar.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/AvatarWalk.h"
#include "games/party/board/BoardLink.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PartyBoardParams.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

using Pavo::AppSounds;
using Reaction = PlayerAvatar::ReactionType;

// One slot per player id: SetPlayer fills it, OnDestroy empties it and Of reads it, so avatars
// reach one another without being passed around.
engine::PerLaunch<std::array<engine::Ref<PlayerAvatar>, 4>> s_avatars;

constexpr float kAvatarHeight = 0.25f;
constexpr float kPivotHeight = -0.15f;
constexpr float kCurveRate = 0.25f;  ///< Of the walking speed: a curved step lasts 4 / speed seconds.
constexpr float kTurnRate = 20;      ///< Of the frame time, for the turn's interpolation.
constexpr float kTurnDoneDegrees = 5;
constexpr float kShortestReaction = 1.5f;  ///< Seconds, before the half second that every reaction adds.
constexpr float kReactionTail = 0.5f;
constexpr float kEffectLinger = 1;  ///< Seconds that a finished effect's object lasts.
constexpr float kResumeWait = 1, kStandWait = 0.25f;

struct ReactionShow {
    Reaction reaction;
    std::string_view effect;  ///< With the reaction's value after it, for the gem counts of the items.
    bool effectTakesValue;
    std::string_view trigger;
    std::string_view voice;
    int sound;
};

// React looks a reaction up here and plays its row; a reaction with no row shows only its message.
// A sound of -1 plays nothing. The size is written out, so a new row needs it raised, while a
// number too high would add blank rows.
constexpr std::array<ReactionShow, 12> kReactions{{
    {Reaction::BlueSquare, "FxGemGetBoard", false, "isHappy", SoundDemo::EVENT_VO_WIN, -1},
    {Reaction::DoubleBlueSquare, "FxGemGetBoard2", false, "isHappy", SoundDemo::EVENT_VO_WIN, -1},
    {Reaction::RedSquare, "FxGemLoseBoard", false, "isSad", SoundDemo::EVENT_VO_HIT, -1},
    {Reaction::DoubleRedSquare, "FxGemLoseBoard2", false, "isSad", SoundDemo::EVENT_VO_HIT, -1},
    {Reaction::EarthquakeSquare, "", false, "isSad", "", -1},
    {Reaction::SurpriseSquare, "", false, "isHappy", "", -1},
    {Reaction::HiddenSquare, "FxGemGetBoardHidden", false, "isHappy", SoundDemo::EVENT_VO_WIN, -1},
    {Reaction::ItemSquare, "FxPUGet", false, "powerUp", "", -1},
    {Reaction::BigGemSquare, "FxGemGetBoardBig", false, "powerUp", "", -1},
    {Reaction::ThiefUser, "FxPUThiefGem", true, "isHappy", SoundDemo::EVENT_VO_WIN,
     SoundDemo::HANDLE_SND_POWERUP_THIEF_GEMS},
    {Reaction::ThiefVictim, "FxPUThiefVictim", false, "isHit", "", -1},
    {Reaction::AllIn, "FxPUAllinGem", true, "isHappy", SoundDemo::EVENT_VO_WIN,
     SoundDemo::HANDLE_SND_POWERUP_ALLIN_GEMS},
}};

/// The reaction that an arrival asks for.
Reaction ReactionFor(PartyModeManager::Reaction reaction) {
    switch (reaction) {
        case PartyModeManager::Reaction::ItemSquare: return Reaction::ItemSquare;
        case PartyModeManager::Reaction::BlueSquare: return Reaction::BlueSquare;
        case PartyModeManager::Reaction::DoubleBlueSquare: return Reaction::DoubleBlueSquare;
        case PartyModeManager::Reaction::RedSquare: return Reaction::RedSquare;
        case PartyModeManager::Reaction::DoubleRedSquare: return Reaction::DoubleRedSquare;
        case PartyModeManager::Reaction::HiddenSquare: return Reaction::HiddenSquare;
        case PartyModeManager::Reaction::BigGemSquare: return Reaction::BigGemSquare;
        case PartyModeManager::Reaction::SurpriseSquare: return Reaction::SurpriseSquare;
        default: return Reaction::None;
    }
}

// Avatars and their delayed callbacks keep square ids and look the square up at the moment of use,
// so a null answer has to be expected each time.
BoardSquareInfo* Square(int id) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    return layout ? layout->GetSquare(id) : nullptr;
}

/// The angle between two rotations, in degrees; 0 when they are all but equal.
float TurnAngle(engine::Quat a, engine::Quat b) {
    // A quaternion and its negative stand for the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle: for a quarter turn it is 0.707, acos gives 45
    // degrees, and doubling gives 90.
    const float dot = std::abs(engine::Dot(a, b));
    if (dot > 0.999999f) return 0;
    return 2 * std::acos(std::min(dot, 1.f)) * 180 / std::numbers::pi_v<float>;
}

engine::Quat FlatLook(engine::Vec3 from, engine::Vec3 to) {
    engine::Vec3 direction{to.x - from.x, 0, to.z - from.z};
    if (direction.Length() <= 1e-5f) return engine::Quat::Identity;
    return engine::Quat::LookRotation(direction.Normalized());
}

}  // namespace

void PlayerAvatar::Describe(engine::Type<PlayerAvatar>& type) {
    type.Method("OnEndReached", &PlayerAvatar::OnEndReached).Method("ReachTarget", &PlayerAvatar::ReachTarget);
}

engine::Ref<PlayerAvatar> PlayerAvatar::Of(int player) {
    return player >= 0 && player < 4 ? (*s_avatars)[static_cast<std::size_t>(player)] : nullptr;
}

void PlayerAvatar::ReorderSquare(BoardSquareInfo& square) {
    const bool shared = square.PlayersInsideCount() > 1;
    for (int i = 0; i < square.PlayersInsideCount(); ++i) {
        if (const engine::Ref<PlayerAvatar> avatar = Of(square.GetPlayerInside(i))) avatar->GoToPosition(shared);
    }
}

void PlayerAvatar::MoveAwayOn(BoardSquareInfo& square, int centerPlayer) {
    for (const auto& [player, point] : square.MoveAway(centerPlayer)) {
        if (const engine::Ref<PlayerAvatar> avatar = Of(player)) avatar->MakeWay(point);
    }
}

void PlayerAvatar::OnCreate() {
    if (const engine::Ref<engine::Transform> pivot = transform().Find("AvatarPivot")) m_pivot = pivot;
    if (const engine::Ref<engine::Transform> arrow = transform().Find("ArrowPivot")) m_arrow = arrow;
}

void PlayerAvatar::OnDestroy() {
    // A newer avatar may already have taken this player's slot through SetPlayer, so the slot is
    // emptied only while it still holds this one.
    if (s_avatars.Exists() && Of(m_playerId).Get() == this)
        (*s_avatars)[static_cast<std::size_t>(m_playerId)] = nullptr;
}

void PlayerAvatar::SetPlayer(int playerId) {
    m_playerId = std::clamp(playerId, 0, 3);
    (*s_avatars)[static_cast<std::size_t>(m_playerId)] = *this;
    SetupAvatar(m_playerId);
}

void PlayerAvatar::SetupAvatar(int index) {
    const int character = Global::Shared().avatar.at(static_cast<std::size_t>(index));
    const std::string bundle = Global::GetCharBundleName(character);
    const std::string prefab = Global::GetCharBoardPrefab(character);
    const engine::Ref<engine::SceneObject> model = Pavo::AssetManager::Load<engine::SceneObject>(bundle, prefab);
    // A missing model is logged and not fatal: the heights and the arrow below are still set, and
    // m_animator stays as it was.
    Pavo::AppLog::ErrorIf(!model, "SetupAvatar() - Invalid assets: [" + engine::Strings::Excerpt(bundle) + "], [" +
                                      engine::Strings::Excerpt(prefab) + "]");
    if (model && m_pivot) {
        engine::SceneObject& instance = engine::Clone(*model, *m_pivot);
        Global::DressStandIn(instance, character, index);
        instance.transform().SetLocalPosition({});
        instance.transform().SetLocalRotation(engine::Quat::Identity);
        instance.transform().SetLocalScale(engine::Vec3::One * Global::GetCharBoardScaleFactor(character));
        m_animator = instance.GetComponent<engine::Animator>();
    }
    engine::Vec3 local = transform().localPosition();
    local.y = kAvatarHeight;
    transform().SetLocalPosition(local);
    if (m_pivot) {
        engine::Vec3 pivot = m_pivot->localPosition();
        pivot.y = kPivotHeight;
        m_pivot->SetLocalPosition(pivot);
    }
    if (m_arrow) {
        // The offset is a world height, unlike the local heights above, and it is set after them
        // because moving the avatar afterwards would carry the arrow along.
        engine::Vec3 at = m_arrow->position();
        at.y = Global::GetCharArrowOffset(character);
        m_arrow->SetPosition(at);
        const std::string arrowName = "Arrow_P" + std::to_string(m_playerId + 1);
        if (const auto arrow = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, arrowName)) {
            engine::SceneObject& shown = engine::Clone(*arrow, *m_arrow);
            shown.transform().SetLocalPosition({});
            shown.transform().SetLocalEulerAngles({-90, 0, 0});
            shown.transform().SetLocalScale(engine::Vec3::One * 0.5f);
        }
        m_arrow->object().SetActive(false);
    }
}

void PlayerAvatar::OnStart() {
    m_paramObj = PartyBoardParams::FindOrAdd(object());
    GlobalState& global = Global::Shared();
    // DoRoll runs OnStart itself when the dice are missing, so this method can run twice; clearing
    // first keeps the list at two dice, the plain one at 0 and the character's at 1.
    m_dices.clear();
    m_dices.emplace_back(std::array<int, 6>{1, 2, 3, 4, 5, 6});
    const int character = global.avatar.at(static_cast<std::size_t>(m_playerId));
    // Characters count from 1 and the list from 0, so character 3 reads charDices[2]; a character
    // beyond the list falls back on GetCharDiceParam.
    const bool hasDie = character >= 1 && character <= static_cast<int>(global.charDices.size());
    m_dices.emplace_back(hasDie ? global.charDices[static_cast<std::size_t>(character - 1)]
                                : Global::GetCharDiceParam(character - 1));
    if (global.playerItemsTypes.at(static_cast<std::size_t>(m_playerId)) != 0) PlayVfx("FxPUIconStand");
}

const PartyBoardParams& PlayerAvatar::params() {
    if (!m_paramObj) m_paramObj = PartyBoardParams::FindOrAdd(object());
    return *m_paramObj;
}

float PlayerAvatar::Speed() { return params().movementSpeed; }

BoardSquareInfo* PlayerAvatar::currentSquare() const { return Square(m_currentSquare); }

int PlayerAvatar::DoRoll(int dice) {
    if (m_dices.empty()) OnStart();
    m_diceValue = m_dices.at(static_cast<std::size_t>(std::clamp(dice, 0, 1))).Roll();
    m_lastSquare = m_currentSquare;
    return m_diceValue;
}

void PlayerAvatar::SetAnimatorBool(std::string_view name, bool value) {
    if (m_animator) m_animator->SetBool(name, value);
}

void PlayerAvatar::Trigger(std::string_view name) {
    if (m_animator && !name.empty()) m_animator->SetTrigger(name);
}

void PlayerAvatar::AfterRoll() {
    m_finished = false;
    // Installed before the first step, because MoveSquares may finish the move at once when there
    // is no next square, and OnFinishedMovement then clears this callback. It otherwise stays in
    // place from step to step.
    m_onTargetReached = [this] { OnEndReached(); };
    int multiplier = 1;
    if (PartyModeManager* party = PartyModeManager::instance()) {
        std::optional<PartyBoardItem>& item = party->m_playerItems.at(static_cast<std::size_t>(m_playerId));
        if (item) multiplier = item->DiceMultiplier();
    }
    MoveSquares(multiplier * m_diceValue);
    if (BoardScreens* screens = BoardScreens::Current()) screens->ShowStepCounter(m_playerId, multiplier * m_diceValue);
}

// Starts only the next step, not the whole walk. For a count of 3, ChoosenSquare lowers
// m_movingSquares to 2, and on arrival OnEndReached calls back in here with 2, until 0 is left and
// the move ends.
void PlayerAvatar::MoveSquares(int squaresToMove) {
    m_movingSquares = squaresToMove;
    BoardSquareInfo* from = currentSquare();
    BoardSquareInfo* next = from ? from->NextSquare(0) : nullptr;
    if (!next) {
        // Nowhere to go: the move ends where it stands.
        m_movingSquares = 0;
        OnFinishedMovement();
        return;
    }
    ChoosenSquare(*next);
    if (BoardScreens* screens = BoardScreens::Current()) screens->RefreshStepCounter(m_playerId, squaresToMove);
    if (PartyModeManager* party = PartyModeManager::instance()) party->SetCurrentSquare(m_playerId, next->Id());
}

// Everything about the square being left is settled before m_currentSquare changes, because
// currentSquare() reads that id. The curve and its route belong to the square left, not to the one
// entered.
void PlayerAvatar::ChoosenSquare(BoardSquareInfo& square) {
    --m_movingSquares;
    if (BoardSquareInfo* leaving = currentSquare()) {
        leaving->RemovePlayerInside(m_playerId);
        // The player must be off the list by now: otherwise ReorderSquare would send this avatar
        // back to its slot too and replace its arrival callback with ReachTarget.
        ReorderSquare(*leaving);
        m_isCurve = leaving->IsCurve();
        if (m_isCurve) m_waypoints = leaving->GetRoute(0);
    }
    m_currentSquare = square.Id();
    MoveAwayOn(square, -1);
    square.HideBigGem();
    m_targetPos = square.GetPlayerPosition(m_playerId, kAvatarHeight);
    m_updateAnimator = m_isMoving = m_lookWhileMoving = true;
    m_direction = m_targetPos - transform().position();
    PlayStepSound((m_targetPos - transform().position()).Length());
}

void PlayerAvatar::PlayStepSound(float distance) {
    static constexpr std::array<std::array<int, 2>, 3> kSteps{
        {{SoundDemo::HANDLE_SND_STEPS_1_1, SoundDemo::HANDLE_SND_STEPS_1_2},
         {SoundDemo::HANDLE_SND_STEPS_2_1, SoundDemo::HANDLE_SND_STEPS_2_2},
         {SoundDemo::HANDLE_SND_STEPS_3_1, SoundDemo::HANDLE_SND_STEPS_3_2}}};
    const std::size_t kind = distance < 3 ? 0 : distance < 5 ? 1 : 2;
    // Steps of one length class alternate between two sounds, and a change of class starts the new
    // one at its first. With all flags true, distances of 2, 2, 4 and 2 play 1_1, 1_2, 2_1 and
    // 1_1.
    AppSounds::PlaySound(kSteps[kind][m_stepFlags[kind] ? 0 : 1], 1);
    for (std::size_t other = 0; other < m_stepFlags.size(); ++other) {
        m_stepFlags[other] = other == kind ? !m_stepFlags[other] : true;
    }
}

void PlayerAvatar::StopWalk() {
    m_isMoving = false;
    m_direction = {};
    m_interpolateAmount = 0;
    m_isCurve = false;
    if (m_waypoints) m_waypoints->fill({});
    // Move accepts an arrival within kArrivalDistance, so the rest is made up here and the error
    // does not add up over the steps.
    transform().SetPosition(m_targetPos);
}

void PlayerAvatar::OnEndReached() {
    StopWalk();
    BoardSquareInfo* square = currentSquare();
    const int left = m_movingSquares;
    // With steps left, a big gem square takes effect in passing. A walk that ends exactly on it
    // has `left` at 0 and gets the effect from the wait that OnFinishedMovement starts.
    const bool passesBigGem = square && square->Type() == SquareType::BIGGEM && left > 0;
    const bool pausesOnSurprise =
        square && PartyModeManager::IsQuarrytownBoard() && square->Type() == SquareType::SURPRISE_CONTINUE && left > 0;
    if (passesBigGem || pausesOnSurprise) {
        // This has to come before MoveSquares below. CallReaction cancels the current walk and its
        // curve, so the next step must be set up afterwards; it then stands ready, and GameUpdate
        // holds it until the turn and the reaction are over.
        ApplySquare();
        SetAnimatorBool("isWalking", false);
        m_updateAnimator = true;
        // m_movingSquares keeps the steps still due; DoAfterSurpriseSquareContinue takes the walk
        // up again from there.
        if (pausesOnSurprise) return;
    }
    if (left < 1) {
        OnFinishedMovement();
    } else {
        MoveSquares(left);
    }
    if (passesBigGem) HideStepCounter();
}

void PlayerAvatar::HideStepCounter() const {
    if (BoardScreens* screens = BoardScreens::Current()) screens->HideStepCounter(m_playerId);
}

void PlayerAvatar::OnFinishedMovement() {
    if (OnFinishMovement) m_waitTimeForCallback = params().waitTimeForCallback;
    // The walk is over: its counter goes.
    HideStepCounter();
    if (BoardSquareInfo* last = Square(m_lastSquare)) last->RemovePlayerInside(m_playerId);
    SetAnimatorBool("isRunning", false);
    m_onTargetReached = {};
    // The piece takes its slot here; the others settle around it once the square has had its effect.
    if (BoardSquareInfo* square = currentSquare()) square->AddPlayerInside(m_playerId, false);
    m_finished = true;
    if (BoardLink* board = BoardLink::Current()) board->GoToNextPhase();
    // GameUpdate counts this one in milliseconds, so the default 0.1 is used up by a single 16 ms
    // update. When the walk ended in Move, that is the same update, as the effect wait is checked
    // right after Move.
    m_waitTimeForSquareEffect = params().waitTimeForEffect;
}

void PlayerAvatar::OnFinishedZoom() { m_waitTimeForSquareEffect = params().waitTimeForEffect; }

void PlayerAvatar::ApplySquare() {
    PartyModeManager* party = PartyModeManager::instance();
    BoardSquareInfo* square = currentSquare();
    if (!party || !square) return;
    // The gems are already changed when this returns, and the reactions below only show them. The
    // callbacks take the square's id instead of its pointer because they run after the reaction,
    // many updates later.
    const PartyModeManager::Arrival arrival = party->OnSquareArrived(m_playerId, *square);
    const int squareId = square->Id();
    switch (arrival.reaction) {
        case PartyModeManager::Reaction::BigGemSquare:
            CallReaction(
                Reaction::BigGemSquare,
                [] {
                    if (BoardLink* board = BoardLink::Current()) board->ShowBigGem();
                },
                arrival.value, arrival.reactionTime);
            return;
        case PartyModeManager::Reaction::SurpriseSquare:
            CallReaction(
                Reaction::SurpriseSquare,
                [this, squareId] {
                    if (BoardLink* board = BoardLink::Current()) board->DoSurprise(*this, squareId);
                },
                0, arrival.reactionTime);
            return;
        case PartyModeManager::Reaction::Surprise:
            if (BoardLink* board = BoardLink::Current()) board->DoSurprise(*this, squareId);
            return;
        case PartyModeManager::Reaction::Earthquake: {
            const int range = params().earthquakeRange;
            // The avatars are only marked here and are moved when the timer below runs out. With
            // the default range of 3 this covers squares up to two links away, this avatar's own
            // square included.
            for (const int reached : PartyModeManager::EarthquakeReach(*square, range)) {
                BoardSquareInfo* shaken = Square(reached);
                if (shaken) shaken->PlayVfx("FxEarthQuake");
                for (int i = 0; shaken && i < shaken->PlayersInsideCount(); ++i) {
                    if (const engine::Ref<PlayerAvatar> avatar = Of(shaken->GetPlayerInside(i))) avatar->SetGoToStart();
                }
            }
            square->SetTimer(1.2f, [] {
                BoardLink* board = BoardLink::Current();
                if (board) board->FollowWithCamera(nullptr);
                for (int player = 0; player < 4; ++player) {
                    if (const engine::Ref<PlayerAvatar> avatar = Of(player)) avatar->GoToStart();
                }
                PartyBoardLayout* layout = PartyBoardLayout::instance();
                if (BoardSquareInfo* start = layout ? layout->GetStartSquare() : nullptr) {
                    if (const engine::Ref<engine::Transform> place = start->Transform(); board && place)
                        board->FollowWithCamera(place->object());
                    // GoToStart has gathered the pieces at the middle of the square; this walks
                    // each to its slot, where those just moved play their earthquake reaction.
                    ReorderSquare(*start);
                    start->PlayVfx("FxEarthQuakeOut");
                }
            });
            return;
        }
        case PartyModeManager::Reaction::None: return;
        default:
            CallReaction(
                ReactionFor(arrival.reaction),
                [squareId] {
                    if (BoardSquareInfo* settled = Square(squareId)) ReorderSquare(*settled);
                },
                arrival.value, arrival.reactionTime);
    }
}

// Two callbacks with different jobs: Move calls onReached on arrival, which is ReachTarget for all
// callers here, and that in turn runs `callback` once. The target's height is replaced by the
// avatar's fixed one, so pieces stay level.
void PlayerAvatar::StartWalk(engine::Vec3 target, Callback onReached, Callback callback, bool lookWhileMoving) {
    m_targetPos = {target.x, kAvatarHeight, target.z};
    m_onTargetReached = std::move(onReached);
    m_callback = std::move(callback);
    m_lookWhileMoving = lookWhileMoving;
    m_updateAnimator = m_isMoving = true;
}

void PlayerAvatar::GoToTarget(engine::Vec3 target) {
    StartWalk(
        target, [this] { ReachTarget(); },
        [] {
            if (BoardLink* board = BoardLink::Current()) board->GoToNextPhase();
        },
        true);
    AppSounds::PlaySound(SoundDemo::HANDLE_SND_STEPS_2_1, 1);
}

void PlayerAvatar::GoToPosition(bool lookWhileMoving) {
    BoardSquareInfo* square = currentSquare();
    if (!square) return;
    // The flags are read here but cleared only when the reaction runs, so if another GoToPosition
    // replaces this walk before it arrives, the reaction is chosen again.
    Callback then;
    if (m_earthquakeReaction) {
        then = [this] { EartquakeReaction(); };
    } else if (m_waitOnSurprise) {
        then = [this] { WaitOnSurprise(); };
    } else {
        then = [this] { LookAtNext(); };
    }
    StartWalk(
        square->GetPlayerPosition(m_playerId, kAvatarHeight), [this] { ReachTarget(); }, std::move(then),
        lookWhileMoving);
}

void PlayerAvatar::MakeWay(engine::Vec3 target) {
    StartWalk(target, [this] { ReachTarget(); }, [this] { LookAtNext(); }, true);
}

void PlayerAvatar::ReachTarget() {
    StopWalk();
    SetAnimatorBool("isRunning", false);
    // Emptied before the call, because the callback may start another walk and install its own;
    // clearing afterwards would wipe that one.
    if (Callback callback = std::exchange(m_callback, {})) callback();
}

void PlayerAvatar::RestartMovement() {
    // A walk that is not finished goes on after a 1 s pause; a finished one only stands for 0.25
    // s. The reaction timer serves as the pause, so a callback left in m_onReactionEnd runs at its
    // end.
    const bool walksOn = !m_finished;
    m_isMoving = m_lookWhileMoving = m_updateAnimator = walksOn;
    m_waitReaction = walksOn ? kResumeWait : kStandWait;
}

void PlayerAvatar::SetSquare(BoardSquareInfo& newSquare, bool setPosition) {
    if (BoardSquareInfo* old = currentSquare()) old->RemovePlayerInside(m_playerId);
    m_currentSquare = newSquare.Id();
    newSquare.AddPlayerInside(m_playerId, false);
    // Only with setPosition are the pieces moved and the party told of the new square; otherwise
    // just m_currentSquare and the occupant lists change.
    if (setPosition) {
        // Everybody on the square gathers at its middle, each at its own height, to be sent to the slots from there.
        for (int i = 0; i < newSquare.PlayersInsideCount(); ++i) {
            const engine::Ref<PlayerAvatar> occupant = Of(newSquare.GetPlayerInside(i));
            if (!occupant) continue;
            engine::Vec3 at = newSquare.Position();
            at.y = occupant->transform().position().y;
            occupant->transform().SetPosition(at);
        }
        if (PartyModeManager* party = PartyModeManager::instance()) party->SetCurrentSquare(m_playerId, newSquare.Id());
    }
}

void PlayerAvatar::Rejoin(BoardSquareInfo& square) {
    m_currentSquare = square.Id();
    square.AddPlayerInside(m_playerId, true);
}

// Marks the avatar for the move that GoToStart makes later. Until then GameUpdate does not count
// down the hand-back of the turn.
void PlayerAvatar::SetGoToStart() {
    m_sendToStart = true;
    SetAnimatorBool("isRunning", false);
    SetAnimatorBool("isWalking", false);
}

void PlayerAvatar::GoToStart() {
    if (!m_sendToStart) return;
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    if (BoardSquareInfo* start = layout ? layout->GetStartSquare() : nullptr) SetSquare(*start, true);
    // SetSquare keeps each piece's height, so the fixed one is put back here. The mark below is
    // cleared even when there is no start square, or the turn would stay held.
    engine::Vec3 local = transform().localPosition();
    local.y = kAvatarHeight;
    transform().SetLocalPosition(local);
    m_earthquakeReaction = true;
    m_sendToStart = false;
}

void PlayerAvatar::SetGoToSuprise() {
    m_sendToSurprise = true;
    SetAnimatorBool("isRunning", false);
    SetAnimatorBool("isWalking", false);
}

void PlayerAvatar::GoToSurprise(BoardSquareInfo& targetSquare) {
    if (!m_sendToSurprise) return;
    SetSquare(targetSquare, true);
    engine::Vec3 local = transform().localPosition();
    local.y = kAvatarHeight;
    transform().SetLocalPosition(local);
    m_waitOnSurprise = true;
    m_sendToSurprise = false;
}

void PlayerAvatar::EartquakeReaction() {
    // Cleared first, so that a later GoToPosition does not play the reaction a second time. The
    // zero wait is raised to 1.5 s in CallReaction, 2 s with the tail.
    m_earthquakeReaction = false;
    CallReaction(Reaction::EarthquakeSquare, [this] { LookAtNext(); }, 0, 0);
}

void PlayerAvatar::WaitOnSurprise() {
    m_waitOnSurprise = false;
    CallReaction(Reaction::SurpriseSquare, [this] { LookAtNext(); }, 0, 0);
}

void PlayerAvatar::DoSurpriseEndSequence() {
    m_waitReaction = kResumeWait;
    m_onReactionEnd = [this] { DoAfterSurpriseSquareContinue(); };
}

void PlayerAvatar::DoAfterSurpriseSquareContinue() {
    m_finished = false;
    if (BoardLink* board = BoardLink::Current()) board->ReturnToGame();
    // A walk to the slot leaves ReachTarget installed, so the step handler is put back before
    // moving on. After a throw of 5 that paused on its second square, m_movingSquares is 3.
    m_onTargetReached = [this] { OnEndReached(); };
    MoveSquares(m_movingSquares);
}

void PlayerAvatar::LookAtTarget(engine::Vec3 target, Callback callback) {
    // A request during a running turn is ignored, and its callback is dropped with it.
    if (m_isRotating) return;
    const engine::Transform& pivot = m_pivot ? *m_pivot : transform();
    m_isRotating = true;
    m_targetRot = FlatLook(pivot.position(), target);
    // Under 5 degrees no turn is shown, yet the callback still waits for Turn and does not run
    // inside this call.
    m_skipRotation = TurnAngle(pivot.rotation(), m_targetRot) < kTurnDoneDegrees;
    SetAnimatorBool("isWalking", !m_skipRotation);
    m_onRotationEnd = std::move(callback);
}

void PlayerAvatar::Turn(float dt) {
    engine::Transform& pivot = m_pivot ? *m_pivot : transform();
    // Each update covers a share of the angle that is left: 0.32 at 16 ms, and all of it from 50
    // ms on. Such an approach slows towards its end, so within 5 degrees it is cut off and the
    // exact rotation set.
    if (!m_skipRotation)
        pivot.SetRotation(engine::Lerp(pivot.rotation(), m_targetRot, std::min(dt / 1000 * kTurnRate, 1.f)));
    if (!m_skipRotation && TurnAngle(pivot.rotation(), m_targetRot) > kTurnDoneDegrees) return;
    m_isRotating = false;
    pivot.SetRotation(m_targetRot);
    SetAnimatorBool("isWalking", false);
    if (Callback done = std::exchange(m_onRotationEnd, {})) done();
}

void PlayerAvatar::InstantLookAt(engine::Vec3 target) {
    engine::Transform& pivot = m_pivot ? *m_pivot : transform();
    pivot.LookAt({target.x, kAvatarHeight, target.z});
    pivot.SetLocalEulerAngles({0, pivot.localEulerAngles().y, 0});
}

void PlayerAvatar::LookAtNext(Callback callback) {
    BoardSquareInfo* square = currentSquare();
    BoardSquareInfo* next = square ? square->NextSquare(0) : nullptr;
    if (!next) {
        if (callback) callback();
        return;
    }
    LookAtTarget(next->Position(), std::move(callback));
}

void PlayerAvatar::LookAtNext() {
    // Steps left at this point are taken to mean that the walk was paused on a surprise square, so
    // the turn is followed by its continuation.
    if (PartyModeManager::IsQuarrytownBoard() && m_movingSquares > 0) {
        LookAtNext([this] { DoSurpriseEndSequence(); });
    } else {
        // The explicit empty Callback selects the other overload; a call without arguments would
        // recurse into this one.
        LookAtNext(Callback());
    }
}

void PlayerAvatar::CallReaction(ReactionType reactionType, Callback callback, int value, float waitTime) {
    m_onReactionEnd = std::move(callback);
    m_reactionValue = value;
    m_reaction = reactionType;
    m_interpolateAmount = 0;
    m_isCurve = false;
    m_isMoving = false;
    if (m_waypoints) m_waypoints->fill({});
    // The wait starts to run only after the turn towards the camera, as GameUpdate returns early
    // while turning.
    m_waitReaction = std::max(waitTime, kShortestReaction) + kReactionTail;
    const BoardLink* board = BoardLink::Current();
    LookAtTarget(board ? board->GetCameraPosition() : transform().position() + engine::Vec3(0, 0, -1),
                 [this] { React(); });
}

void PlayerAvatar::React() {
    SetAnimatorBool("isRunning", false);
    if (BoardScreens* screens = BoardScreens::Current())
        screens->ShowReactionMessage(m_playerId, static_cast<int>(m_reaction), m_reactionValue);
    const auto show = std::ranges::find(kReactions, m_reaction, &ReactionShow::reaction);
    if (show == kReactions.end()) return;
    if (!show->effect.empty()) {
        // The value completes the effect's name: ThiefUser with 5 gems asks for FxPUThiefGem5.
        // PlayVfx skips a name that has no asset.
        PlayVfx(show->effectTakesValue ? std::string(show->effect) + std::to_string(m_reactionValue)
                                       : std::string(show->effect));
    }
    Trigger(show->trigger);
    if (!show->voice.empty()) SoundDemo::PlayVO(m_playerId, show->voice, 0);
    if (show->sound >= 0) AppSounds::PlaySound(show->sound, 1);
    if (m_reaction == Reaction::BigGemSquare) {
        if (BoardLink* board = BoardLink::Current()) board->SpawnBigGem(false);
    }
}

void PlayerAvatar::EndReaction() {
    // Wait and callback are cleared before the callback runs, so that a new wait or callback set
    // from inside it survives.
    m_waitReaction = 0;
    if (m_reaction == Reaction::ItemSquare) PlayVfx("FxPUIconStand");
    if (Callback done = std::exchange(m_onReactionEnd, {})) done();
    m_reaction = Reaction::None;
}

void PlayerAvatar::PlayVfx(std::string_view vfxName) {
    const engine::Ref<engine::SceneObject> effect =
        Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, vfxName);
    if (!effect) return;
    const engine::Vec3 offset = effect->transform().position();
    const engine::Vec3 angles = effect->transform().localEulerAngles();
    engine::SceneObject& instance = engine::Clone(*effect, transform());
    instance.transform().SetLocalPosition(offset);
    instance.transform().SetLocalEulerAngles(angles);
    if (const engine::Ref<engine::ParticleSystem> particles = instance.GetComponent<engine::ParticleSystem>()) {
        particles->Play();
        m_vfxs.push_back(particles);
    }
}

void PlayerAvatar::StopVfx(std::string_view vfxName) {
    const auto found = std::ranges::find_if(m_vfxs, [&](const engine::Ref<engine::ParticleSystem>& effect) {
        // Matches any part of the name, so a search for FxPUAllin also finds an object named
        // FxPUAllinGem5. Only the first match is stopped.
        return effect && effect->object().name().find(vfxName) != std::string::npos;
    });
    if (found == m_vfxs.end()) return;
    const engine::Ref<engine::ParticleSystem> effect = *found;
    m_vfxs.erase(found);
    effect->Stop();
    engine::DestroyNow(effect->object());
}

void PlayerAvatar::StopItemVfx() {
    for (const std::string_view name : {"FxPUTeleport", "FxPUAllin", "FxPUThiefUser"}) StopVfx(name);
}

void PlayerAvatar::ShowArrow(bool show) {
    if (m_arrow) m_arrow->object().SetActive(show);
}

void PlayerAvatar::Hide(bool hide) {
    const engine::Ref<engine::Transform> lod = m_pivot ? Pavo::Common::FindChild(*m_pivot, "CharacterLOD0") : nullptr;
    const engine::Ref<engine::Renderer> renderer = lod ? lod->object().GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) {
        Pavo::AppLog::Error("this reference should be: CharacterLOD0, please change mesh name in this objet, " +
                            (m_pivot ? engine::Strings::Excerpt(m_pivot->object().name()) : std::string("(no pivot)")));
        return;
    }
    renderer->SetEnabled(!hide);
}

void PlayerAvatar::CallPlayerHello(bool active) { SetAnimatorBool("hello", active); }

// Blends neighbouring points in three rounds until one is left, which gives the cubic curve: t 0
// is the first point and 1 the last. For x values 0, 0, 4, 4 at 0.5, the rounds give 0, 2, 4, then
// 1, 3, then 2.
engine::Vec3 PlayerAvatar::GetBezierPosition(float t) const {
    if (!m_waypoints) return transform().position();
    const std::array<engine::Vec3, 4>& p = *m_waypoints;
    t = std::clamp(t, 0.f, 1.f);
    const auto lerp = [t](engine::Vec3 a, engine::Vec3 b) { return a + (b - a) * t; };
    const engine::Vec3 ab = lerp(p[0], p[1]), bc = lerp(p[1], p[2]), cd = lerp(p[2], p[3]);
    return lerp(lerp(ab, bc), lerp(bc, cd));
}

void PlayerAvatar::Move(float dt) {
    const BoardLink* board = BoardLink::Current();
    if ((board && board->CinematicCamera()) || !m_isMoving) return;
    if (m_updateAnimator && m_animator) {
        SetAnimatorBool("isRunning", true);
        SetAnimatorBool("isWalking", false);
        m_updateAnimator = false;
    }
    engine::Vec3 position = transform().position();
    if (m_isCurve) {
        // Progress is a share of the curve, not a distance: at speed 5 and 16 ms it grows by 0.02,
        // so a curve takes 0.8 s whatever its length.
        m_interpolateAmount = std::min(m_interpolateAmount + Speed() * kCurveRate * dt / 1000, 1.f);
        position = GetBezierPosition(m_interpolateAmount);
        m_direction = {m_targetPos.x - position.x, 0, m_targetPos.z - position.z};
    } else {
        const WalkStep step = StraightStep(position, m_targetPos, m_direction, Speed(), dt);
        position = step.position;
        m_direction = step.direction;
    }
    transform().SetPosition(position);
    if (m_lookWhileMoving) InstantLookAt(m_targetPos);
    // On a curve too, arrival is measured against m_targetPos, so the route has to end within
    // kArrivalDistance of the slot for the step to finish.
    if ((m_targetPos - position).Length() <= kArrivalDistance && m_onTargetReached) {
        const bool curve = m_isCurve;
        Callback reached = m_onTargetReached;  // Stays installed; a copy, since it may replace itself.
        reached();
        if (curve && m_isCurve) m_interpolateAmount = 0;
    }
}

void PlayerAvatar::GameUpdate(float dt) {
    std::erase_if(m_vfxs, [](const engine::Ref<engine::ParticleSystem>& effect) {
        if (!effect) return true;
        if (effect->IsAlive()) return false;
        engine::Destroy(effect->object(), kEffectLinger);
        return true;
    });
    if (m_followSquare) {
        if (BoardSquareInfo* square = currentSquare())
            transform().SetPosition(square->GetPlayerPosition(m_playerId, transform().position().y));
    }
    // A turn blocks everything below, so walking, the reaction wait and the two countdowns stand
    // still until it ends.
    if (m_isRotating) {
        Turn(dt);
        return;
    }
    if (m_waitReaction > 0) {
        m_waitReaction -= dt / 1000;
        if (m_waitReaction <= 0) EndReaction();
        FollowWithStepCounter();
        return;
    }
    Move(dt);
    if (m_waitTimeForSquareEffect > 0) {
        m_waitTimeForSquareEffect -= dt;
        if (m_waitTimeForSquareEffect <= 0) ApplySquare();
    }
    const BoardLink* board = BoardLink::Current();
    // An avatar marked for the start square or a surprise has not been moved yet, so it must not
    // hand back the turn before that.
    const bool held = (board && board->CinematicCamera()) || m_sendToStart || m_sendToSurprise;
    if (m_waitTimeForCallback > 0 && !held) {
        m_waitTimeForCallback -= dt / 1000;
        if (m_waitTimeForCallback <= 0) {
            // Emptied before the call, so the listener runs once per move and may install the next
            // one from inside it.
            if (Callback hand = std::exchange(OnFinishMovement, {})) hand();
        }
    }
    FollowWithStepCounter();
}

void PlayerAvatar::FollowWithStepCounter() const {
    if (BoardScreens* screens = BoardScreens::Current()) screens->UpdateStepCounterPos(m_playerId);
}

}  // namespace QEL::PartyBoard
