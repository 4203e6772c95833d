/*
 * Drives a round of the board game as a state machine over the four players in party order. Begin
 * or OnSetupOrderDone arms the first turn, and GoToNextPhase then does one phase's work and picks
 * the next. A phase moves on when m_timerTurn runs out in Update, when an item's sequence ends, or
 * when GoToNextPhase is called from outside. What is seen and heard goes mostly through the stage,
 * while gems and items live in the PartyModeManager and round counts in the shared GlobalState,
 * which Begin reads to tell a new game from a resumed or finished one.
 */
#include "games/party/board/TurnFlow.h"

#include <algorithm>

#include "frameworks/pavo/app/AppSounds.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"

namespace QEL::PartyBoard {
namespace {

using Phase = TurnFlow::TurnPhase;

// Dereferences without a check, so the manager must exist; CurrentItem, CanRoll and Update test
// instance() first.
PartyModeManager& Party() { return *PartyModeManager::instance(); }

// True only on the step that crosses zero; a timer at or below zero counts as off. With steps of
// 0.016, a timer of 0.02 gives false (0.004 left), then true, then false until it is set again.
bool Counts(float& timer, float seconds) {
    if (timer <= 0) return false;
    timer -= seconds;
    return timer <= 0;
}

}  // namespace

TurnFlow::TurnFlow(BoardStage& stage) : stage(stage) {}

void TurnFlow::Begin(const BigGemRules& rules, int numHumans) {
    GlobalState& global = Global::Shared();
    // Stored before anything else because SpawnBigGem below reads its distances from m_rules.
    m_rules = rules;
    m_numHumans = numHumans;
    global.minigameId = 0;
    m_playerTurn = 0;
    m_playerId = global.partyOrder[0];
    m_currentPhase = Phase::None;

    // A count of -1 marks a game not yet begun. Only then are the turns loaded and the gem and
    // hidden square placed, so loading the board again between rounds keeps them as they are.
    if (m_winByTurns && global.currentGameTurns == -1) {
        global.currentGameTurns = global.turnsSelected;
        SpawnBigGem(true);
        if (PartyBoardLayout* layout = PartyBoardLayout::instance()) layout->SpawnHiddenSquare();
        stage.EntranceSequence();
    }
    if (global.currentGameTurns == 0) {
        // Back to -1 so that the next game starts as a new one.
        global.currentGameTurns = -1;
        PartyModeManager::DoFinish();
        m_finishedOnLoad = true;
        return;  // The awards take over: no turn starts.
    }
    // Without a settled order the phase stays None until OnSetupOrderDone arms the first turn.
    if (global.partyOrdersDone) {
        SetTarget();
        InstallEndOfMovement();
    }
}

void TurnFlow::InstallEndOfMovement() {
    const std::array<int, 4>& order = Global::Shared().partyOrder;
    // The flag marks the last player in order, not the highest id: with the order 2, 0, 3, 1 it is
    // player 1 who gets true.
    for (int i = 0; i < kPlayers; ++i) stage.SetEndOfMovement(order[static_cast<std::size_t>(i)], i == kPlayers - 1);
}

void TurnFlow::OnSetupOrderDone(const std::vector<int>& order) {
    GlobalState& global = Global::Shared();
    stage.ShowHud(true);
    // Copies only as many entries as both lists have. This must come before InstallEndOfMovement,
    // which reads the new order to find the last player.
    for (std::size_t i = 0; i < global.partyOrder.size() && i < order.size(); ++i) global.partyOrder[i] = order[i];
    InstallEndOfMovement();
    // Opens the gate in Update that otherwise swallows the turn timer.
    global.partyOrdersDone = true;
    m_playerId = global.partyOrder.at(static_cast<std::size_t>(std::clamp(m_playerTurn, 0, kPlayers - 1)));
    SetTarget();
    m_timerTurn = kFirstTurnDelay;
}

void TurnFlow::SetTarget() {
    stage.FollowPlayer(m_playerId);
    // Lets CanRoll pass again after the ZoomInPlayer phase of the previous turn blocked it.
    m_cameraIsMoving = false;
    m_timerTurn = kFirstTurnDelay;
    m_currentPhase = Phase::StartTurn;
}

void TurnFlow::StartTurn() {
    stage.OpenTurnPopup(m_playerTurn + 1);
    // Kept for the ShowDice phase, which chooses between the dice button and an automatic throw.
    m_isAiTurn = isAi(m_playerId);
    stage.BeginPlayerTurn(m_playerId, m_isAiTurn);
}

// Starts the turn at once, without the timer or the last-rounds popup, and leaves the same next
// phase as StartTurn does in GoToNextPhase.
void TurnFlow::ForceStartTurnPhase() {
    StartTurn();
    m_currentPhase = stage.HasSquare(m_playerId) ? Phase::PrepareToLeave : Phase::MoveToStart;
}

// Points into the manager's own slot, so it is valid only while that slot keeps its item. Null for
// an empty slot and for the id -1 that EndTurn sets after the last player.
PartyBoardItem* TurnFlow::CurrentItem() {
    if (!PartyModeManager::instance() || m_playerId < 0 || m_playerId >= kPlayers) return nullptr;
    std::optional<PartyBoardItem>& item = Party().m_playerItems[static_cast<std::size_t>(m_playerId)];
    return item ? &*item : nullptr;
}

bool TurnFlow::CanRoll(int playerId) const {
    const bool pending = PartyModeManager::instance() && PartyModeManager::instance()->WaitingAction();
    return !m_cameraIsMoving && !m_showingRoulette && !pending && !stage.CameraZooming() && playerId == m_playerId;
}

void TurnFlow::OnSinglePlayerTap() {
    if (CanRoll(m_playerId) && !isAi(m_playerId)) ForceOpenPopupDice();
}

// Does not ask CanRoll; callers that react to input check it first, as OnSinglePlayerTap does.
void TurnFlow::ForceOpenPopupDice() { stage.OpenDicePopup(m_playerId, m_playerTurn + 1); }

void TurnFlow::ActivatePowerUp() {
    if (Global::Shared().playerItemsTypes.at(static_cast<std::size_t>(m_playerId)) <= 0) return;
    PartyBoardItem* item = CurrentItem();
    if (!item || !item->ActivateItem()) return;
    stage.StopItemEffect(m_playerId, "FxPUIconStand");
    stage.PlayItemEffect(m_playerId, "FxPUIconOut");
    // The callback keeps the raw pointer, so the item must still be in its slot when the timer
    // runs.
    item->SetTimer(kItemShowDelay, [this, item] { ShowVFX(*item); });
    stage.ActivatePowerUpHud(m_playerId);
}

void TurnFlow::ShowVFX(PartyBoardItem& item) {
    const int owner = item.owner();
    switch (item.kind()) {
        case ItemType::Double: stage.PlayItemEffect(owner, "FxPUDoubleUser"); break;
        case ItemType::Triple: stage.PlayItemEffect(owner, "FxPUTripleUser"); break;
        case ItemType::AllIn: stage.PlayItemEffect(owner, "FxPUAllin"); break;
        case ItemType::Thief: Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_POWERUP_THIEF, 1); break;
        default: break;
    }
    if (item.kind() != ItemType::None) stage.ActivatePlayerHudFx(owner, false);
}

// Most cases set the new phase before calling the stage, so a call that comes back here at once
// continues from the right place. A case that sets no timer rests until the next call.
void TurnFlow::GoToNextPhase() {
    GlobalState& global = Global::Shared();
    PartyBoardItem* item = CurrentItem();
    const bool boardItem = item && item->BoardItem();
    switch (m_currentPhase) {
        case Phase::StartTurn:
            if (Global::CheckIfShowLastsRounds() && !global.doneShowLastsRoundsPopup) {
                // Marked before the return, which leaves the phase at StartTurn: the next call
                // skips the popup and starts the turn.
                global.doneShowLastsRoundsPopup = true;
                stage.OpenLastRoundsPopup();
                return;
            }
            StartTurn();
            stage.ShowArrow(m_playerId, true);
            m_currentPhase = stage.HasSquare(m_playerId) ? Phase::PrepareToLeave : Phase::MoveToStart;
            return;
        case Phase::MoveToStart:
            m_currentPhase = Phase::PrepareToLeave;
            stage.WalkToStart(m_playerId);
            return;
        case Phase::PrepareToLeave:
            m_currentPhase = Phase::ActivatePowerUp;
            stage.MakeWay(m_playerId);
            stage.LookAtNext(m_playerId);
            return;
        case Phase::ActivatePowerUp: {
            // Read before the item is activated, as it decides how long the phase lasts: time for
            // the item's effect, or the shorter path of an empty hand.
            const bool held = item && item->kind() != ItemType::None;
            ActivatePowerUp();
            m_currentPhase = boardItem ? Phase::PowerUpEffect_1 : Phase::ShowDice;
            m_timerTurn = held ? kItemShowSeconds : kNoItemSeconds;
            return;
        }
        case Phase::PowerUpEffect_1:
            // Has to change before the call below that may re-enter this method; otherwise that
            // call would land in this case again.
            m_currentPhase = Phase::ShowDice;
            UseItemBeforeDice();
            // A sequence that started calls back when it ends; otherwise the dice come at once.
            if (!item || !item->InUse()) GoToNextPhase();
            return;
        case Phase::ShowDice:
            // The AI takes one extra, timed phase before its dice popup opens; both branches then
            // meet at the same next phase.
            if (m_isAiTurn) {
                m_currentPhase = Phase::AiThrowDice;
                m_timerTurn = kAiDiceDelay;
            } else {
                m_currentPhase = boardItem ? Phase::PowerUpEffect_2 : Phase::LookAtRoad;
                stage.ShowDiceButton(m_playerId);
            }
            return;
        case Phase::AiThrowDice:
            m_currentPhase = boardItem ? Phase::PowerUpEffect_2 : Phase::LookAtRoad;
            ForceOpenPopupDice();
            return;
        case Phase::PowerUpEffect_2:
            m_currentPhase = Phase::LookAtRoad;
            UseItemAfterDice();
            if (!item || !item->InUse()) GoToNextPhase();
            return;
        case Phase::LookAtRoad:
            m_currentPhase = Phase::ZoomInPlayer;
            stage.ShowArrow(m_playerId, false);
            stage.LookAtNext(m_playerId);
            return;
        case Phase::ZoomInPlayer:
            m_currentPhase = Phase::PlayerMove;
            // From here CanRoll refuses further rolls until SetTarget clears the flag for the next
            // turn.
            m_cameraIsMoving = true;
            CountRound();
            stage.ZoomIn(m_playerId);
            return;
        case Phase::PlayerMove:
            m_currentPhase = Phase::ReachTarget;
            stage.WalkRoll(m_playerId);
            return;
        case Phase::ReachTarget: m_currentPhase = Phase::EndTurn; return;
        // The machine rests here; the EndTurn method, not this case, passes the turn on.
        case Phase::EndTurn:
        case Phase::None: return;
    }
}

void TurnFlow::CountRound() {
    // The round is counted as its last player starts to walk, so the round that reaches 0 is still played out.
    if (m_winByTurns && m_playerTurn >= kPlayers - 1) --Global::Shared().currentGameTurns;
}

void TurnFlow::UseItemBeforeDice() {
    PartyBoardItem* item = CurrentItem();
    if (!item || !item->active()) return;
    if (item->kind() == ItemType::Teleport) TeleportStart(*item);
    if (item->kind() == ItemType::Thief) ThiefStart(*item);
}

void TurnFlow::TeleportStart(PartyBoardItem& item) {
    std::array<int, 4> squares{};
    // Players not yet on the board are entered as -1, since they have no square to swap.
    for (int player = 0; player < kPlayers; ++player) {
        squares[static_cast<std::size_t>(player)] = stage.HasSquare(player) ? Party().GetBoardIdxFor(player) : -1;
    }
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_POWERUP_TELEPORT_DISAPPEAR, 1);
    stage.PlayItemEffect(item.owner(), "FxPUTeleport");
    const int partner = PartyBoardItem::ChooseTeleportPartner(item.owner(), squares);
    if (partner < 0) {
        // Nobody to swap with: the item is spent, and no exchange is counted.
        item.MarkAsUsed(false);
        return;
    }
    // Set at once, so that the PowerUpEffect_1 phase sees a running sequence and holds back the
    // dice. The partner is kept for TeleportItem, which does the swap later.
    item.SetInUse(true);
    item.m_otherPlayer = partner;
    stage.TeleportSequence(item.owner(), partner);
}

void TurnFlow::TeleportItem() {
    PartyBoardItem* item = CurrentItem();
    if (!item || item->m_otherPlayer < 0) return;
    // Resetting the partner to -1 makes a second call return early, so the squares are swapped
    // once.
    stage.SwapSquares(item->owner(), std::exchange(item->m_otherPlayer, -1));
    item->MarkAsUsed(true);
}

void TurnFlow::ThiefStart(PartyBoardItem& item) {
    item.SetInUse(true);
    stage.PlayItemEffect(item.owner(), "FxPUThiefUser");
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_POWERUP_THIEF_MAGNET, 1);
    item.SetTimer(kThiefStealDelay, [this, &item] { StealGems(item); });
}

// Takes from every player but the owner at once, while the sum waits in m_stolenGems for
// ReceiveGems.
void TurnFlow::StealGems(PartyBoardItem& item) {
    for (int victim = 0; victim < kPlayers; ++victim) {
        if (victim == item.owner()) continue;
        // Capped by what the victim holds, so nobody drops below zero: a victim with 2 gems and a
        // higher limit loses 2. One with none still reacts, with 0.
        const int taken = std::min(Party().GetGems(victim), PartyBoardItem::kMostStolen);
        item.m_stolenGems += taken;
        stage.ItemReaction(victim, BoardStage::ItemReactionKind::ThiefVictim, -taken, kThiefReceiveDelay);
        Party().AddGems(victim, -taken);
        stage.ShowScore(victim, Party().GetGems(victim));
        stage.ActivatePlayerHudFx(victim, true);
    }
    item.SetTimer(kThiefReceiveDelay, [this, &item] { ReceiveGems(item); });
}

void TurnFlow::ReceiveGems(PartyBoardItem& item) {
    // Emptied as it is read, so a later theft does not pay these gems again.
    const int total = std::exchange(item.m_stolenGems, 0);
    stage.ItemReaction(item.owner(), BoardStage::ItemReactionKind::ThiefUser, total, 2);
    Party().AddGems(item.owner(), total);
    stage.ShowScore(item.owner(), Party().GetGems(item.owner()));
    item.MarkAsUsed(false);
    item.SetInUse(true);  // Until the turn goes on.
    item.SetTimer(kItemSequenceSeconds, [this, &item] {
        item.SetInUse(false);
        GoToNextPhase();
    });
}

// Pays the owner as many gems as the dice show: a roll of 7 adds 7. Other kinds fall through, and
// GoToNextPhase then moves on at once unless the item is in use.
void TurnFlow::UseItemAfterDice() {
    PartyBoardItem* item = CurrentItem();
    if (!item || !item->active() || item->kind() != ItemType::AllIn) return;
    const int value = stage.RolledValue(item->owner());
    Party().AddGems(item->owner(), value);
    stage.ShowScore(item->owner(), Party().GetGems(item->owner()));
    stage.ItemReaction(item->owner(), BoardStage::ItemReactionKind::AllIn, value, 2);
    item->MarkAsUsed(false);
    // Holds the PowerUpEffect_2 phase although the item is spent; the timer's callback releases it
    // and goes on.
    item->SetInUse(true);
    item->SetTimer(kItemSequenceSeconds, [this, item] {
        item->SetInUse(false);
        GoToNextPhase();
    });
}

void TurnFlow::EndTurn() {
    stage.ClearItemEffects();
    ++m_playerTurn;
    // After the fourth player there is no next one, and -1 keeps CurrentItem from reading the
    // order's end as a player.
    m_playerId = m_playerTurn < kPlayers ? Global::Shared().partyOrder[static_cast<std::size_t>(m_playerTurn)] : -1;
    stage.OnTurnOf(m_playerId);
    if (Party().Finished()) {
        PartyModeManager::DoFinish();
        return;
    }
    // Update counts the hold only while the camera is idle, then zooms out.
    m_waitCamera = true;
    m_holdPosTimer = kNextTurnHold;
}

void TurnFlow::StartMinigame() {
    stage.ClearItemEffects();
    if (Party().Finished()) {
        PartyModeManager::DoFinish();
        return;
    }
    // No hold here: the zoom out, now flagged for the minigame, comes in the first update with an
    // idle camera.
    m_holdPosTimer = 0;
    m_waitCamera = true;
    m_startMinigame = true;
}

void TurnFlow::ShowMinigameRoulette() {
    // Blocks CanRoll while the wheel is up.
    m_showingRoulette = true;
    m_minigameOptions = Party().GetMinigameOptions(4);
    if (MatchManager* match = MatchManager::instance()) match->Reset();
    stage.ShowHud(false);
    stage.OpenRoulette(m_minigameOptions);
}

void TurnFlow::SpawnBigGem(bool noStart) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    if (!layout) return;
    const GlobalState& global = Global::Shared();
    // The shortest distance depends on the game's length; the longest is that value plus
    // startMaxDistBonus, so a minimum of 10 and a bonus of 5 give a range of 10 to 15.
    const int minDist = global.bonusTurns < global.turnsSelected ? m_rules.longGameMinDist : m_rules.shortGameMinDist;
    layout->SpawnBigGem(m_rules.targetPlayerPlace, minDist, m_rules.minDistFromBigGem,
                        minDist + m_rules.startMaxDistBonus, noStart);
}

void TurnFlow::Update(float dt) {
    // Begin has already handed over to the awards, so neither the board nor its timers run.
    if (m_finishedOnLoad) return;
    const float seconds = dt / 1000;
    stage.UpdateCamera(dt);
    if (m_waitCamera && !stage.CameraBusy()) {
        m_holdPosTimer -= seconds;
        if (m_holdPosTimer <= 0) {
            m_waitCamera = false;
            stage.ZoomOut(m_startMinigame);
        }
    }
    if (PartyModeManager::instance()) Party().UpdateBoard(dt);
    stage.UpdateAvatars(dt);
    if (Counts(m_timerTurn, seconds)) {
        const GlobalState& global = Global::Shared();
        // Before the order is set, the machine waits for the order popup.
        if (global.partyOrdersDone || global.turnsSelected != global.currentGameTurns) GoToNextPhase();
    }
}

}  // namespace QEL::PartyBoard
